#pragma once
// Coins a level must earn for one, two and three stars; the first tier is also needed to win.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Models {

struct StarsTier {
    std::int32_t firstTier = 0;
    std::int32_t secondTier = 0;
    std::int32_t thirdTier = 0;
};
ENGINE_JSON_RECORD(StarsTier, firstTier, secondTier, thirdTier)

}  // namespace Brisolo::Models
