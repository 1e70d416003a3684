/*
 * Decides when a daily bonus is open, moves the calendar on and pays the claims. The progress sits
 * in the player's DailyBonusData, where lastBonusDate serves as the moment the current day opens.
 * Time is advanced by reading it: GetTimeToNextBonus restarts or steps the calendar and saves, and
 * the claim checks go through it before they look at the data. A claim then pays, marks the day as
 * received, saves and reports. SetDoublePrize arms doublePrize for the next claim, which uses it
 * up; a step or restart of the calendar also clears it.
 */
#include "game/meta/dailybonus/DailyBonusManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/effects/CollectEffects.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/CountdownText.h"
#include "game/meta/missions/CustomPrizeRequest.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/services/analytics/AttributionManager.h"

namespace Brisolo::Managers {
namespace {

// Both icon variants stand for the same currency, so a reward may be authored with either.
bool IsCoins(Currencies type) {
    return type == Currencies::ICON_SC || type == Currencies::ICON_SC_NO_OUTLINE;
}

bool IsGems(Currencies type) {
    return type == Currencies::ICON_HC || type == Currencies::ICON_HC_NO_OUTLINE;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(DailyBonusManager) {
    type.Method("OpenDailyBonusView", &DailyBonusManager::OpenDailyBonusView);
    type.Method("NextBonus", &DailyBonusManager::NextBonus);
}

void DailyBonusManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("dailyBonusConfigAsset", dailyBonusConfigAsset);
}

void DailyBonusManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    // When the record cannot be loaded, the config keeps the values it already had.
    if (auto config = LoadAuthoredRecord<DailyBonusConfig>(dailyBonusConfigAsset))
        dailyBonusConfig = std::move(config).Value();
}

void DailyBonusManager::OpenDailyBonusView() {
    if (auto* views = ViewManager::GetInstance()) views->OpenViewController(kViewController);
}

// Null until there is a player manager with a loaded profile, so each user of the pointer tests it
// first.
DailyBonusData* DailyBonusManager::Data() const {
    PlayerManager* player = PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() ? &player->GetDailyBonusData() : nullptr;
}

void DailyBonusManager::SaveGame() const {
    if (PlayerManager* player = PlayerManager::GetInstance()) player->SaveGame();
}

// Not a plain getter: once the opening moment has passed it may change and save the progress. Say
// the day opened Monday 10:00 and was claimed at 18:00: the next read moves the opening to Tuesday
// 18:00, steps the index and returns about 24 hours. From Tuesday 18:00 on it returns zero until
// that day is claimed or the streak breaks.
engine::TimeSpan DailyBonusManager::GetTimeToNextBonus() {
    DailyBonusData* data = Data();
    if (!data) return {};
    const engine::DateTime now = SaveClock().Now();
    engine::TimeSpan left = data->lastBonusDate - now;
    if (data->lastBonusDate < now) {
        if (BrokeBonusStreak()) {
            RestartBonuses();
        } else if (!data->receivedTodayBonus) {
            // An open, unclaimed day changes nothing, so this path leaves without saving.
            return {};
        } else {
            NextBonus();
            left = data->lastBonusDate - SaveClock().Now();
        }
        SaveGame();
    }
    // After a restart `left` still holds the old negative span; raising it to zero reports day 1
    // as open at once.
    return std::max(left, engine::TimeSpan());
}

// Neither steps nor saves. The result goes negative once the day has opened, which is why callers
// compare it with zero.
engine::TimeSpan DailyBonusManager::GetTimeToNextBonusNoCheck() const {
    const DailyBonusData* data = Data();
    return data ? data->lastBonusDate - SaveClock().Now() : engine::TimeSpan();
}

bool DailyBonusManager::ReceivedTodayBonus() {
    // The read comes first because it may step the calendar and clear the flag; the answer then
    // belongs to the day after that step.
    GetTimeToNextBonus();
    const DailyBonusData* data = Data();
    return data && data->receivedTodayBonus;
}

// A gap equal to the limit already breaks the streak: with a limit of 2, a gap of 2 days does and
// one of 1 day does not.
bool DailyBonusManager::BrokeBonusStreak() const {
    const DailyBonusData* data = Data();
    return data && (SaveClock().Today() - data->lastBonusDate).TotalDays() >=
                       dailyBonusConfig.amountDaysAfterBrokenStreakToNotify;
}

// Opens the first day immediately and drops a pending doubling. Saving is left to the caller, as
// it is in NextBonus.
void DailyBonusManager::RestartBonuses() {
    DailyBonusData* data = Data();
    if (!data) return;
    data->lastBonusDate = SaveClock().Now();
    data->lastBonusIndex = 0;
    data->receivedTodayBonus = false;
    doublePrize = false;
}

void DailyBonusManager::NextBonus() {
    DailyBonusData* data = Data();
    if (!data) return;
    // Counted from now and not from the old opening moment, so a late claim pushes the following
    // days later too.
    data->lastBonusDate = SaveClock().Now().AddDays(1);
    data->receivedTodayBonus = false;
    // A damaged save's index outside the calendar is read as its nearest day.
    const std::int32_t index = std::clamp(data->lastBonusIndex, 0, kLastBonusIndex);
    // Without looping the index stays on the last day, which then opens again after each claim.
    if (index == kLastBonusIndex)
        data->lastBonusIndex = dailyBonusConfig.loopAfterFinish ? 0 : kLastBonusIndex;
    else
        data->lastBonusIndex = index + 1;
    doublePrize = false;
}

bool DailyBonusManager::IsTodayClaimable() {
    // The order matters: ReceivedTodayBonus brings the calendar up to date, and only then is the
    // unchecked time worth reading.
    return !ReceivedTodayBonus() && GetTimeToNextBonusNoCheck() <= engine::TimeSpan();
}

std::int32_t DailyBonusManager::GetLastBonusIndex() const {
    const DailyBonusData* data = Data();
    return data ? std::clamp(data->lastBonusIndex, 0, kLastBonusIndex) : 0;
}

// The index counts from zero and the logged day from one. The length of the authored list sets the
// limit, so a short list yields no reward for its missing days.
std::optional<DailyBonusReward> DailyBonusManager::GetDailyBonusByIndex(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= dailyBonusConfig.rewards.size()) {
        engine::Log::Error("The daily bonus has no reward for day {}", index + 1);
        return std::nullopt;
    }
    return dailyBonusConfig.rewards[static_cast<std::size_t>(index)];
}

