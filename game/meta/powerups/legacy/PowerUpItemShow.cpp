/*
 * Shows one power-up's icon and localised title from its catalogue entry; Init does it all, skips
 * an unset title and can be called again for another power-up.
 */
#include "game/meta/powerups/legacy/PowerUpItemShow.h"

#include "game/meta/powerups/PowerUpWidgets.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PowerUpItemShow) {}

void PowerUpItemShow::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("powerUpImage", powerUpImage);
    visitor.Field("powerUpTitle", powerUpTitle);
}

void PowerUpItemShow::Init(const PowerUpData& data) {
    if (powerUpTitle) powerUpTitle->UpdateText(data.powerUpTitleLocationKey);
    LoadPowerUpIcon(powerUpImage, data);
}

}  // namespace Brisolo::UI
