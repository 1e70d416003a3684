#pragma once
// The power-up shown in a working or finished oven: its icon, the countdown while it cooks, and a
// glow when it is done, when it also settles `tweenOffset` lower over `tweenTime`. The collect flight
// moves and shrinks it; ResetPosition puts it back where it was authored.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

class CookingPowerUpIcon : public engine::Component {
    ENGINE_COMPONENT(CookingPowerUpIcon, engine::Component)
public:
    engine::Ref<engine::SceneObject> glowEffect;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> skillIcon;
    float tweenTime = 0.3f;
    float tweenOffset = 20;
    // Taken when the icon wakes.
    engine::Vec2 initialPosition;
    engine::Vec2 initialSize{1, 1};

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void SetSkillIcon(const std::string& spriteName, const std::string& atlasAddress);
    void SetTimerText(const std::string& text);
    void SetFinishedState();
    void SetPreparingState();
    void ResetPosition();
};

}  // namespace Brisolo::UI
