// PlayerManager: level results, the restaurant reward bar and the rating prompt.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/LevelNumber.h"
#include "game/progression/LevelResultStore.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/LevelEventParameters.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo::Managers {
namespace {

// The stars a player needs before the rating prompt is first offered.
constexpr int kStarsToRate = 10;
const char* const kPreRatingView = "PreRatingViewController";

// A tier the content leaves empty counts as a tier with the record's defaults, as it would after the
// content was written out and read back.
const Models::LevelRewards& TierAt(const std::vector<std::shared_ptr<Models::LevelRewards>>& tiers,
                                   std::size_t index) {
    // Static, so the reference returned for an empty tier still points at a living object after
    // the call. The index itself is not checked here: callers must pass one below tiers.size().
    static const Models::LevelRewards defaults;
    const auto& tier = tiers[index];
    return tier ? *tier : defaults;
}

// Both indexes count from zero. The season is tested before it is used to reach a level list, so
// with two seasons a season of 2 stops the test before seasons[2] is read.
bool HoldsLevel(const Models::RestaurantData& content, int season, int level) {
    return season >= 0 && static_cast<std::size_t>(season) < content.seasons.size() && level >= 0 &&
           static_cast<std::size_t>(level) < content.seasons[static_cast<std::size_t>(season)].levels.size();
}

}  // namespace

// Places one finished level: stores the result, moves the cursor to the next level, adds one star
// and one material, then fills the reward bar and reports the new totals. Each early return comes
// before any star or material is added, so a result that cannot be placed pays nothing.
void PlayerManager::SaveLevelData(bool isNormalMode, const std::string& restaurantId,
                                  const LevelSaveData& levelSaveData, bool saveGame) {
    RestaurantManager* restaurants = RestaurantManager::GetInstance();
    const Models::RestaurantData* content = restaurants && restaurants->CurrentRestaurantId() == restaurantId
                                                ? restaurants->CurrentRestaurantData().get()
                                                : nullptr;
    // The level count and the cursor's next step come from the content, so without the content of this
    // very restaurant the result cannot be placed.
    if (!content) {
        engine::Log::Error("Level result for \"{}\" not stored: its content is not loaded", restaurantId);
        return;
    }
    if (!HoldsLevel(*content, levelSaveData.season, levelSaveData.level)) {
        engine::Log::Error("Level result for \"{}\" not stored: its content has no season {} level {}",
                           restaurantId, levelSaveData.season, levelSaveData.level);
        return;
    }
    RestaurantSaveData* record = GetRestaurantSaveData(restaurantId);
    if (!record) return;
    // Once the normal-mode list holds as many results as the content has levels, for example 40 of
    // 40, the call only refreshes the level info and leaves the stars, materials and cursor alone.
    if (record->levelSaveDatas &&
        static_cast<std::int64_t>(record->levelSaveDatas->size()) >= content->GetLevelCount()) {
        restaurants->UpdateLevelInfo();
        return;
    }

    // Both lists must exist from here on, because the next step dereferences one of them according
    // to the mode.
    if (!record->levelSaveDatas) {
        record->levelSaveDatas.emplace();
        if (!record->levelSaveDatasHardMode) record->levelSaveDatasHardMode.emplace();
    } else if (!record->levelSaveDatasHardMode) {
        record->levelSaveDatasHardMode.emplace();
    }
    StoreLevelResult(isNormalMode ? *record->levelSaveDatas : *record->levelSaveDatasHardMode, levelSaveData);

    // A pair of -1 and -1 means there is no next level, and the cursor then stays where it was.
    // Any other pair replaces both halves of the cursor together.
    const auto [nextSeason, nextLevel] = restaurants->GetNextLevel(levelSaveData.season, levelSaveData.level);
    if (nextSeason != -1 || nextLevel != -1) {
        record->currentSeason = nextSeason;
        record->currentLevel = nextLevel;
    }
    record->playFirstTutorial = true;
    // The player's total grows by one for each stored result, whatever number of stars that result
    // holds: a level finished with three stars still adds 1 here.
    playerData->playerStars = engine::SaturatingAdd(playerData->playerStars, 1);
    if (powerUpPlayerData)
        powerUpPlayerData->materialQtt = engine::SaturatingAdd(powerUpPlayerData->materialQtt, 1);
    OnIncreaseMaterialAmount.Raise();
    // With saveGame false the changes above stay in memory until something else saves.
    if (saveGame) {
        restaurants->UpdateLevelInfo();
        SaveGame();
    }

    // Read after the cursor has moved, so the event carries the level the player goes to next, or
    // the unchanged cursor when there was no next level.
    const int stage = DisplayLevelNumber(*content, record->currentSeason, record->currentLevel);
    UpdateRestaurantReward();

    if (AnalyticsManager* analytics = AnalyticsManager::GetInstance()) {
        analytics->SendEvents(GameConstants::PLAYER_STARS,
                              Services::LevelEventParameters(restaurants->CurrentRestaurantId(), stage,
                                                             playerData->playerStars));
    }
    // The reported level is one above the star total, so a player with 7 stars is reported as
    // level 8.
    Services::ServiceClients::Current().UsageAnalytics().SetPlayerLevel(playerData->playerStars + 1);
}

