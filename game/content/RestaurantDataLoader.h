#pragma once
// Turns the JSON of a content file into a restaurant's content record.
#include <memory>
#include <string_view>

#include "engine/storage/JsonRecord.h"
#include "game/content/RestaurantData.h"

namespace Brisolo::Models {

// `source` names the record in the logged error (the file or the restaurant id).
engine::Result<std::shared_ptr<RestaurantData>> LoadRestaurantData(
    const engine::Json& json, std::string_view source = "restaurant content record");

}  // namespace Brisolo::Models
