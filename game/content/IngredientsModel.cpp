/*
 * Scans an ingredient's images for a sprite name, keeping unanswerable queries (absent) apart from
 * plain misses (empty text).
 */
#include "game/content/IngredientsModel.h"

namespace Brisolo::Models {

Text IngredientsModel::GetIngredientImageName(const Text& ingredientId, const Text& status) const {
    if (ingredientsImages.empty() || !ingredientId || !status) return std::nullopt;
    const IngredientsImages* found = nullptr;
    for (const IngredientsImages& image : ingredientsImages)
        if (image.ingredientID == ingredientId && image.ingredientStatus == status) found = &image;
    // A matching entry without a name still yields absent.
    return found ? found->name : Text{""};
}

}  // namespace Brisolo::Models
