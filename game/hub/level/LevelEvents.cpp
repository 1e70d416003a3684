/*
 * Turns a season and level into the player-facing number and sends level events built from it. All
 * numbers go through LevelNumber, which reads the current restaurant's content and answers 1 on
 * failure, so callers need no error path. The two senders add the restaurant id and star total
 * themselves, read at the moment of sending; the stage comes from the caller.
 */
#include "game/hub/level/LevelEvents.h"

#include "engine/core/Log.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/progression/LevelNumber.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/LevelEventParameters.h"

namespace Brisolo::UI::LevelEvents {
namespace {

// Empty when there is no restaurant manager; the event is still sent.
std::string RestaurantId() {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    return restaurants ? restaurants->CurrentRestaurantId() : std::string();
}

// Player data is optional, so a missing player or missing data counts as 0 stars.
std::int32_t PlayerStars() {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    return player && player->playerData ? player->playerData->playerStars : 0;
}

}  // namespace

std::int32_t LevelNumber(std::int32_t season, std::int32_t level) {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    const auto content = restaurants ? restaurants->CurrentRestaurantData() : nullptr;
    if (!content) {
        engine::Log::Error("Level number of season {} level {}: no restaurant content", season, level);
        return 1;
    }
    try {
        return Managers::DisplayLevelNumber(*content, season, level);
    } catch (const Models::ContentIndexOutOfRange& error) {
        engine::Log::Error("Level number of {}: {}", restaurants->CurrentRestaurantId(), error.what());
        return 1;
    }
}

std::int32_t CursorLevelNumber() {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    // Without a manager there is no cursor to read, so 1 is returned here without the log entry
    // LevelNumber would write.
    return restaurants ? LevelNumber(restaurants->CurrentSeason(), restaurants->CurrentLevel()) : 1;
}

// The record gives just a season and level, which are counted in the current restaurant's content,
// so the record has to belong to that restaurant.
std::int32_t RecordLevelNumber(const Managers::LevelSaveData& record) {
    return LevelNumber(record.season, record.level);
}

// The stage is a parameter so that a caller can read it before an action that may move the cursor,
// as PauseView does around a replay.
void Send(const std::string& eventName, std::int32_t stage) {
    if (Managers::AnalyticsManager* analytics = Managers::AnalyticsManager::GetInstance())
        analytics->SendEvents(eventName,
                              Services::LevelEventParameters(RestaurantId(), stage, PlayerStars()));
}

void SendFinished(std::int32_t stage, bool won) {
    if (Managers::AnalyticsManager* analytics = Managers::AnalyticsManager::GetInstance())
        analytics->SendEvents(GameConstants::LEVEL_FINISHED,
                              Services::LevelFinishedParameters(RestaurantId(), stage, PlayerStars(), won));
}

}  // namespace Brisolo::UI::LevelEvents
