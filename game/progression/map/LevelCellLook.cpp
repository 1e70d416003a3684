/*
 * Derives a cell's look purely from saved results, touching no widget. A level with a result is
 * drawn from that result alone; one without is playable or padlocked depending on whether the
 * level before it was won.
 */
#include "game/progression/map/LevelCellLook.h"

namespace Brisolo::Managers {

namespace {

bool Won(const RestaurantSaveData& record, std::int32_t season, std::int32_t level) {
    const LevelSaveData* result = record.GetLevelData(season, level);
    return result && result->completed;
}

LevelCellLook ResultLook(const LevelSaveData& result) {
    LevelCellLook look;
    // A recorded level that was not completed looks like one still to be played, without frames or
    // stars.
    if (!result.completed) {
        look.current = true;
        return look;
    }
    look.frames = true;
    // Stars light up from the middle: index 1 first, then 2, then 0. A completed level with any
    // other star count keeps just its empty frames.
    switch (result.stars) {
        case 3:
            look.allServed = true;
            look.allServedIcon = result.servedAllClients;
            look.stars = {true, true, true};
            break;
        case 2:
            look.completed = true;
            look.stars = {false, true, true};
            break;
        case 1:
            look.completed = true;
            look.stars = {false, true, false};
            break;
        default:
            break;
    }
    return look;
}

}  // namespace

LevelCellLook LevelCellLookOf(const RestaurantSaveData& record, std::int32_t season, std::int32_t level,
                              std::int32_t previousSeasonLevels) {
    if (const LevelSaveData* result = record.GetLevelData(season, level)) return ResultLook(*result);
    bool open = false;
    if (level > 0)
        open = Won(record, season, level - 1);
    else if (season == 0)
        open = true;
    else
        open = Won(record, season - 1, previousSeasonLevels - 1);
    LevelCellLook look;
    look.current = open;
    look.blocked = !open;
    return look;
}

std::int32_t LevelCellNumber(std::int32_t season, std::int32_t level, std::int32_t levelsInSeason) {
    // Both indices count from 0, so level 4 of season 2 with 40 levels each gives 4 + 80 + 1 = 85.
    return level + season * levelsInSeason + 1;
}

bool HardModeOpen(const RestaurantSaveData& record, std::int32_t firstSeasonLevels) {
    // The presence of a record is enough; its completed flag is not looked at.
    return record.GetLevelData(0, firstSeasonLevels - 1) != nullptr;
}

}  // namespace Brisolo::Managers
