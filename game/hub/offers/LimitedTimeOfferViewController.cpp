/*
 * Writes the fixed discount and price into the LimitedTimeOfferView on the same object at start,
 * and does nothing more if that component is absent.
 */
#include "game/hub/offers/LimitedTimeOfferViewController.h"

#include "game/hub/offers/LimitedTimeOfferView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(LimitedTimeOfferViewController) {}

void LimitedTimeOfferViewController::OnStart() {
    ViewController::OnStart();
    if (auto* view = gameObject().GetComponent<LimitedTimeOfferView>()) {
        view->UpdateDiscountPercentage(kDiscount);
        view->UpdatePriceTag(kPrice);
    }
}

}  // namespace Brisolo::UI
