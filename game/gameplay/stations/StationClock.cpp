/*
 * Answers questions that stations ask about time, permitted processes and sounds. The functions
 * keep no state: they ask the manager instances anew at every call, and a manager that is absent
 * leads to a fixed answer.
 */
#include "game/gameplay/stations/StationClock.h"

#include "engine/core/FrameTime.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay {

bool TutorialIsActive() {
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive;
}

bool StationTimersHeld() {
    const GameplayManager* level = GameplayManager::GetInstance();
    // Without a level nothing is held, and a running tutorial lets the timers count on through a
    // pause.
    return level && level->IsPaused() && !TutorialIsActive();
}

float StationFrameTime() {
    const float frame = engine::Time::DeltaTime();
    // A frame of 0.02 seconds counts as 0.04 during a tutorial, so a phase of 30 seconds is over
    // after 15.
    return TutorialIsActive() ? frame * 2.0f : frame;
}

void PlayStationSound(const Models::Text& id) {
    if (!id || id->empty() || *id == "0") return;
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(*id);
}

bool ProcessAllowedFor(const Models::IngredientItem& item, const Models::Text& processId) {
    const GameplayManager* level = GameplayManager::GetInstance();
    // Without a level the answer is no, whereas AllowedRuleFor then skips the level's check and
    // returns the process's own rule.
    return level &&
           level->IsProcessAllowed(item.ingredientsModel.ingredientId, item.ingredientStatus, processId);
}

Models::ProcessRequirementsModel AllowedRuleFor(const Models::ProcessModel& process,
                                                const Models::IngredientItem& item) {
    const Models::ProcessRequirementsModel rule =
        process.GetProcessRequirement(item.ingredientsModel.ingredientId, item.ingredientStatus);
    const GameplayManager* level = GameplayManager::GetInstance();
    // Validity is tested first, so the level is only asked about the processId of a valid rule.
    if (!rule.IsValid() || (level && !level->IsProcessAllowed(item.ingredientsModel.ingredientId,
                                                              item.ingredientStatus, rule.processId)))
        return {};
    return rule;
}

bool LevelRuns() {
    const GameplayManager* level = GameplayManager::GetInstance();
    return level && level->IsGameInited();
}

}  // namespace Brisolo::Gameplay
