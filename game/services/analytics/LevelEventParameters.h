#pragma once
// The parameters of the level events, which go to all three sinks through the analytics manager.
// "stage" is the 1-based level number; "stars" is the player's total star count.
#include <string>

#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Services {

// "level_started", "level_tray_again", "level_replay", "level_quit" and "player_stars".
AnalyticsDictionary LevelEventParameters(const std::string& restaurantName, int stage, int stars);
// "level_finished": a win carries "win" "true" before "stars", a loss "stars" before "win" "false".
AnalyticsDictionary LevelFinishedParameters(const std::string& restaurantName, int stage, int stars,
                                            bool won);

}  // namespace Brisolo::Services
