#pragma once
// The rules every station shares: its timers: timers stand still while the level is paused outside a
// tutorial, and count at twice the frame time while a tutorial runs.
#include <string>

#include "game/content/ContentText.h"
#include "game/content/IngredientItem.h"
#include "game/content/ProcessModel.h"

namespace Brisolo::Gameplay {

bool TutorialIsActive();
// The level is paused and no tutorial runs: station timers wait.
bool StationTimersHeld();
// The seconds a station timer counts down this frame.
float StationFrameTime();
// Plays an effect by id; a content sound that is empty or "0" plays nothing.
void PlayStationSound(const Models::Text& id);
// The level runs (taps count, its sounds play).
bool LevelRuns();
// Whether the level allows the item to go through that process step.
bool ProcessAllowedFor(const Models::IngredientItem& item, const Models::Text& processId);
// The process's rule for an item when the level allows it; the empty rule otherwise.
Models::ProcessRequirementsModel AllowedRuleFor(const Models::ProcessModel& process,
                                                const Models::IngredientItem& item);

}  // namespace Brisolo::Gameplay
