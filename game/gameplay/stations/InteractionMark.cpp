/*
 * Shows a green or red sprite at a station and tracks when the mark may be reused. Init claims the
 * mark at once and defers Use to the end of the frame; Finish hides it and frees it again. What
 * ends a mark depends on its objectTypeId: a named one waits for a matching event, an unnamed one
 * ends by itself, and game over ends either.
 */
#include "game/gameplay/stations/InteractionMark.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/NotificationManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(InteractionMark) {
    type.Method("Finish", &InteractionMark::Finish);
    type.Method("EnalbeSprite", &InteractionMark::EnalbeSprite);
}

void InteractionMark::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("greenCheckSprite", greenCheckSprite);
    visitor.Field("redCheckSprite", redCheckSprite);
}

void InteractionMark::Awake() {
    spriteRenderer.Reset(gameObject().GetComponent<engine::SpriteRenderer>());
}

void InteractionMark::Start() {
    if (!spriteRenderer) spriteRenderer.Reset(gameObject().GetComponent<engine::SpriteRenderer>());
    if (auto* bus = Managers::NotificationManager::GetInstance()) {
        bus->Subscribe(this);
        subscribed_ = true;
    }
}

void InteractionMark::OnDestroy() {
    if (!subscribed_) return;
    if (auto* bus = Managers::NotificationManager::GetInstance()) bus->UnSubscribe(this);
}

void InteractionMark::Init(engine::Vec3 position, bool greenCheck, std::string objectType) {
    isEnable = false;  // taken now, even though it shows at the end of the frame
    StartRoutine(
        UseAtEndOfFrame(engine::Ref<InteractionMark>(this), position, greenCheck, std::move(objectType)));
}

// Arguments are taken by value so that the suspended routine owns what it needs; self is tested
// after the wait because the mark may be gone by then.
engine::Routine InteractionMark::UseAtEndOfFrame(engine::Ref<InteractionMark> self, engine::Vec3 position,
                                                 bool greenCheck, std::string objectType) {
    co_await engine::EndOfFrame();
    if (self) self->Use(position, greenCheck, objectType);
}

void InteractionMark::Use(engine::Vec3 position, bool greenCheck, const std::string& objectType) {
    isEnable = false;
    gameObject().SetWorldPosition(position.xy());
    objectTypeId = objectType;
    if (spriteRenderer) spriteRenderer->LoadSprite(greenCheck ? greenCheckSprite : redCheckSprite);
    EnalbeSprite();
    // With a station named, OnNotify ends the mark. With none, a green mark is hidden at once and
    // a red one after half a second.
    if (!objectType.empty()) return;
    if (greenCheck) {
        Finish();
    } else {
        Invoke("Finish", 0.5f);
    }
}

void InteractionMark::EnalbeSprite() {
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
}

void InteractionMark::Finish() {
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    isEnable = true;
    objectTypeId.clear();
}

void InteractionMark::OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) {
    if (tag != NotificationEvents::GameEvents || isEnable) return;
    if (value == NotificationEventsValue::GameOver) {
        Finish();
        return;
    }
    if (value != NotificationEventsValue::InteractableExecuted) return;
    // The pointer form gives null instead of throwing when the payload is not a std::string. The
    // match is by type alone, without the order index.
    const auto* type = std::any_cast<std::string>(&param);
    if (type && !objectTypeId.empty() && *type == objectTypeId) Finish();
}

}  // namespace Brisolo::Gameplay
