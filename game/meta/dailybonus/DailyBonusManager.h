#pragma once
// The daily bonus: a five-day calendar of coin or gem rewards on the profile's DailyBonusData. A day's
// reward is claimable from `lastBonusDate`; after a claim the next day is claimable 24 hours later; a
// due day left `amountDaysAfterBrokenStreakToNotify` days before today's midnight starts the calendar
// again at day 1. A rewarded video doubles the current day's claim: the doubling is kept in memory for
// that day only, so it is never lost before the claim and is dropped whenever the calendar moves.
// All times are the local clock.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "game/frame/SingletonInstance.h"
#include "game/meta/dailybonus/DailyBonusBoxStatus.h"
#include "game/meta/dailybonus/DailyBonusConfig.h"

namespace Brisolo::Managers {

struct DailyBonusData;

class DailyBonusManager : public SingletonInstance<DailyBonusManager> {
    ENGINE_COMPONENT(DailyBonusManager, engine::Component)
public:
    static constexpr std::int32_t kLastBonusIndex = 4;
    static constexpr const char* kViewController = "DailyBonusViewController";

    // Authored key of the tuning asset; read when the manager wakes (defaults when unreadable).
    std::string dailyBonusConfigAsset;
    DailyBonusConfig dailyBonusConfig;
    // The reward popup's effect kind of the last big prize: 0 coins, 1 gems (memory only).
    std::int32_t rewardType = 0;

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Queues the daily-bonus screen.
    void OpenDailyBonusView();

    // ---- the calendar
    // The calendar check (restarts a broken streak, moves on after a claim, saves when it changed
    // anything); then the time until today's reward is claimable, never negative.
    engine::TimeSpan GetTimeToNextBonus();
    // `lastBonusDate` minus now, no check (negative once due).
    engine::TimeSpan GetTimeToNextBonusNoCheck() const;
    bool ReceivedTodayBonus();
    bool BrokeBonusStreak() const;
    void RestartBonuses();
    void NextBonus();
    // Today's reward is due and not claimed (after the calendar check).
    bool IsTodayClaimable();
    std::int32_t GetLastBonusIndex() const;
    // The reward of a day; none (logged) past the authored list.
    std::optional<DailyBonusReward> GetDailyBonusByIndex(std::int32_t index) const;

    // ---- the claim
    // Credits day `index` (-1 reads as 0): doubled once by a watched video, and twice over when
    // `doubleReward`; with `bigPrize` the reward popup shows it, otherwise the hub's collect effect.
    // Saves and sends "daily_bonus_claimed". A day that is not claimable credits nothing (logged).
    void CreditDailyReward(std::int32_t index, bool doubleReward, bool bigPrize);
    void ShowRewardScreen(bool sc, std::int32_t ammount);

    // ---- the doubling video
    // A video was watched for today's claim; refused (false, logged) when nothing is claimable.
    bool SetDoublePrize();
    // While true the screen shows today's amount doubled and keeps its video button off.
    bool HasDoublePrize() const { return doublePrize; }
    void SetReceivedDailyBonus(bool value);

    // ---- what the screen shows
    UI::DailyBonusBoxStatus CalcBoxStatus(std::int32_t position, std::int32_t prizeIndex);
    // Today's amount as the screen shows it: doubled while a watched video waits for the claim.
    std::int32_t TodayAmountShown(std::int32_t todayIndex) const;
    // The countdown's text ("hh:mm:ss"), after the calendar check.
    std::string CountdownText();

protected:
    void OnInitialize() override;

private:
    DailyBonusData* Data() const;
    void SaveGame() const;

    bool doublePrize = false;
};

}  // namespace Brisolo::Managers
