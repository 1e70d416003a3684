#pragma once
// Reading the older records out of their JSON text. Malformed text throws (it ends the import); a
// member of the wrong kind reads as its default, and a number beyond its field's range is clamped.
#include <string_view>
#include <vector>

#include "game/progression/save/legacy/LegacyRecords.h"

namespace Brisolo::Utils::LegacyJson {

CreditsFile Credits(std::string_view text);
CraftingSaveFile Crafting(std::string_view text);
// The "slots" of the power-up row, in array order.
std::vector<PowerUpSaveFile> PowerUpSlots(std::string_view text);
// The "levels" of a season row.
RestaurantLevelSaveFileList SeasonLevels(std::string_view text);
// The restaurants of the restaurant list, in order, with their own season lists.
std::vector<RestaurantSaveFile> Restaurants(std::string_view text);

// A whole number from a text column, clamped to 32 bits; throws when the text is not one.
std::int32_t WholeNumber(std::string_view text);

}  // namespace Brisolo::Utils::LegacyJson
