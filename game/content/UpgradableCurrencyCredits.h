#pragma once
// The price of one upgrade.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Models {

struct UpgradableCurrencyCredits {
    std::int32_t softCurrency = 0;  // coins
    std::int32_t hardCurrency = 0;  // gems
};
ENGINE_JSON_RECORD(UpgradableCurrencyCredits, softCurrency, hardCurrency)

}  // namespace Brisolo::Models
