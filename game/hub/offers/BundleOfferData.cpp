/*
 * Finds the bundle offered at one exact level by scanning the list in order.
 */
#include "game/hub/offers/BundleOfferData.h"

namespace Brisolo::UI {

int BundleOfferData::Contains(const std::string& restaurant, int season, int level) const {
    for (std::size_t index = 0; index < bundles.size(); ++index) {
        const BundleOfferInfo& bundle = bundles[index];
        // Restaurant, season and level must match together; the text comparison is case-sensitive.
        if (bundle.restaurantName == restaurant && bundle.season == season && bundle.restaurantLevel == level)
            return static_cast<int>(index);
    }
    return -1;
}

}  // namespace Brisolo::UI
