#pragma once
// Addresses of the catalog: "key" names an asset, "atlas[sprite]" names a sub-asset of one.
#include <string>
#include <string_view>

#include "engine/storage/Result.h"

namespace engine {

struct AssetAddress {
    std::string key;       // "atlases/food"
    std::string subAsset;  // "tomato" in "atlases/food[tomato]"; empty for a whole asset

    bool HasSubAsset() const { return !subAsset.empty(); }
    std::string ToString() const { return HasSubAsset() ? key + "[" + subAsset + "]" : key; }
};

// "a" or "a[b]"; anything else ("a[", "[b]", "a[]", "a[b]c", nested or stray brackets) is an error.
Result<AssetAddress> ParseAssetAddress(std::string_view text);

}  // namespace engine
