/*
 * Requests the sprite for an item by name and shows it when the callback delivers it. LoadImage
 * chooses the name, RequestIngredientSprite asks the level for it, and LoadImageCallback puts it
 * on the renderer. RemoveImage hides the content and empties the renderer, which the callback
 * reads as a sign to show the content again.
 */
#include "game/gameplay/stations/IngredientImage.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/level/GameplayManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(IngredientImage) {
    type.Method("RemoveImage", &IngredientImage::RemoveImage);
}

void IngredientImage::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("content", content);
    visitor.Field("ingredientSprite", ingredientSprite);
    visitor.Field("showPlate", showPlate);
}

void IngredientImage::Awake() {
    if (!content) content.Reset(&gameObject());
    if (!ingredientSprite) ingredientSprite.Reset(gameObject().GetComponent<engine::SpriteRenderer>());
}

void IngredientImage::LoadImage(const Models::IngredientItem& item) {
    // Burnt wins over the ingredient's own status, so no name is looked up for it.
    if (item.itemOverProcessed) {
        LoadImage(true);
        return;
    }
    const Models::Text name = item.ingredientsModel.GetIngredientImageName(item.ingredientsModel.ingredientId,
                                                                           item.ingredientStatus);
    // Without a name the present picture stays as it is.
    if (name) RequestIngredientSprite(*name);
}

void IngredientImage::LoadImage(bool) {
    RequestIngredientSprite(kBurnedFood);
}

void IngredientImage::RequestIngredientSprite(const std::string& name) {
    GameplayManager* level = GameplayManager::GetInstance();
    if (!level) return;
    level->GetIngredientSprite(
        name, [self = engine::Ref<IngredientImage>(this)](std::shared_ptr<const engine::Sprite> s) {
            if (self) self->LoadImageCallback(std::move(s));
        });
}

void IngredientImage::RemoveImage() {
    if (content) content->SetActive(false);
    // The sprite must be cleared as well as hidden, or the next callback would not switch the
    // content back on.
    if (ingredientSprite) ingredientSprite->sprite = nullptr;
}

void IngredientImage::LoadImageCallback(std::shared_ptr<const engine::Sprite> sprite) {
    // Read before the new sprite is stored; afterwards the renderer would no longer look empty.
    const bool showsNothing = !ingredientSprite || !ingredientSprite->sprite;
    if (showsNothing && content) content->SetActive(true);
    if (ingredientSprite) ingredientSprite->sprite = std::move(sprite);
}

}  // namespace Brisolo::Gameplay
