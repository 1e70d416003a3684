#pragma once
// The customer flow of every level of one season.
#include <cstdint>

#include "engine/storage/JsonRecord.h"

namespace Brisolo::Models {

struct SeassonCustomerParameter {
    std::int32_t customerSpawnMinDelay = 0;  // seconds between two arriving customers, lower bound
    std::int32_t customerSpawnMaxDelay = 0;
    std::int32_t customerSpawnFirstDelay = 0;  // seconds before the first customer
    double customerItemDeliverBonusPercentage = 0;
    std::int32_t customerChairLoopDelay = 0;  // authoring data
};
ENGINE_JSON_RECORD(SeassonCustomerParameter, customerSpawnMinDelay, customerSpawnMaxDelay,
                   customerSpawnFirstDelay, customerItemDeliverBonusPercentage, customerChairLoopDelay)

}  // namespace Brisolo::Models
