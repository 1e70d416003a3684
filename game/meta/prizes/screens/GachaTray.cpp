/*
 * Turns taps on a tray into pull requests and animates its lid and prize. A tap only passes
 * `trayIndex` to the machine; the tray changes when `ShowContent` is called, which sets the
 * button, the picture and `prizeCollected` and lets `PlayOpen` move things. `Init` has to assign
 * the index before a tap can name a real tray. `PlayOpen` relies on the lid position stored by
 * `Awake` and the scale last set by `ScaleUp`.
 */
#include "game/meta/prizes/screens/GachaTray.h"

#include "engine/tween/TweenSystem.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/screens/ScreenButtons.h"

ENGINE_REGISTER_COMPONENT(GachaTray) {}

void GachaTray::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("contentImage", contentImage);
    visitor.Field("lid", lid);
    visitor.Field("lidGroup", lidGroup);
    visitor.Field("trayButton", trayButton);
}

void GachaTray::Awake() {
    engine::BindFieldsByName(*this, {"lidGroup"});
    if (!lidGroup && lid) lidGroup = lid->gameObject().GetComponent<engine::FadingGroup>();
    // Stored before any animation moves the lid; read later, a raised position could become the
    // closed one.
    if (lid) lidHome_ = lid->AnchoredPosition();
}

void GachaTray::Start() {
    Brisolo::UI::WireButton(*this, trayButton, [this] {
        if (auto* machine = Brisolo::Managers::GachaMachine::GetInstance()) machine->ReceivePrize(trayIndex);
    });
}

// Closing writes the scale left by the previous prize, so `ScaleUp` comes last to put both the
// stored and the visible scale back to 1.
void GachaTray::Init(std::int32_t index) {
    trayIndex = index;
    Brisolo::UI::PrizeScreens::HideChildren(contentImage);
    ShowContent(false, false);
    ScaleUp(1.0f);
}

void GachaTray::ShowContent(bool value, bool isRestaurant) {
    if (trayButton) trayButton->interactable = !value;
    // A closed tray hides its prize: a large picture would show around the lid.
    if (contentImage)
        if (auto* image = contentImage->GetComponent<engine::Image>())
            image->SetEnabled(value && !isRestaurant);
    const bool wasCollected = prizeCollected;
    prizeCollected = value;
    // Opening an already open tray does not replay the pop, whereas closing always runs, so `Init`
    // also resets a tray that counts as closed.
    if (value != wasCollected || !value) PlayOpen(value);
}

void GachaTray::PlayOpen(bool opened) {
    if (lid) {
        // A tray closed within 0.35 s of opening still has its lid rising; without this the two
        // moves would both write its position.
        engine::Tweens().KillTweensOf(*lid, false);
        engine::MoveAnchored(*lid, opened ? lidHome_ + engine::Vec2{0, kLidRise} : lidHome_, kOpenSeconds)
            .SetEase(opened ? engine::Ease::OutBack : engine::Ease::OutQuad);
    }
    if (lidGroup) engine::FadeTo(*lidGroup, opened ? 0.0f : 1.0f, kOpenSeconds);
    auto* rect = contentImage ? contentImage->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    engine::Tweens().KillTweensOf(*rect, false);
    if (opened) {
        // The prize starts at 0.2 and grows to `contentScale_` as it stands now, so a scale meant
        // for this pop has to be set beforehand. Closing skips the animation and sets the full
        // scale directly.
        contentImage->transform.localScale = {0.2f, 0.2f};
        engine::ScaleTo(*rect, contentScale_, kOpenSeconds).SetEase(engine::Ease::OutBack);
    } else {
        contentImage->transform.localScale = {contentScale_, contentScale_};
    }
}

void GachaTray::LoadPrizeSprite(const std::string& spriteName, const std::string& atlasPath) {
    auto* loader = Brisolo::AtlasSpriteLoader::GetInstance();
    if (!loader) return;
    // Tested when the sprite arrives, since the tray may be gone by then.
    engine::Ref<GachaTray> self(this);
    loader->GetSprite(atlasPath, spriteName, [self](const std::shared_ptr<const engine::Sprite>& sprite) {
        if (!self || !self->contentImage) return;
        if (auto* image = self->contentImage->GetComponent<engine::Image>())
            Brisolo::UI::PrizeScreens::ShowSprite(*image, sprite);
    });
}

// The scale is applied at once and also remembered for later openings and closings.
void GachaTray::ScaleUp(float targetScale) {
    contentScale_ = targetScale;
    if (contentImage) contentImage->transform.localScale = {targetScale, targetScale};
}
