#pragma once
// Enumerations of the content records; files store them as their numbers.
#include <cstdint>

namespace Brisolo::Models {

enum class IngredientType : std::int32_t { Dish = 0, Beverage = 1, Topping = 2 };

enum class UpgradableType : std::int32_t { Station = 0, Ingredient = 1, Decoration = 2, Beverage = 3 };

enum class DecorationType : std::int32_t { None = 0, Chair = 1, BaseObjects = 2, Decoration = 3 };

}  // namespace Brisolo::Models
