#pragma once
// The optional goals of one level, named by the level number the player sees (counted from 1
// across seasons). A shared record.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Models {

struct LevelObjectives {
    std::int32_t level = 0;
    bool noTrash = false;       // lost when food is thrown away
    bool noBurnedFood = false;  // lost when food burns
    bool noBadHumor = false;    // lost when a customer turns angry
    bool greateService = false;
    std::int32_t greatServideClientsWithMaxHumorCount =
        0;  // with greateService: customers served at top mood
};
ENGINE_JSON_RECORD(LevelObjectives, level, noTrash, noBurnedFood, noBadHumor, greateService,
                   greatServideClientsWithMaxHumorCount)

}  // namespace Brisolo::Models
