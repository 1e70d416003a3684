#pragma once
// The picture of one state of an ingredient, by sprite name in the restaurant's ingredient atlas.
#include "engine/storage/JsonRecord.h"
#include "game/content/ContentText.h"

namespace Brisolo::Models {

struct IngredientsImages {
    Text ingredientID;
    Text ingredientStatus;
    Text name;        // sprite name in restaurantIngredientSpritesAddress
    Text spriteName;  // authoring reference to the sprite asset; the game reads `name`
};
ENGINE_JSON_RECORD(IngredientsImages, ingredientID, ingredientStatus, name, spriteName)

}  // namespace Brisolo::Models
