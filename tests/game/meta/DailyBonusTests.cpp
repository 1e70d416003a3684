/*
 * Drives the daily bonus calendar with a clock set by hand and checks coins, gems, saved text and
 * analytics events. A claim takes two steps: CreditDailyReward pays and marks the day as received,
 * then GetTimeToNextBonus moves the calendar on to the next day. The tests follow that order
 * through a normal claim, a broken streak, the end of the calendar, a doubled prize and the gem
 * prize of day five. Day indices start at 0, so index 4 is day five.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/meta/MetaTestRun.h"

namespace Brisolo::Managers {
namespace {

using meta_test::MetaTestRun;
using Services::AnalyticsDictionary;
using UI::DailyBonusBoxStatus;

class DailyBonusTest : public ::testing::Test {
protected:
    // Fixes the rewards so the amounts in the tests do not depend on the shipped configuration.
    // Index 2 pays 50 coins and index 4 pays 10 gems; a streak breaks once the missed time passes
    // two days.
    void SetUp() override {
        bonus = &world.Bonus();
        bonus->dailyBonusConfig.amountDaysAfterBrokenStreakToNotify = 2;
        bonus->dailyBonusConfig.rewards = {{50, Currencies::ICON_SC},
                                           {100, Currencies::ICON_SC_NO_OUTLINE},
                                           {50, Currencies::ICON_SC},
                                           {200, Currencies::ICON_SC},
                                           {10, Currencies::ICON_HC}};
    }
    int Coins() { return PlayerEconomyManager::GetInstance()->ScAmount(); }
    int Gems() { return PlayerEconomyManager::GetInstance()->HcAmount(); }
    // Moves the clock without running frames, so nothing but the calls of the test itself can
    // advance the calendar in between.
    void At(int day, int hour, int minute = 0, int second = 0) {
        world.run.Clock().SetNow(engine::DateTime(2024, 3, day, hour, minute, second));
    }
    // Claims today's reward the way the screen does: the claim, then the next frame's check.
    void Claim(bool doubleReward = false, bool bigPrize = false) {
        bonus->CreditDailyReward(bonus->GetLastBonusIndex(), doubleReward, bigPrize);
        // In spite of its name this call changes state: after a claim it moves lastBonusIndex on
        // and clears receivedTodayBonus. Without it the calendar would stay on the claimed day.
        bonus->GetTimeToNextBonus();
    }
    // The boxes as the screen fills them: the calendar check first, then today's index.
    std::vector<DailyBonusBoxStatus> Boxes() {
        bonus->ReceivedTodayBonus();
        // Read after the check above, which may have put the index back to 0 for a broken streak.
        const int today = bonus->GetLastBonusIndex();
        std::vector<DailyBonusBoxStatus> boxes;
        for (int box = 0; box < 5; ++box) boxes.push_back(bonus->CalcBoxStatus(box, today));
        return boxes;
    }

    MetaTestRun world;
    DailyBonusManager* bonus = nullptr;
};

TEST_F(DailyBonusTest, ANewPlayerClaimsDayOneAtOnceAndWaitsADayForTheNext) {
    EXPECT_TRUE(bonus->IsTodayClaimable());
    EXPECT_EQ(Boxes()[0], DailyBonusBoxStatus::Today);
    const int coins = Coins();
    // Claim() is not used here, because its second step would clear receivedTodayBonus before the
    // saved text is examined.
    bonus->CreditDailyReward(0, false, false);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_NE(world.run.SavedText().find("\"receivedTodayBonus\":true"), std::string::npos);
    const AnalyticsDictionary expected{{"is_rewarded_video", false},
                                       {"daily_bonus_position", std::int32_t{0}},
                                       {"c_kCreditSoftCurrency", std::int32_t{50}},
                                       {"c_kCreditHardCurrency", std::int32_t{0}},
                                       {"daily_bonus_type", std::string("SC")}};
    EXPECT_EQ(world.Events("daily_bonus_claimed"), std::vector<AnalyticsDictionary>{expected});
    bonus->GetTimeToNextBonus();  // the screen's check on the next frame moves the calendar on
    world.run.Clock().Advance(0.5);
    // Half a second of the 24 hours has gone, leaving 23:59:59.5, and the fraction is cut off, not
    // rounded up.
    EXPECT_EQ(bonus->CountdownText(), "23:59:59");
    EXPECT_EQ(bonus->GetLastBonusIndex(), 1);
    EXPECT_EQ(Boxes()[0], DailyBonusBoxStatus::Yesterday);
    EXPECT_EQ(Boxes()[1], DailyBonusBoxStatus::Tomorrow);
    bonus->CreditDailyReward(1, false, false);  // not due yet: refused
    EXPECT_EQ(Coins(), coins + 50);
    // One second past 24 hours after the claim on the 10th at 10:30.
    At(11, 10, 30, 1);
    EXPECT_TRUE(bonus->IsTodayClaimable());
    EXPECT_EQ(bonus->CountdownText(), "00:00:00");
}

// The missed time is counted from the due moment to the midnight that begins the current day. At
// 23:59 on the 14th more than two and a half days have really passed, but only 1 day 13 hours
// count, below the limit of 2. A minute later the midnight is that of the 15th, 2 days 13 hours
// count, and the streak is lost.
TEST_F(DailyBonusTest, AMissedDayKeepsTheStreakUntilTheThresholdThenDayOneComesBack) {
    Claim();  // day 1 on the 10th at 10:30
    At(11, 11);
    Claim();         // day 2; day 3 is due on the 12th at 11:00
    At(14, 23, 59);  // 1.54 days after that, before today's midnight
    EXPECT_TRUE(bonus->IsTodayClaimable());
    EXPECT_EQ(bonus->GetLastBonusIndex(), 2);
    At(15, 0, 0, 1);  // 2.54 days: the streak is broken
    EXPECT_EQ(Boxes(),
              (std::vector<DailyBonusBoxStatus>{DailyBonusBoxStatus::Today, DailyBonusBoxStatus::Tomorrow,
                                                DailyBonusBoxStatus::Tomorrow, DailyBonusBoxStatus::Tomorrow,
                                                DailyBonusBoxStatus::Tomorrow}));
    EXPECT_EQ(bonus->GetLastBonusIndex(), 0);
    // The reset must reach the save as well, or a restart would bring the old streak back.
    EXPECT_NE(world.run.SavedText().find("\"lastBonusIndex\":0"), std::string::npos);
}

TEST_F(DailyBonusTest, AfterDayFiveTheCalendarLoopsOrStays) {
    struct Case {
        bool loop;
        int claimedIndex;  // 9: a damaged save, read as day 5
        int nextIndex;
    };
    // Looping leads from index 4 to 0, and without it the calendar stays on 4. Before the end the
    // setting has no effect: 1 goes to 2. The damaged 9 is taken as 4 and so loops to 0.
    for (const Case& c : {Case{true, 4, 0}, Case{false, 4, 4}, Case{false, 1, 2}, Case{true, 9, 0}}) {
        bonus->dailyBonusConfig.loopAfterFinish = c.loop;
        DailyBonusData& data = world.run.Player().GetDailyBonusData();
        data.lastBonusIndex = c.claimedIndex;
        data.receivedTodayBonus = true;
        data.lastBonusDate = world.run.Clock().Now().AddHours(-1);
        bonus->GetTimeToNextBonus();
        EXPECT_EQ(data.lastBonusIndex, c.nextIndex) << c.loop << " " << c.claimedIndex;
        EXPECT_FALSE(data.receivedTodayBonus);
    }
}

TEST_F(DailyBonusTest, AWatchedVideoDoublesTodaysClaimOnlyAndSurvivesTheScreenClosing) {
    DailyBonusData& data = world.run.Player().GetDailyBonusData();
    data.lastBonusIndex = 2;
    ASSERT_TRUE(bonus->SetDoublePrize());
    EXPECT_EQ(bonus->TodayAmountShown(2), 100);
    // The reward popup closes the screen; reopening still shows and applies the doubling.
    EXPECT_EQ(bonus->TodayAmountShown(bonus->GetLastBonusIndex()), 100);
    const int coins = Coins();
    // Called with doubleReward false, so the doubling must come from the state kept by the
    // manager: 50 becomes 100.
    Claim();
    EXPECT_EQ(Coins(), coins + 100);
    const auto claimed = world.Events("daily_bonus_claimed");
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0][0].second, Services::AnalyticsValue(true));
    EXPECT_EQ(claimed[0][2].second, Services::AnalyticsValue(std::int32_t{100}));
    EXPECT_FALSE(bonus->HasDoublePrize());
    EXPECT_FALSE(bonus->SetDoublePrize()) << "nothing left to double today";

    // A video watched on a day left unclaimed is dropped when the streak breaks.
    At(11, 11);
    // The claim on the 10th at 10:30 made the next reward due on the 11th at 10:30, so there is
    // something to double again.
    ASSERT_TRUE(bonus->SetDoublePrize());
    // From the 11th at 10:30 to the midnight of the 14th is 2 days 13.5 hours, over the limit of
    // 2. The streak breaks and takes the unused doubling with it.
    At(14, 9);
    EXPECT_TRUE(bonus->IsTodayClaimable());
    EXPECT_EQ(bonus->GetLastBonusIndex(), 0);
    EXPECT_FALSE(bonus->HasDoublePrize());
    const int before = Coins();
    Claim();
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_EQ(world.Events("daily_bonus_claimed").back()[0].second, Services::AnalyticsValue(false));
}

// The gems are credited by the claim itself, and the event reports them as hard currency 10 with
// type HC. A second claim straight after must be refused, so the total rises by 10 once.
TEST_F(DailyBonusTest, TheFifthDaysGemsArriveOnceWithTheRewardPopup) {
    DailyBonusData& data = world.run.Player().GetDailyBonusData();
    data.lastBonusIndex = 4;
    const int gems = Gems();
    Claim(false, true);
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(bonus->rewardType, 1);
    const auto claimed = world.Events("daily_bonus_claimed");
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_EQ(claimed[0][3].second, Services::AnalyticsValue(std::int32_t{10}));
    EXPECT_EQ(claimed[0][4].second, Services::AnalyticsValue(std::string("HC")));
    bonus->CreditDailyReward(4, false, true);
    EXPECT_EQ(Gems(), gems + 10);
}

}  // namespace
}  // namespace Brisolo::Managers
