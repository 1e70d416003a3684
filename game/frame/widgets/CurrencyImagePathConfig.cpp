/*
 * Finds a currency's icon names by a linear search through the configured paths. Both getters go
 * through Find and copy the name out, so callers never hold a pointer into the list.
 */
#include "game/frame/widgets/CurrencyImagePathConfig.h"

#include <algorithm>

namespace Brisolo {

const CurrencyPath* CurrencyImagePathConfig::Find(Currencies currency) const {
    auto it = std::find_if(paths.begin(), paths.end(),
                           [currency](const CurrencyPath& path) { return path.currency == currency; });
    // Points into paths, so it is valid only while that vector stays unchanged.
    return it == paths.end() ? nullptr : &*it;
}

std::optional<std::string> CurrencyImagePathConfig::GetSmallImageNameByCurrency(Currencies currency) const {
    const CurrencyPath* path = Find(currency);
    return path ? std::optional<std::string>(path->smallImageName) : std::nullopt;
}

std::optional<std::string> CurrencyImagePathConfig::GetBigImageNameByCurrency(Currencies currency) const {
    const CurrencyPath* path = Find(currency);
    return path ? std::optional<std::string>(path->bigImageName) : std::nullopt;
}

}  // namespace Brisolo
