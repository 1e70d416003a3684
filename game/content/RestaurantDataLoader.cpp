/*
 * Reads the record through the shared authored-record reader, then moves it into a shared pointer;
 * a failed read passes its error on and yields no record.
 */
#include "game/content/RestaurantDataLoader.h"

#include "game/frame/config/AuthoredRecord.h"

namespace Brisolo::Models {

engine::Result<std::shared_ptr<RestaurantData>> LoadRestaurantData(const engine::Json& json,
                                                                   std::string_view source) {
    using Loaded = engine::Result<std::shared_ptr<RestaurantData>>;
    auto record = ReadAuthoredRecord<RestaurantData>(json, source);
    if (!record) return Loaded::Failure(record.Error());
    return Loaded::Success(std::make_shared<RestaurantData>(std::move(record).Value()));
}

}  // namespace Brisolo::Models
