/*
 * Shows the date text its controller supplies and closes the screen when the player confirms;
 * confirming buys and grants nothing.
 */
#include "game/hub/offers/GemsFestivalView.h"

#include "engine/ui/FieldBinding.h"
#include "game/hub/offers/GemsFestivalViewController.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/rewards/PopupButtons.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GemsFestivalView) {
    type.Method("OpenView", &GemsFestivalView::OpenView);
}

void GemsFestivalView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("dateRangeText", dateRangeText);
}

void GemsFestivalView::Awake() {
    engine::BindFieldsByName(*this);
}

void GemsFestivalView::Start() {
    // The handler captures nothing: it names the screen by its controller's type and lets the view
    // manager close it.
    WireButton(*this, confirmButton, [] {
        PlayButtonInSound();
        CloseOfferView(ViewType::Of<GemsFestivalViewController>());
    });
}

void GemsFestivalView::UpdateDataRangeText(const std::string& text) {
    // An unbound label is skipped, so the screen works without a date text.
    if (dateRangeText) dateRangeText->SetText(text);
}

void GemsFestivalView::OpenView() {
    OpenOfferView(ViewType::Of<GemsFestivalViewController>());
}

}  // namespace Brisolo::UI
