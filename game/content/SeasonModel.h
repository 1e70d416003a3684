#pragma once
// One season: its title key, its levels in play order and its customer flow.
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"
#include "game/content/SeasonLevel.h"
#include "game/content/SeassonCustomerParameter.h"

namespace Brisolo::Models {

struct SeasonModel {
    Text key;  // localization key of the season's title
    std::vector<SeasonLevel> levels;
    SeassonCustomerParameter seassonCustomerParameter;
};
ENGINE_JSON_RECORD(SeasonModel, key, levels, seassonCustomerParameter)

}  // namespace Brisolo::Models
