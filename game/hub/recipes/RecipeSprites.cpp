#include "game/hub/recipes/RecipeSprites.h"

#include <string>

#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI::RecipeSprites {
namespace {

const Managers::RestaurantManager* Restaurants() {
    return Managers::RestaurantManager::GetInstance();
}

// A newer request replaces the image's own pending one, so a placeholder arriving late never wins.
void Load(const Models::Text& atlas, const Models::Text& name, const engine::Ref<engine::Image>& image) {
    if (!image || !Models::NamesSomething(atlas) || !Models::NamesSomething(name)) return;
    image->preserveAspect = true;
    image->LoadSprite(*atlas + "[" + *name + "]");
}

// A station named by its type only (a dispenser making the recipe itself) shows its upgradable.
Models::Text StationPicture(const Managers::RecipeSteps& step) {
    if (Models::NamesSomething(step.upgradableImageName)) return step.upgradableImageName;
    const auto* restaurants = Restaurants();
    if (!restaurants || !restaurants->CurrentRestaurantData()) return std::nullopt;
    for (const Models::StationsModel& station : restaurants->CurrentRestaurantData()->stations)
        if (station.objectType == step.stationName && Models::NamesSomething(station.upgradable))
            return restaurants->PictureAtPlayerLevel(station.upgradable);
    return std::nullopt;
}

}  // namespace

Models::Text IngredientImageName(const Models::Text& ingredientId, const Models::Text& status) {
    const auto* restaurants = Restaurants();
    if (!restaurants) return std::nullopt;
    const auto item = restaurants->GetIngredientItem(ingredientId);
    if (!item) return std::nullopt;
    return item->ingredientsModel.GetIngredientImageName(ingredientId, status);
}

void LoadIngredient(const Models::Text& ingredientId, const Models::Text& status,
                    engine::Ref<engine::Image> image) {
    if (const auto* restaurants = Restaurants())
        Load(restaurants->RestaurantIngredientAtlasPath(), IngredientImageName(ingredientId, status), image);
}

// The recipe atlas holds dishes only, so a station shows its upgradable picture.
void LoadStation(const Managers::RecipeSteps& step, engine::Ref<engine::Image> image) {
    if (const auto* restaurants = Restaurants())
        Load(restaurants->RestaurantStationIngredientAtlasPath(), StationPicture(step), image);
}

}  // namespace Brisolo::UI::RecipeSprites
