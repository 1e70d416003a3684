/*
 * Switches an oven's icon between a cooking look, with the countdown shown and the glow off, and a
 * finished look with the reverse. The authored position and scale are captured once on waking, and
 * both the settling move and the reset work from them. Awake therefore has to run before either is
 * used.
 */
#include "game/meta/powerups/kitchen/CookingPowerUpIcon.h"

#include "engine/tween/Ease.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(CookingPowerUpIcon) {}

void CookingPowerUpIcon::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("glowEffect", glowEffect);
    visitor.Field("timerText", timerText);
    visitor.Field("skillIcon", skillIcon);
    visitor.Field("tweenTime", tweenTime);
    visitor.Field("tweenOffset", tweenOffset);
}

void CookingPowerUpIcon::Awake() {
    engine::BindFieldsByName(*this);
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        initialPosition = rect->AnchoredPosition();
    initialSize = gameObject().transform.localScale;
}

void CookingPowerUpIcon::SetSkillIcon(const std::string& spriteName, const std::string& atlasAddress) {
    if (skillIcon) skillIcon->LoadSprite(AtlasSpriteLoader::SpriteAddress(atlasAddress, spriteName));
}

void CookingPowerUpIcon::SetTimerText(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

// The target is computed from the authored position, not the current one, so repeated calls do not
// sink the icon further. With the default offset of 20, an icon authored at y = 100 settles at y =
// 80.
void CookingPowerUpIcon::SetFinishedState() {
    if (timerText) timerText->gameObject().SetActive(false);
    if (glowEffect) glowEffect->SetActive(true);
    // Settles in its own units: the finished icon sits a little lower in the oven's mouth.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        engine::MoveAnchored(*rect, {initialPosition.x, initialPosition.y - tweenOffset}, tweenTime)
            .SetEase(engine::Ease::Linear);
}

void CookingPowerUpIcon::SetPreparingState() {
    if (timerText) timerText->gameObject().SetActive(true);
    if (glowEffect) glowEffect->SetActive(false);
}

// Restores the cooking look as well as the place and scale, so a reused icon starts with its
// countdown visible.
void CookingPowerUpIcon::ResetPosition() {
    SetPreparingState();
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(initialPosition);
    gameObject().transform.localScale = initialSize;
}

}  // namespace Brisolo::UI
