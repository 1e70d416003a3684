/*
 * Adds a plate sprite of its own to the inherited item picture. Start hides the item content and
 * requests the plate, and the item follows the inherited LoadImage path.
 */
#include "game/gameplay/stations/IngredientPlateImage.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/level/GameplayManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(IngredientPlateImage) {}

void IngredientPlateImage::VisitFields(engine::FieldVisitor& visitor) {
    IngredientImage::VisitFields(visitor);
    visitor.Field("traySprite", traySprite);
}

void IngredientPlateImage::Start() {
    if (!showPlate) return;
    // Relies on the inherited Awake, which has filled content in if the scene left it empty.
    SetContentState(false);
    GameplayManager* level = GameplayManager::GetInstance();
    if (!level) return;
    level->GetIngredientSprite(std::string(kPlate), [self = engine::Ref<IngredientPlateImage>(this)](
                                                        std::shared_ptr<const engine::Sprite> s) {
        if (self) self->LoadPlateImage(std::move(s));
    });
}

void IngredientPlateImage::LoadPlateImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (traySprite) traySprite->sprite = std::move(sprite);
    SetContentState(false);
}

// Switches the object only; the item's sprite stays on its renderer.
void IngredientPlateImage::SetContentState(bool active) {
    if (content) content->SetActive(active);
}

}  // namespace Brisolo::Gameplay
