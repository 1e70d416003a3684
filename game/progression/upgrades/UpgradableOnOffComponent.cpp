/*
 * Shows one of three pictures for a pip. Both state calls set all three objects, so a pip can
 * change state in any order without a reset.
 */
#include "game/progression/upgrades/UpgradableOnOffComponent.h"

#include "engine/ui/FieldBinding.h"
#include "game/progression/upgrades/ShowObject.h"

namespace Brisolo::UI {
ENGINE_REGISTER_COMPONENT(UpgradableOnOffComponent) {}

void UpgradableOnOffComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("onImage", onImage);
    visitor.Field("offImage", offImage);
    visitor.Field("noneImage", noneImage);
}

void UpgradableOnOffComponent::Awake() {
    Bind();
}

void UpgradableOnOffComponent::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this, {"noneImage"});
}

void UpgradableOnOffComponent::TurOn(bool value) {
    Bind();
    ShowObject(onImage, value);
    ShowObject(offImage, !value);
    ShowObject(noneImage, false);
}

// TurOn brings the pip back. When noneImage is unset, a disabled pip shows none of its pictures.
void UpgradableOnOffComponent::DisableItem() {
    Bind();
    ShowObject(onImage, false);
    ShowObject(offImage, false);
    ShowObject(noneImage, true);
}

}  // namespace Brisolo::UI
