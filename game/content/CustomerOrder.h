#pragma once
// One customer of a level and the recipe ids they order; any list may be empty.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Models {

struct CustomerOrder {
    std::int32_t clientId = 0;
    std::vector<std::string> dish;  // up to three dishes share one plate
    std::vector<std::string> beverage;
    std::vector<std::string> topping;  // toppings travel with the dish
};
ENGINE_JSON_RECORD(CustomerOrder, clientId, dish, beverage, topping)

}  // namespace Brisolo::Models
