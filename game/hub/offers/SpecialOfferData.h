#pragma once
// The special offer's pack, authored in "config/SpecialOffer": what it grants and how it is priced.
// A one-time pack: once bought it stays owned.
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::UI {

struct SpecialOfferData {
    std::string productId = "special_offer";
    std::int32_t softCurrency = 0;
    std::int32_t hardCurrency = 0;
    std::int32_t energy = 0;
    std::string price;     // shown after "R$ "
    std::string discount;  // "\n" (backslash, n) breaks the line
};
ENGINE_JSON_RECORD(SpecialOfferData, productId, softCurrency, hardCurrency, energy, price, discount)

}  // namespace Brisolo::UI
