#pragma once
// One ingredient in one state. Several records may share an ingredient id with different statuses;
// the (id, status) pair names one of them.
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"
#include "game/content/IngredientsImages.h"

namespace Brisolo::Models {

struct IngredientsModel {
    Text ingredientId;
    Text ingredientType;    // "dish", "beverage" or "topping"; the game reads ingredientTypeEnum
    Text ingredientName;    // authoring name
    Text upgradableId;      // its level gives the item's price, experience and plate
    Text tutorialTabIcon;   // authoring data
    Text ingredientStatus;  // an item made from this record starts in this status
    Text imageSheet;        // authoring data
    Text sheetInfot;        // authoring data
    IngredientType ingredientTypeEnum = IngredientType::Dish;
    std::vector<IngredientsImages> ingredientsImages;

    // Empty texts count as present: only the empty record of a miss is not valid.
    bool IsValid() const { return ingredientId.has_value() && ingredientStatus.has_value(); }

    // The sprite name of (ingredientId, status) among this record's images: the last matching entry,
    // "" when none matches, absent when the record has no images or an argument is absent.
    Text GetIngredientImageName(const Text& ingredientId, const Text& status) const;
};
ENGINE_JSON_RECORD(IngredientsModel, ingredientId, ingredientType, ingredientName, upgradableId,
                   tutorialTabIcon, ingredientStatus, imageSheet, sheetInfot, ingredientTypeEnum,
                   ingredientsImages)

}  // namespace Brisolo::Models
