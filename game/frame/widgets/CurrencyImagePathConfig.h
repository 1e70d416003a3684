#pragma once
// Which icon names the currencies use, small and big (the daily bonus boxes pick theirs here).
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Brisolo {

enum class Currencies : int { ICON_SC = 0, ICON_SC_NO_OUTLINE = 1, ICON_HC = 2, ICON_HC_NO_OUTLINE = 3 };

struct CurrencyPath {
    Currencies currency = Currencies::ICON_SC;
    std::string smallImageName;
    std::string bigImageName;
};
ENGINE_JSON_RECORD(CurrencyPath, currency, smallImageName, bigImageName)

struct CurrencyImagePathConfig {
    std::string currencyImagesPath;
    std::vector<CurrencyPath> paths;

    // The names of the first entry for that currency; none without one.
    std::optional<std::string> GetSmallImageNameByCurrency(Currencies currency) const;
    std::optional<std::string> GetBigImageNameByCurrency(Currencies currency) const;

private:
    const CurrencyPath* Find(Currencies currency) const;
};
ENGINE_JSON_RECORD(CurrencyImagePathConfig, currencyImagesPath, paths)

}  // namespace Brisolo
