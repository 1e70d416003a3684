/*
 * Switches a big star between its on and off objects, starts its particle burst and swaps three
 * pictures between two looks. These are independent: EnableStar starts no burst, and
 * UpdateGameMode leaves the on or off state alone.
 */
#include "game/frame/widgets/effects/StarComponent.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(StarComponent) {
    type.Method("PlayParticles", &StarComponent::PlayParticles);
}

namespace {

// An empty address leaves the picture untouched, so a part with no address for the new mode keeps
// the sprite it had.
void Show(const engine::Ref<engine::Image>& image, const std::string& address) {
    if (image && !address.empty()) image->LoadSprite(address);
}

}  // namespace

void StarComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("onStar", onStar);
    visitor.Field("offStar", offStar);
    visitor.Field("onImage", onImage);
    visitor.Field("offImage", offImage);
    visitor.Field("markImage", markImage);
    visitor.Field("normalOffSprite", normalOffSprite);
    visitor.Field("normalOnSprite", normalOnSprite);
    visitor.Field("normalMarkSprite", normalMarkSprite);
    visitor.Field("hardOffSprite", hardOffSprite);
    visitor.Field("hardOnSprite", hardOnSprite);
    visitor.Field("hardMarkSprite", hardMarkSprite);
    visitor.Field("particles", particles);
}

// Exactly one of the two objects is meant to show, so both are set from the same flag on each
// call.
void StarComponent::EnableStar(bool enable) {
    if (onStar) onStar->SetActive(enable);
    if (offStar) offStar->SetActive(!enable);
}

void StarComponent::PlayParticles() {
    if (particles) particles->Play();
}

void StarComponent::UpdateGameMode(bool isNormalMode) {
    Show(offImage, isNormalMode ? normalOffSprite : hardOffSprite);
    Show(onImage, isNormalMode ? normalOnSprite : hardOnSprite);
    Show(markImage, isNormalMode ? normalMarkSprite : hardMarkSprite);
}

}  // namespace Brisolo
