/*
 * Switches one tab between its two looks and turns its section panel on or off along with it. A
 * click changes nothing by itself: it is passed to the Click callback, and whoever set that
 * decides which tabs to press and unpress.
 */
#include "game/progression/upgrades/SectionButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/FieldBinding.h"
#include "game/progression/upgrades/SectionShop.h"
#include "game/progression/upgrades/ShowObject.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SectionButton) {
    type.Method("OnClick", &SectionButton::OnClick);
}

void SectionButton::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("notPressed", notPressed);
    visitor.Field("pressed", pressed);
    visitor.Field("circleWoodenImage", circleWoodenImage);
    visitor.Field("thisSectionPanel", thisSectionPanel);
}

void SectionButton::Awake() {
    Bind();
}

void SectionButton::Bind() {
    // PressSection and UnpressSection also call Bind, as they may run before Awake. The flag keeps
    // the click from being subscribed twice, which would report one press as two.
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this, {"circleWoodenImage"});
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Subscribe(*this, [this] { OnClick(); });
}

void SectionButton::OnClick() {
    if (Click) Click(*this);
}

void SectionButton::PressSection() {
    Bind();
    if (thisSectionPanel) thisSectionPanel->gameObject().SetActive(true);
    ShowObject(notPressed, false);
    ShowObject(pressed, true);
    if (thisSectionPanel) thisSectionPanel->SelectItem();
    ShowObject(circleWoodenImage, true);
}

void SectionButton::UnpressSection() {
    Bind();
    if (thisSectionPanel) thisSectionPanel->gameObject().SetActive(false);
    ShowObject(notPressed, true);
    ShowObject(pressed, false);
    if (thisSectionPanel) thisSectionPanel->UnSelectItem();
    ShowObject(circleWoodenImage, false);
}

}  // namespace Brisolo::UI
