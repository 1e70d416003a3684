/*
 * Gives the fixed date text to the GemsFestivalView on the same object at start; without that
 * component nothing is set.
 */
#include "game/hub/offers/GemsFestivalViewController.h"

#include "game/hub/offers/GemsFestivalView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GemsFestivalViewController) {}

void GemsFestivalViewController::OnStart() {
    ViewController::OnStart();
    if (auto* view = gameObject().GetComponent<GemsFestivalView>()) view->UpdateDataRangeText(kDateRange);
}

}  // namespace Brisolo::UI
