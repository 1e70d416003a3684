#pragma once
// The bundles of coins, gems and energy offered at given levels of given restaurants, authored in
// "config/BundleOfferData". Seasons and levels count from 1.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::UI {

struct BundleOfferInfo {
    std::string restaurantName;  // the restaurant's id
    std::string bundleName;
    std::int32_t season = 0;
    std::int32_t restaurantLevel = 0;
    std::string bundleID;  // the store's product id; a bundle is bought once
    std::int32_t softCoins = 0;
    std::int32_t hardCoins = 0;
    std::int32_t energy = 0;
};
ENGINE_JSON_RECORD(BundleOfferInfo, restaurantName, bundleName, season, restaurantLevel, bundleID, softCoins,
                   hardCoins, energy)

struct BundleOfferData {
    std::vector<BundleOfferInfo> bundles;

    // The index of the first bundle of that restaurant, season and level; -1 when none.
    int Contains(const std::string& restaurant, int season, int level) const;
};
ENGINE_JSON_RECORD(BundleOfferData, bundles)

}  // namespace Brisolo::UI