void DailyBonusManager::CreditDailyReward(std::int32_t index, bool doubleReward, bool bigPrize) {
    // An index of -1 is taken as the first day.
    if (index == -1) index = 0;
    if (!IsTodayClaimable()) {
        engine::Log::Error("No daily bonus is claimable now: the claim of day {} is refused", index + 1);
        return;
    }
    const std::optional<DailyBonusReward> reward = GetDailyBonusByIndex(index);
    auto* economy = PlayerEconomyManager::GetInstance();
    // The refusals up to the currency check leave the day unmarked, so it can still be claimed.
    if (!reward || !economy) return;
    const bool coins = IsCoins(reward->type);
    if (!coins && !IsGems(reward->type)) {
        engine::Log::Error("The daily bonus reward of day {} has no currency ({})", index + 1,
                           static_cast<int>(reward->type));
        return;
    }
    // Built before doublePrize is cleared below, so the report still tells whether the claim was
    // doubled by it.
    Services::AnalyticsDictionary parameters{{GameConstants::IS_REWARDED_VIDEO, doublePrize},
                                             {GameConstants::DAILY_BONUS_POSITION, index}};
    std::int32_t amount = reward->quantity;
    if (doublePrize) {
        amount *= 2;
        doublePrize = false;
    }
    // The two doublings multiply: a quantity of 50 with both gives an amount of 100 and a credit
    // of 200. The screen, the effect and the report work from `amount`.
    const std::int32_t credited = doubleReward ? 2 * amount : amount;
    if (coins) {
        economy->AddSC(credited);
    } else {
        economy->AddHC(credited);
    }
    // Both currency entries are sent with each claim, the one not paid as zero.
    parameters.push_back({GameConstants::C_KCREDITSOFTCURRENCY, coins ? amount : 0});
    parameters.push_back({GameConstants::C_KCREDITHARDCURRENCY, coins ? 0 : amount});
    // Coins are reported as "SC" and gems as "HC" (the shared constants have the two swapped).
    parameters.push_back({GameConstants::DAILY_BONUS_TYPE, std::string(coins ? "SC" : "HC")});
    if (bigPrize) {
        rewardType = coins ? 0 : 1;
        ShowRewardScreen(coins, amount);
    } else {
        UI::CollectEffects::Play(coins ? UI::CCollectFXType::SoftCurrency : UI::CCollectFXType::HardCurrency,
                                 static_cast<float>(amount));
    }
    // Marked only after the payment and saved straight away, so the credit and the mark go into
    // the same save.
    if (DailyBonusData* data = Data()) data->receivedTodayBonus = true;
    SaveGame();
    if (auto* attribution = AttributionManager::GetInstance())
        attribution->SendEvent(parameters, GameConstants::DAILY_BONUS_CLAIMED);
}

