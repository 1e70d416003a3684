#pragma once
// An item in play: on a station, in a storage or on a tray. Whenever it changes hands the new holder
// keeps a clone, so no two holders ever share one item.
#include <cstdint>
#include <memory>

#include "game/content/ContentText.h"
#include "game/content/IngredientsModel.h"
#include "game/content/UpgradableLevelInfo.h"

namespace Brisolo::Models {

struct IngredientItem {
    IngredientsModel ingredientsModel;
    UpgradableLevelInfo upgradableLevel;  // taken when the item is made
    Text ingredientStatus;
    bool itemOverProcessed = false;  // burnt
    std::int32_t processCount = 0;

    std::shared_ptr<IngredientItem> Clone() const { return std::make_shared<IngredientItem>(*this); }
};

}  // namespace Brisolo::Models
