// The world map's rules read from records: where the camera goes for a building, what a building and
// the unlock screen make of the previous restaurant, the overview's percents and countdown, and the
// level selector's cells.
#include <gtest/gtest.h>

#include "game/progression/map/LevelCellLook.h"
#include "game/progression/map/RestaurantMapItem.h"
#include "game/progression/map/RestaurantProgress.h"
#include "game/progression/map/UnlockRequirements.h"
#include "tests/game/progression/ProgressionTestRun.h"

namespace Brisolo::Managers {
namespace {

using progression_test::ClockOnlyRun;

// season and level count from 0. The defaults describe a won level at which not every client was
// served; a lost one passes completed as false.
LevelSaveData Result(int season, int level, int stars, bool servedAll = false, bool completed = true) {
    LevelSaveData result;
    result.season = season;
    result.level = level;
    result.stars = stars;
    result.completed = completed;
    result.servedAllClients = servedAll;
    return result;
}

RestaurantSaveData WithResults(int count, int season = 0) {
    RestaurantSaveData record;
    // The list is optional and has to be created before anything can be pushed into it.
    record.levelSaveDatas.emplace();
    for (int level = 0; level < count; ++level) record.levelSaveDatas->push_back(Result(season, level, 3));
    return record;
}

RestaurantMap Burgers(int levelsPerSeason, int prestigeToUnlock) {
    RestaurantMap entry;
    entry.restaurantId = "BurgerShop";
    entry.restaurantToUnlock = "CoffeeShop";
    entry.levelsPerSeason = levelsPerSeason;
    entry.prestigeToUnlock = prestigeToUnlock;
    // Differs from the season length of 10 that the tests pass, so the results show which of the
    // two numbers the rule reads.
    entry.stagesFinishedToUnlock = 12;
    // An empty info is enough to mark the entry as one that has to be unlocked; without it the
    // building shows its stars.
    entry.restaurantUnlockInfo = RestaurantUnlockInfo{};
    return entry;
}

// From 50, a balloon on the right gives 47 and one on the left 53; top or bottom makes no
// difference.
TEST(MapCameraTarget, TheBuildingStaysClearOfItsBalloonsSide) {
    const struct {
        BaloonPosition balloon;
        float expected;
    } cases[] = {{BaloonPosition::TopRight, 47},
                 {BaloonPosition::BottomRight, 47},
                 {BaloonPosition::TopLeft, 53},
                 {BaloonPosition::BottomLeft, 53}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UI::RestaurantMapItem::CameraTargetX(50, 20, c.balloon), c.expected)
            << static_cast<int>(c.balloon);
}

TEST(UnlockRequirements, LevelsCountRecordsOrASecondSeasonAndPrestigeItsLevel) {
    ClockOnlyRun clock;
    RestaurantSaveData inSecondSeason = WithResults(3);
    // Three records are too few for a season of ten, so only the season can meet the levels
    // requirement here.
    inSecondSeason.currentSeason = 1;
    const struct {
        const char* name;
        RestaurantSaveData previous;
        int prestige;
        bool levels, prestigeMet;
        BuildingBadge badge;
    } cases[] = {
        // The screen asks for 12 in its text but tests the season length, 10.
        {"ten records", WithResults(10), 1, true, true, BuildingBadge::Check},
        {"nine records", WithResults(9), 1, false, true, BuildingBadge::Padlock},
        // The screen accepts a second season; the building counts records alone.
        {"three records in the second season", inSecondSeason, 1, true, true, BuildingBadge::Padlock},
        {"prestige short", WithResults(10), 0, true, false, BuildingBadge::Padlock},
        {"no records", RestaurantSaveData{}, 2, false, true, BuildingBadge::Padlock},
    };
    const RestaurantMap entry = Burgers(10, 1);
    const RestaurantSaveData own;
    // Taken by copy because the prestige is written into the case's own record below, and cases is
    // const.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        c.previous.prestigeLevel = c.prestige;
        EXPECT_EQ(LevelsRequirementMet(entry, c.previous), c.levels);
        EXPECT_EQ(PrestigeRequirementMet(entry, c.previous), c.prestigeMet);
        EXPECT_EQ(CanUnlock(entry, c.previous), c.levels && c.prestigeMet);
        // The badge has its own column because it does not always follow CanUnlock: with three
        // records in the second season CanUnlock is true and the building still shows the padlock.
        EXPECT_EQ(BuildingBadgeOf(entry, own, c.previous), c.badge);
    }
}

TEST(UnlockRequirements, AnOpenRestaurantOrOneWithoutUnlockInfoShowsItsStars) {
    ClockOnlyRun clock;
    RestaurantMap entry = Burgers(10, 1);
    RestaurantSaveData own;
    own.unlocked = true;
    EXPECT_EQ(BuildingBadgeOf(entry, own, RestaurantSaveData{}), BuildingBadge::Stars);
    // The second half looks at a restaurant that is still locked but has no unlock info. The
    // previous record is empty in both halves, so the stars cannot come from requirements that
    // were met.
    entry.restaurantUnlockInfo.reset();
    EXPECT_EQ(BuildingBadgeOf(entry, RestaurantSaveData{}, RestaurantSaveData{}), BuildingBadge::Stars);
}

TEST(UnlockRequirements, PrestigeStarsShowTheLevelUpToTheHighestFrame) {
    // The level shown is the prestige capped at the number of objects: 9 with 5 objects shows 5. A
    // player level of 0 shows none, even at prestige 3. maxPrestige is set once the prestige
    // reaches the number of objects, as with 6 of 6 or 9 of 5.
    const struct {
        int prestige, playerLevel, objects, shown;
        bool max;
    } cases[] = {{6, 1, 6, 6, true},
                 {3, 1, 6, 3, false},
                 {3, 0, 6, 0, false},
                 {9, 1, 5, 5, true},
                 {0, 1, 5, 0, false}};
    for (const auto& c : cases) {
        const PrestigeStars stars = PrestigeStarsOf(c.prestige, c.playerLevel, c.objects);
        EXPECT_EQ(stars.shown, c.shown) << c.prestige;
        EXPECT_EQ(stars.maxPrestige, c.max) << c.prestige;
    }
}

TEST(RestaurantOverview, StarsRoundHalvesToEvenAndTheOthersTruncate) {
    EXPECT_EQ(StarPercent(45, 90), 50);
    // 3 of 24 is 12.5 and goes down to 12, while 9 of 24 is 37.5 and goes up to 38: a half goes to
    // the even neighbour. A total of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(StarPercent(3, 24), 12);
    EXPECT_EQ(StarPercent(9, 24), 38);
    EXPECT_EQ(StarPercent(5, 0), 0);
    EXPECT_EQ(WholePercent(7, 30), 23);
    // 37.5 is cut to 37 here, where StarPercent gives 38.
    EXPECT_EQ(WholePercent(3, 8), 37);
    EXPECT_EQ(WholePercent(4, 0), 0);
}

TEST(RestaurantOverview, ProgressReadsUpgradesAndServedLevelsFromTheRecord) {
    ClockOnlyRun clock;
    RestaurantMap entry;
    entry.seasons = 2;
    entry.levelsPerSeason = 15;  // 90 stars to win
    std::vector<Models::Upgradable> upgradables(3);
    // The expected 37 comes from leaving out the first level info of each upgradable: 3 + 3 + 2 =
    // 8 upgrades. The record holds 2 + 1 = 3 of them, and 3 of 8 is 37.5, cut to 37.
    upgradables[0].upgradeLevelInfos.resize(4);
    upgradables[1].upgradeLevelInfos.resize(4);
    upgradables[2].upgradeLevelInfos.resize(3);
    RestaurantSaveData record;
    record.upgradeSaveData = std::vector<UpgradeSaveData>{{"a", 2}, {"b", 1}};
    record.levelSaveDatas.emplace();
    // Nine won levels, the first seven with every client served: 7 of 30 is 23.3, cut to 23. Their
    // 27 stars would be 30 percent of 90, so the expected 50 has to come from the 45 passed in.
    for (int level = 0; level < 9; ++level) record.levelSaveDatas->push_back(Result(0, level, 3, level < 7));

    const RestaurantProgress progress = ProgressOf(entry, 45, upgradables, 30, record);
    EXPECT_EQ(progress.stars, 50);
    EXPECT_EQ(progress.upgrades, 37);
    EXPECT_EQ(progress.served, 23);
    // The bar is the mean of the three percents as a fraction: (50 + 37 + 23) / 300.
    EXPECT_FLOAT_EQ(progress.Bar(), 110.0f / 300.0f);
    // No upgradables and a level count of 0 lead to totals of zero, which must give an empty bar
    // and not a division by zero.
    EXPECT_EQ(ProgressOf(entry, 0, {}, 0, RestaurantSaveData{}).Bar(), 0.0f);
}

TEST(RestaurantOverview, TheCountdownShowsHoursMinutesAndSecondsWithoutDays) {
    EXPECT_EQ(CountdownText(engine::TimeSpan(5, 3, 9)), "05:03:09");
    // 26 hours is one day and two hours; the day is dropped and 02 remains. A time already past
    // shows as zero.
    EXPECT_EQ(CountdownText(engine::TimeSpan::FromHours(26)), "02:00:00");
    EXPECT_EQ(CountdownText(engine::TimeSpan::FromSeconds(-4)), "00:00:00");
}

TEST(LevelSelection, WithoutRecordsOnlyTheFirstLevelIsOpen) {
    ClockOnlyRun clock;
    const RestaurantSaveData none;
    const LevelCellLook first = LevelCellLookOf(none, 0, 0, 0);
    EXPECT_TRUE(first.current);
    EXPECT_FALSE(first.blocked);
    // The second level, the last one of the first season and the first one of the next season are
    // all closed.
    for (const auto& [season, level] : {std::pair{0, 1}, {0, 9}, {1, 0}}) {
        const LevelCellLook look = LevelCellLookOf(none, season, level, 10);
        EXPECT_TRUE(look.blocked) << season << "/" << level;
        EXPECT_FALSE(look.current);
    }
    EXPECT_FALSE(HardModeOpen(none, 10));
}

TEST(LevelSelection, AFinishedSeasonOpensTheNextAndHardMode) {
    ClockOnlyRun clock;
    // Ten wins fill a season of ten, which opens the first level of the next season and no more
    // than that.
    const RestaurantSaveData record = WithResults(10);
    EXPECT_TRUE(LevelCellLookOf(record, 1, 0, 10).current);
    EXPECT_TRUE(LevelCellLookOf(record, 1, 1, 10).blocked);
    EXPECT_TRUE(HardModeOpen(record, 10));
    // Cell numbers start at 1 and run on across the seasons: 1 * 10 + 0 + 1 = 11.
    EXPECT_EQ(LevelCellNumber(1, 0, 10), 11);
    EXPECT_EQ(LevelCellNumber(1, 9, 10), 20);
}

TEST(LevelSelection, ResultsShowTheirStarsAndMarkers) {
    ClockOnlyRun clock;
    RestaurantSaveData record;
    record.levelSaveDatas =
        std::vector<LevelSaveData>{Result(0, 0, 3, true), Result(0, 1, 2), Result(0, 2, 1),
                                   Result(0, 3, 0, false, false), Result(0, 4, 3)};
    const struct {
        int level;
        // allServed goes with three stars and takes the place of completed: level 4 has it without
        // having served every client. The icon follows the record's own servedAllClients, so level
        // 0 has it and level 4 does not.
        bool current, completed, allServed, icon, frames;
        // One star lights the middle place, two light the middle and the last, and three light
        // them all.
        std::array<bool, 3> stars;
    } cases[] = {
        {0, false, false, true, true, true, {true, true, true}},
        {1, false, true, false, false, true, {false, true, true}},
        {2, false, true, false, false, true, {false, true, false}},
        {3, true, false, false, false, false, {false, false, false}},  // played, not won
        {4, false, false, true, false, true, {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const LevelCellLook look = LevelCellLookOf(record, 0, c.level, 0);
        EXPECT_FALSE(look.blocked);
        EXPECT_EQ(look.current, c.current);
        EXPECT_EQ(look.completed, c.completed);
        EXPECT_EQ(look.allServed, c.allServed);
        EXPECT_EQ(look.allServedIcon, c.icon);
        EXPECT_EQ(look.frames, c.frames);
        EXPECT_EQ(look.stars, c.stars);
    }
    // The level after a lost one stays blocked.
    EXPECT_TRUE(LevelCellLookOf(record, 0, 5, 0).current);
    // Level 5 above is current because level 4 was won, even though level 3 was lost. Here the
    // only record is a loss, so the level after it stays closed.
    RestaurantSaveData lost;
    lost.levelSaveDatas = std::vector<LevelSaveData>{Result(0, 0, 0, false, false)};
    EXPECT_TRUE(LevelCellLookOf(lost, 0, 1, 0).blocked);
}

}  // namespace
}  // namespace Brisolo::Managers