// Adds one step to the current restaurant's reward bar. rewardLevel is a running total that is not
// reset between tiers, and rewardTier is the zero-based index of the tier being filled, so each
// tier's goal is its own levels value times its position counted from 1.
void PlayerManager::UpdateRestaurantReward() {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    if (!restaurants || !restaurants->CurrentRestaurantData()) return;
    auto* record = const_cast<RestaurantSaveData*>(FindRestaurant(restaurants->CurrentRestaurantId()));
    if (!record) return;
    const auto& tiers = restaurants->CurrentRestaurantData()->levelRewards;
    if (tiers.empty()) {
        // Nothing to fill: the bar keeps its place rather than reading a tier that does not exist.
        engine::Log::Warning("Restaurant \"{}\" has no reward tiers; its reward bar stays as it is",
                             restaurants->CurrentRestaurantId());
        return;
    }
    const auto tier = static_cast<std::size_t>(std::max(0, record->rewardTier));
    // Past the last tier the bar is pinned instead of growing. With two tiers, the last one
    // holding 5 levels, and rewardTier at 2, it stays at 5 * 2 = 10.
    if (tier >= tiers.size()) {
        record->rewardLevel = TierAt(tiers, tiers.size() - 1).levels * record->rewardTier;
        return;
    }
    record->rewardLevel += 1;
    const Models::LevelRewards& reached = TierAt(tiers, tier);
    // With tiers of 3 and 5 levels, the first is reached at 3 * 1 = 3 and the second at 5 * 2 =
    // 10, so the second takes seven more results after the first.
    if (record->rewardLevel < reached.levels * static_cast<std::int32_t>(tier + 1)) return;
    // Raised before rewardTier moves, so a listener that calls GetRestaurantRewards still gets the
    // tier that was just filled.
    if (onRewardAchieved().HasListeners()) onRewardAchieved().Raise(reached);
    record->rewardTier += 1;
}

// Gives the reward bar's numbers for the current restaurant without changing the record. A missing
// manager or record gives a default result; missing content is treated as having no tiers and no
// seasons.
RestaurantRewards PlayerManager::GetRestaurantRewards() const {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    if (!restaurants) return {};
    const RestaurantSaveData* record = FindRestaurant(restaurants->CurrentRestaurantId());
    if (!record) return {};
    const auto& content = restaurants->CurrentRestaurantData();
    static const std::vector<std::shared_ptr<Models::LevelRewards>> noTiers;
    const auto& tiers = content ? content->levelRewards : noTiers;
    RestaurantRewards rewards;
    rewards.rewardLevel = record->rewardLevel;
    rewards.seasons = content ? static_cast<std::int32_t>(content->seasons.size()) : 0;
    const std::int32_t tier = std::max(0, record->rewardTier);
    if (static_cast<std::size_t>(tier) < tiers.size()) {
        // Uses the same goal rule as UpdateRestaurantReward, and the two must stay in step. With
        // tiers of 3 and 5 levels and rewardTier 1, target is 5 * 2 = 10, tier is 2 and
        // previousTarget is 3 * 1 = 3.
        rewards.target = TierAt(tiers, static_cast<std::size_t>(tier)).levels * (tier + 1);
        rewards.tier = tier + 1;
        if (tier > 0)
            rewards.previousTarget = TierAt(tiers, static_cast<std::size_t>(tier - 1)).levels * tier;
    } else {
        // With no tier left, both targets equal the current level. The span between them is then
        // zero, which matters to a caller that divides by it.
        rewards.target = record->rewardLevel;
        rewards.tier = record->rewardTier;
        rewards.previousTarget = record->rewardLevel;
    }
    return rewards;
}

// Sums the stars held in the results of one mode, unlike playerStars, which counts stored results.
// An unknown restaurant or a mode without a list gives 0.
int PlayerManager::GetRestaurantStarsNumber(const std::string& restaurantId, bool isNormalMode) const {
    const RestaurantSaveData* record = FindRestaurant(restaurantId);
    if (!record) return 0;
    const auto& list = isNormalMode ? record->levelSaveDatas : record->levelSaveDatasHardMode;
    if (!list) return 0;
    int stars = 0;
    for (const LevelSaveData& result : *list) stars += result.stars;
    return stars;
}

// Opens the rating view at most once while hasOpenedRatingView stays set, and not at all for a
// player who has rated. The first offer comes as soon as the star total is high enough; a profile
// that already passed that point must first collect wins.
void PlayerManager::CheckForRating() {
    if (NoProfile("CheckForRating")) return;
    if (playerData->hasRated || hasOpenedRatingView) return;
    if (playerData->hasReachedRatingLevel) {
        // With winsToOpenRating at 3 and totalWins at 0, three calls only count and the fourth
        // opens the view.
        if (totalWins < winsToOpenRating) {
            ++totalWins;
            return;
        }
    } else {
        if (playerData->playerStars < kStarsToRate) return;
        // Saved at once, so a later session that loads this profile takes the win-counting branch
        // instead of offering on its first call.
        playerData->hasReachedRatingLevel = true;
        SaveGame();
    }
    hasOpenedRatingView = true;
    if (ViewManager* views = ViewManager::GetInstance()) views->OpenViewController(kPreRatingView);
}

}  // namespace Brisolo::Managers
