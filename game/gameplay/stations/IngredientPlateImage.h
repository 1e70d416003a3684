#pragma once
// The plate on a station with the item it holds; the plate picture comes first and the item's
// picture shows once it arrives.
#include "game/gameplay/stations/IngredientImage.h"

namespace Brisolo::Gameplay {

class IngredientPlateImage : public IngredientImage {
    ENGINE_COMPONENT(IngredientPlateImage, IngredientImage)
public:
    static constexpr const char* kPlate = "plate";

    engine::Ref<engine::SpriteRenderer> traySprite;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void LoadPlateImage(std::shared_ptr<const engine::Sprite> sprite);
    void SetContentState(bool active);
};

}  // namespace Brisolo::Gameplay
