/*
 * Opens the recipe book when a touch ends on this object's collider. Start looks up the collider
 * and camera, Update checks the touch against them, and OpenRecipeBook decides whether the level's
 * state allows it.
 */
#include "game/gameplay/level/RecipeBookOpener.h"

#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/input/TapOnCollider.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(BookRecipeTouchActionComponent) {}

bool OpenRecipeBook() {
    ViewManager* views = ViewManager::GetInstance();
    const GameplayManager* level = GameplayManager::GetInstance();
    // An open view blocks the book, so repeated taps can't stack views; the null tests must come
    // before the calls they guard.
    if (!views || views->HasAnyViewOpened() || !level || level->IsPaused() || !level->IsGameInited())
        return false;
    // Sound is optional: without an audio manager the book still opens.
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(GameConstants::SFX_BUTTON_IN);
    views->OpenViewController("RecipeBookViewController");
    return true;
}

void BookRecipeTouchActionComponent::Start() {
    boxCollider.Reset(gameObject().GetComponent<engine::BoxCollider2D>());
    mainCamera.Reset(engine::Camera::Main());
}

void BookRecipeTouchActionComponent::Update() {
    if (FirstTouchEndedOn(boxCollider.Get(), mainCamera)) OpenRecipeBook();
}

}  // namespace Brisolo::Gameplay
