#pragma once
// A power-up's icon and name, as the level's power-up list shows it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo::UI {

class PowerUpItemShow : public engine::Component {
    ENGINE_COMPONENT(PowerUpItemShow, engine::Component)
public:
    engine::Ref<engine::Image> powerUpImage;
    engine::Ref<LocalizationSystem::LocalizationComponent> powerUpTitle;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Init(const PowerUpData& data);
};

}  // namespace Brisolo::UI
