#pragma once
// A decoration picture of a restaurant scene (a chair, the base objects, the decorations) that shows
// the sprite of the upgrade level the player reached. Decorations follow upgrades at once through the
// level-reset event; base objects take their picture when the scene starts; chairs when the chair
// station opens them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/ContentEnums.h"

namespace Brisolo::Gameplay {

class UpgradableItem : public engine::Component {
    ENGINE_COMPONENT(UpgradableItem, engine::Component)
public:
    Models::DecorationType decorationType = Models::DecorationType::None;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // found when the component starts
    std::vector<std::string> imagesNames;                // sprite name per upgrade level

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    void UpdateImage();
    void SetImageName(std::vector<std::string> names) { imagesNames = std::move(names); }
};

}  // namespace Brisolo::Gameplay
