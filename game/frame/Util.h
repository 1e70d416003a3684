#pragma once
// Small shared helpers of the game.
#include "engine/device/Screen.h"
#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"

namespace Brisolo {

class Util {
public:
    // "dish", "beverage" and "topping" (exactly, case-sensitive); anything else, absent included, is a dish.
    static Models::IngredientType GetIngredientType(const Models::Text& recipeType);

    // A tablet: a diagonal above 6.5 inches and a long side less than twice the short one (whole-number
    // ratio below 2). A screen whose short side is 0 is no tablet. Without a screen service the
    // engine's default screen is asked.
    static bool IsTablet();
    static bool IsTablet(const engine::Screen& screen);
    // sqrt((width / dpi)^2 + (height / dpi)^2); infinite for a density of 0.
    static double DeviceDiagonalSizeInInches();
    static double DeviceDiagonalSizeInInches(const engine::Screen& screen);
};

}  // namespace Brisolo