void DailyBonusManager::ShowRewardScreen(bool sc, std::int32_t ammount) {
    auto* views = ViewManager::GetInstance();
    if (!views) return;
    // The request travels in a std::any, so the popup has to take it out as exactly
    // CustomPrizeRequest.
    views->PopViewController(
        UI::CustomPrizeRequest::kPopup,
        std::any(UI::CustomPrizeRequest{
            .atlas = "atlases/currency_images",
            .imageName = sc ? "sc_pack02" : "hc_pack02",
            .amount = ammount,
            .titleKey = sc ? "kCreditSoftCurrencyLocaleKey" : "kCreditHardCurrencyLocaleKey",
            .rewardType = sc ? RewardType::SC : RewardType::HC,
        }));
}

bool DailyBonusManager::SetDoublePrize() {
    if (!IsTodayClaimable()) {
        engine::Log::Error("A doubling video came back with no daily bonus to claim; nothing is doubled");
        return false;
    }
    // Set after the check, because the check can step or restart the calendar, and either would
    // clear the flag again.
    doublePrize = true;
    return true;
}

// Changes the loaded data only; the caller has to save it.
void DailyBonusManager::SetReceivedDailyBonus(bool value) {
    if (DailyBonusData* data = Data()) data->receivedTodayBonus = value;
}

// With prizeIndex 2, positions 0 and 1 are past and 3 and 4 are to come. Position 2 is past once
// received, else claimable or to come by the time left, read after ReceivedTodayBonus has updated
// it.
UI::DailyBonusBoxStatus DailyBonusManager::CalcBoxStatus(std::int32_t position, std::int32_t prizeIndex) {
    if (position < prizeIndex) return UI::DailyBonusBoxStatus::Yesterday;
    if (position > prizeIndex) return UI::DailyBonusBoxStatus::Tomorrow;
    if (ReceivedTodayBonus()) return UI::DailyBonusBoxStatus::Yesterday;
    return GetTimeToNextBonusNoCheck() <= engine::TimeSpan() ? UI::DailyBonusBoxStatus::Today
                                                             : UI::DailyBonusBoxStatus::Tomorrow;
}

// Previews a pending doubling without using it up: 50 shows as 100. A day without a reward shows
// 0.
std::int32_t DailyBonusManager::TodayAmountShown(std::int32_t todayIndex) const {
    const std::optional<DailyBonusReward> reward = GetDailyBonusByIndex(todayIndex);
    if (!reward) return 0;
    return doublePrize ? 2 * reward->quantity : reward->quantity;
}

std::string DailyBonusManager::CountdownText() {
    // Uses the checking read, so refreshing the countdown is enough to step the calendar and save.
    return UI::CountdownText(GetTimeToNextBonus());
}

}  // namespace Brisolo::Managers
