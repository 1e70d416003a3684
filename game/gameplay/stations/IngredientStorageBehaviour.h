#pragma once
// The source of a raw ingredient: a fresh item onto an empty tray, or a topping straight onto a tray
// that can still become an order.
#include "engine/render/SpriteRenderer.h"
#include "game/content/StationsModel.h"
#include "game/content/UpgradableLevelInfo.h"
#include "game/gameplay/stations/ObjectBehaviour.h"

namespace Brisolo::Gameplay {

class IngredientStorageBehaviour : public ObjectBehaviour {
    ENGINE_COMPONENT(IngredientStorageBehaviour, ObjectBehaviour)
public:
    Models::StationsModel stationsModel;
    Models::UpgradableLevelInfo upgradableLevelInfo;  // of the ingredient's upgradable
    engine::Ref<engine::SpriteRenderer> plateSprite;
    engine::Ref<engine::SpriteRenderer> ingredientSprite;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void OnStart() override;
    void SetLockedState() override;
    void RemoveItem() override {}
    void Use(const Models::Text& ingredientId) override;

    void LoadSprites();
    void LoadImage(std::shared_ptr<const engine::Sprite> sprite);
    void LoadPlateImage(std::shared_ptr<const engine::Sprite> sprite);
};

}  // namespace Brisolo::Gameplay
