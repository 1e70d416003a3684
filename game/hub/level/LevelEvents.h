#pragma once
// What the level screens tell analytics and show as the level number: the number the player sees
// for a season and level of the current restaurant, and the level events with the restaurant, that
// number and the player's star total.
#include <cstdint>
#include <string>

#include "game/progression/records/LevelSaveData.h"

namespace Brisolo::UI::LevelEvents {

// The number of the level at (season, level) of the current restaurant; 1 (logged) when the content
// is missing or does not hold that season.
std::int32_t LevelNumber(std::int32_t season, std::int32_t level);
// The number of the level at the restaurant's cursor.
std::int32_t CursorLevelNumber();
std::int32_t RecordLevelNumber(const Managers::LevelSaveData& record);

// "restaurant_name", "stage", "stars".
void Send(const std::string& eventName, std::int32_t stage);
// "level_finished", with "win" before "stars" for a win and after them for a loss.
void SendFinished(std::int32_t stage, bool won);

}  // namespace Brisolo::UI::LevelEvents
