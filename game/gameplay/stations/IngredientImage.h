#pragma once
// The picture of the item a station is working on; the burnt picture for a burnt item.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/IngredientItem.h"

namespace Brisolo::Gameplay {

class IngredientImage : public engine::Component {
    ENGINE_COMPONENT(IngredientImage, engine::Component)
public:
    static constexpr const char* kBurnedFood = "burned_food";

    engine::Ref<engine::SceneObject> content;              // defaults to its own object
    engine::Ref<engine::SpriteRenderer> ingredientSprite;  // defaults to the one on its own object
    bool showPlate = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void LoadImage(const Models::IngredientItem& item);
    // The burnt picture, whatever the flag says.
    void LoadImage(bool overProcessed);
    void RemoveImage();
    void LoadImageCallback(std::shared_ptr<const engine::Sprite> sprite);

protected:
    void RequestIngredientSprite(const std::string& name);
};

}  // namespace Brisolo::Gameplay
