/*
 * Checks the upgrade rules directly on small records: paying out a finished upgrade, collecting
 * the due ones, formatting timers and building a stat row. Times are measured from the fixed kNow,
 * and the helpers turn short number lists into prestige goals, running upgrades and item levels.
 * GiveRewards settles one upgrade, while CompleteDue goes through a whole record and reports what
 * it finished. The table tests attach the case's name or seconds to a failed check, which tells
 * the rows apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/save/JsonDateTime.h"
#include "game/progression/UpgradeProgress.h"
#include "game/progression/UpgradeStatRow.h"
#include "game/progression/UpgradeTimerText.h"
#include "tests/game/content/ContentBuilders.h"
#include "tests/game/progression/ProgressionTestRun.h"

namespace Brisolo::Managers {
namespace {

using engine::DateTime;
using UI::UpgradableInfoType;
using UI::UpgradeStatRow;

const DateTime kNow(2024, 3, 10, 12, 0, 0, engine::DateTimeKind::Local);

// The list is captured by copy, so the returned function can outlive the argument. A level past
// the end reads the last goal: {10, 20} at level 3 gives 20. The empty check comes first because
// size() - 1 would wrap around on an empty list.
UpgradeProgress::PrestigeGoalOf Goals(std::vector<int> values) {
    return [values](int level) {
        if (values.empty()) return 0;
        return values[std::min<std::size_t>(static_cast<std::size_t>(level), values.size() - 1)];
    };
}

// The level is the one held before the upgrade, so an oven entry with 1 ends at level 2. A
// negative dueInSeconds is already past, and 0 falls exactly on kNow.
UpgradeInProgresData Entry(std::string key, int level, double dueInSeconds, int xp) {
    return {std::move(key), level, JsonDateTime::ToText(kNow.AddSeconds(dueInSeconds)), xp};
}

TEST(UpgradePrestige, AFinishedUpgradeRaisesItsItemAndAtMostOnePrestigeLevel) {
    progression_test::ClockOnlyRun clock;
    struct Case {
        const char* what;
        std::vector<int> values;
        int level, points, xp;
        bool reached;
        int expectedLevel, expectedPoints;
    };
    // The goal belongs to the level held before the payout. In the first case 8 + 25 = 33 passes
    // the goal of 10 and leaves 23, which also exceeds the next goal of 20, yet one upgrade gives
    // one level. With no table the goal is 0, and holding 30 points must not count as reaching it.
    const Case cases[] = {
        {"surplus waits for the next upgrade", {10, 20}, 0, 8, 25, true, 1, 23},
        {"exactly the goal", {10, 20}, 0, 8, 2, true, 1, 0},
        {"short of the goal", {10, 20}, 0, 8, 1, false, 0, 9},
        {"past the table uses its last entry", {10, 20}, 3, 15, 5, true, 4, 0},
        {"the top level earns nothing", {10, 20}, 6, 3, 50, false, 6, 3},
        {"no table keeps the points without a level", {}, 0, 0, 30, false, 0, 30},
    };
    for (const Case& c : cases) {
        RestaurantSaveData record;
        record.prestigeLevel = c.level;
        record.currentLevelPrestigePoints = c.points;
        record.prestigePoints = 100;
        record.SetUpgradeData("oven", 1);
        const bool reached = UpgradeProgress::GiveRewards(record, Entry("oven", 1, 0, c.xp), Goals(c.values));
        EXPECT_EQ(reached, c.reached) << c.what;
        EXPECT_EQ(record.prestigeLevel, c.expectedLevel) << c.what;
        EXPECT_EQ(record.currentLevelPrestigePoints, c.expectedPoints) << c.what;
        // The lifetime total is not reduced by a level-up: 100 + 25 = 125 in the first case. From
        // level 6 on it stands still.
        EXPECT_EQ(record.prestigePoints, c.level >= 6 ? 100 : 100 + c.xp) << c.what;
        EXPECT_EQ(record.GetUpgradeData("oven"), 2) << c.what;
    }
}

TEST(UpgradePrestige, DueUpgradesMoveInTheirOrderAndTheOthersKeepRunning) {
    progression_test::ClockOnlyRun clock;
    RestaurantSaveData record;
    // tea is an hour late, coffee is due exactly at kNow and sink has no readable date, so these
    // three finish; oven has 60 seconds left.
    record.upgradeInProgressData = {Entry("tea", 0, -3600, 10), Entry("oven", 2, 60, 10),
                                    Entry("coffee", 1, 0, 10),
                                    UpgradeInProgresData{"sink", 0, "not a date", 0}};
    // A key held twice reads the new level whichever record is read.
    record.upgradeSaveData = {{"coffee", 1}, {"coffee", 1}};
    // Both goals are 10 and tea and coffee pay 10 each, so each of them reaches one level. sink
    // pays 0 and adds none.
    const auto result = UpgradeProgress::CompleteDue(record, kNow, Goals({10, 10}));

    ASSERT_EQ(result.completed.size(), 3u);
    EXPECT_EQ(result.completed[0].key, "tea");
    EXPECT_EQ(result.completed[1].key, "coffee");
    EXPECT_EQ(result.completed[2].key, "sink");  // an unreadable end time never strands a paid upgrade
    EXPECT_EQ(result.prestigeLevelsReached, 2);
    EXPECT_EQ(record.prestigeLevel, 2);
    ASSERT_EQ(record.upgradeInProgressData->size(), 1u);
    EXPECT_EQ(record.upgradeInProgressData->front().key, "oven");
    ASSERT_TRUE(record.upgradeCompletedData);
    EXPECT_EQ(record.upgradeCompletedData->size(), 3u);
    EXPECT_EQ(record.GetUpgradeData("tea"), 1);
    EXPECT_EQ(record.GetUpgradeData("coffee"), 2);
    // Reads the first of coffee's two records directly, since the lookup above could be answered
    // by the other one.
    EXPECT_EQ(record.upgradeSaveData->front().level, 2);
    // oven has no saved record, which reads as 0. The 2 in its running upgrade must not reach the
    // saved levels before it ends.
    EXPECT_EQ(record.GetUpgradeData("oven"), 0);
}

TEST(UpgradeTimerTexts, CountdownAndIdleDurations) {
    struct Case {
        long long seconds;
        const char* countdown;
        const char* idle;
    };
    // 3909 seconds are 3600 + 300 + 9. Countdown writes a zero part as 00, while Idle drops it but
    // keeps both separating spaces, so 59 starts with two spaces and 3600 ends with two. Hours are
    // not folded into days: 360000 gives 100h.
    const Case cases[] = {
        {3909, "01h 05m 09s", "01h 05m 09s"}, {59, "00h 00m 59s", "  59s"}, {90, "00h 01m 30s", " 01m 30s"},
        {3600, "01h 00m 00s", "01h  "},       {45, "00h 00m 45s", "  45s"}, {0, "00h 00m 00s", "  "},
        {360000, "100h 00m 00s", "100h  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpgradeTimerText::Countdown(c.seconds), c.countdown) << c.seconds;
        EXPECT_EQ(UpgradeTimerText::Idle(c.seconds), c.idle) << c.seconds;
    }
}

// One level-info record per value of the stat, `maxLevel` the last index.
Models::Upgradable WithStat(UpgradableInfoType type, std::vector<double> values) {
    Models::Upgradable upgradable =
        content_test::MakeUpgradable("item", static_cast<int>(values.size()) - 1, 0);
    // Whole-number stats lose their fraction here, so a value such as 2.5 is usable for Patience
    // alone.
    for (double value : values) {
        Models::UpgradableLevelInfo info = content_test::LevelInfo("item", 0);
        const int whole = static_cast<int>(value);
        switch (type) {
            case UpgradableInfoType::BurnTime:
                info.overProcessTime = whole;
                break;
            case UpgradableInfoType::Patience:
                info.customerPatienceAdditionalPercentage = value;
                break;
            case UpgradableInfoType::Slot:
                info.slotsUnlocked = whole;
                break;
            case UpgradableInfoType::XP:
                info.ingredientBaseXP = whole;
                break;
            case UpgradableInfoType::SC:
                info.ingredientBaseSC = whole;
                break;
            case UpgradableInfoType::Speed:
                info.processTime = whole;
                break;
        }
        upgradable.upgradeLevelInfos.push_back(info);
    }
    return upgradable;
}

TEST(UpgradeStatRows, ValueAndChangeWithBarsCountingOnlyTheStepsThatChangeTheStat) {
    struct Case {
        const char* what;
        UpgradableInfoType type;
        std::vector<double> values;
        int level;
        bool shown;
        const char* info;  // "" when the row shows none
        float yellow, green;
    };
    // The bars count the steps where the stat changes. {10, 10, 8, 6} has two, so at level 1 none
    // is behind and the next level reaches one of two: yellow 0, green 0.5. Slots starting from 0
    // hide the row, but patience starting from 0 shows it.
    const Case cases[] = {
        {"speed falls", UpgradableInfoType::Speed, {8, 6, 5}, 0, true, "8<color=green>-2s</color>", 0, 0.5f},
        {"burn time rises",
         UpgradableInfoType::BurnTime,
         {5, 7, 9},
         0,
         true,
         "5<color=green>+2s</color>",
         0,
         0.5f},
        {"unchanged steps are not counted",
         UpgradableInfoType::Speed,
         {10, 10, 8, 6},
         1,
         true,
         "10<color=green>-2s</color>",
         0,
         0.5f},
        {"patience from nothing",
         UpgradableInfoType::Patience,
         {0, 5},
         0,
         true,
         "0<color=green>+5</color>",
         0,
         1},
        {"decimal patience",
         UpgradableInfoType::Patience,
         {2.5, 5, 7.5},
         1,
         true,
         "5<color=green>+2.5</color>",
         0.5f,
         1},
        {"slots from nothing", UpgradableInfoType::Slot, {0, 2}, 0, false, "", 0, 0},
        {"no slots at all", UpgradableInfoType::Slot, {0, 0, 0}, 0, false, "", 0, 0},
        {"no change to the next level", UpgradableInfoType::XP, {3, 3, 4}, 0, false, "", 0, 0},
        {"coins one level before the last",
         UpgradableInfoType::SC,
         {1, 2, 3},
         1,
         true,
         "2<color=green>+1</color>",
         0.5f,
         1},
    };
    for (const Case& c : cases) {
        const UpgradeStatRow row = UI::BuildStatRow(c.type, WithStat(c.type, c.values), c.level);
        EXPECT_EQ(row.shown, c.shown) << c.what;
        if (!c.shown) continue;
        EXPECT_EQ(row.info.value_or(""), c.info) << c.what;
        EXPECT_FLOAT_EQ(row.yellowFill, c.yellow) << c.what;
        EXPECT_FLOAT_EQ(row.greenFill, c.green) << c.what;
        EXPECT_EQ(row.infoShown, std::optional(true)) << c.what;
    }
}

// With no next value, yellow is full and green empty. Speed then switches its info off, while XP
// switches its labels off and supplies no info text. EXPECT_FALSE on an optional passes when it is
// empty, which is not the same as holding false.
TEST(UpgradeStatRows, TheLastLevelFillsYellowAndHidesTheChangeOrTheLabels) {
    const UpgradeStatRow speed =
        UI::BuildStatRow(UpgradableInfoType::Speed, WithStat(UpgradableInfoType::Speed, {8, 6}), 1);
    EXPECT_TRUE(speed.shown);
    EXPECT_FLOAT_EQ(speed.yellowFill, 1);
    EXPECT_FLOAT_EQ(speed.greenFill, 0);
    EXPECT_EQ(speed.infoShown, std::optional(false));
    EXPECT_FALSE(speed.labelsShown);

    const UpgradeStatRow xp =
        UI::BuildStatRow(UpgradableInfoType::XP, WithStat(UpgradableInfoType::XP, {1, 2}), 1);
    EXPECT_TRUE(xp.shown);
    EXPECT_EQ(xp.labelsShown, std::optional(false));
    EXPECT_FALSE(xp.info);  // the change text is left as it was
    EXPECT_FALSE(xp.infoShown);

    // A level the item does not have is refused, not read.
    EXPECT_FALSE(UI::BuildStatRow(UpgradableInfoType::XP, WithStat(UpgradableInfoType::XP, {1, 2}), 2).shown);
    EXPECT_FALSE(
        UI::BuildStatRow(UpgradableInfoType::XP, WithStat(UpgradableInfoType::XP, {1, 2}), -1).shown);
    // From level 0 of {8, 6} the next value is 6. Level 1 is the last, so the result is empty
    // instead of repeating the current value.
    EXPECT_EQ(UI::NextValueText(UpgradableInfoType::Speed, WithStat(UpgradableInfoType::Speed, {8, 6}), 0),
              std::optional<std::string>("6"));
    EXPECT_FALSE(
        UI::NextValueText(UpgradableInfoType::Speed, WithStat(UpgradableInfoType::Speed, {8, 6}), 1));
}

}  // namespace
}  // namespace Brisolo::Managers
