#include "game/content/RestaurantDataLoader.h"

#include "game/content/RecordLoad.h"

namespace Brisolo::Models {

engine::Result<std::shared_ptr<RestaurantData>> LoadRestaurantData(const engine::Json& json,
                                                                   std::string_view source) {
    return LoadRecord<RestaurantData>(json, source);
}

}  // namespace Brisolo::Models
