/*
 * Shows the discount and price texts that its controller supplies and closes the screen from the
 * close button. The texts are displayed exactly as received, with no number formatting or currency
 * prefix added here.
 */
#include "game/hub/offers/LimitedTimeOfferView.h"

#include "engine/ui/FieldBinding.h"
#include "game/hub/offers/LimitedTimeOfferViewController.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/rewards/PopupButtons.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(LimitedTimeOfferView) {
    type.Method("OpenView", &LimitedTimeOfferView::OpenView);
}

void LimitedTimeOfferView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("discountPercentageText", discountPercentageText);
    visitor.Field("priceText", priceText);
    visitor.Field("closeButton", closeButton);
    visitor.Field("buyButton", buyButton);
}

void LimitedTimeOfferView::Awake() {
    engine::BindFieldsByName(*this);
}

void LimitedTimeOfferView::Start() {
    // Closing goes by controller type through the view manager, so the handler needs no pointer to
    // this view.
    WireButton(*this, closeButton, [] {
        PlayButtonInSound();
        CloseOfferView(ViewType::Of<LimitedTimeOfferViewController>());
    });
    WireButton(*this, buyButton, [] {});
}

void LimitedTimeOfferView::UpdateDiscountPercentage(const std::string& text) {
    // Each label is optional on its own: a missing one is skipped and the other still updates.
    if (discountPercentageText) discountPercentageText->SetText(text);
}

void LimitedTimeOfferView::UpdatePriceTag(const std::string& text) {
    if (priceText) priceText->SetText(text);
}

void LimitedTimeOfferView::OpenView() {
    OpenOfferView(ViewType::Of<LimitedTimeOfferViewController>());
}

}  // namespace Brisolo::UI
