/*
 * Runs the popup from opening to closing: OnOpen feeds the level's coins and tiers to the view
 * found in OnStart, then schedules the return to the map.
 */
#include "game/hub/level/unopened/LevelRatingPopUpViewController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/level/LevelHooks.h"
#include "game/hub/level/unopened/LevelRatingPopUpView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(LevelRatingPopUpViewController) {
    type.Method("WaitAnimationAndBackToMapScreen",
                &LevelRatingPopUpViewController::WaitAnimationAndBackToMapScreen);
}

void LevelRatingPopUpViewController::OnStart() {
    levelRating.Reset(GetSceneObject()->GetComponent<LevelRatingPopUpView>());
}

void LevelRatingPopUpViewController::OnOpen() {
    const auto* level = Gameplay::GameplayManager::GetInstance();
    // Without the view or the level nothing is shown and no return is scheduled.
    if (!levelRating || !level) return;
    levelRating->UpdateImages(!Gameplay::LevelHooks::IsHardMode());
    levelRating->SetStars(level->LevelCoins(), level->GetLevelTier());
    // The string has to match the registered method name. The default 3 s outlasts the 2 s a full
    // bar needs.
    Invoke("WaitAnimationAndBackToMapScreen", levelRating->nextSceneDelay);
}

void LevelRatingPopUpViewController::WaitAnimationAndBackToMapScreen() {
    // The callback captures nothing and looks the level up again when it runs.
    CloseView(true, [] {
        auto* level = Gameplay::GameplayManager::GetInstance();
        if (!level || !level->CallMethod("GetToMapScreen", true))
            engine::Log::Error("LevelRatingPopUp: the level cannot go back to the map");
    });
}

}  // namespace Brisolo::UI
