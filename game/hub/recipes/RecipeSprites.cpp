#include "game/hub/recipes/RecipeSprites.h"

#include <memory>
#include <utility>

#include "game/gameplay/level/GameplayManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI::RecipeSprites {
namespace {

Gameplay::GameplayManager::SpriteCallback Into(engine::Ref<engine::Image> image) {
    return [image = std::move(image)](std::shared_ptr<const engine::Sprite> sprite) {
        if (!image || !sprite) return;
        image->SetSprite(std::move(sprite));
        image->preserveAspect = true;
    };
}

}  // namespace

Models::Text IngredientImageName(const Models::Text& ingredientId, const Models::Text& status) {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants) return std::nullopt;
    const auto item = restaurants->GetIngredientItem(ingredientId);
    if (!item) return std::nullopt;
    return item->ingredientsModel.GetIngredientImageName(ingredientId, status);
}

void LoadIngredient(const Models::Text& ingredientId, const Models::Text& status,
                    engine::Ref<engine::Image> image) {
    auto* level = Gameplay::GameplayManager::GetInstance();
    const Models::Text name = IngredientImageName(ingredientId, status);
    if (!level || !Models::NamesSomething(name)) return;
    level->GetIngredientSprite(name, Into(std::move(image)));
}

// The recipe atlas holds dishes only, so a station shows its upgradable picture.
void LoadStation(const Managers::RecipeSteps& step, engine::Ref<engine::Image> image) {
    auto* level = Gameplay::GameplayManager::GetInstance();
    if (!level || !Models::NamesSomething(step.upgradableImageName)) return;
    level->GetIngredientStationSprite(step.upgradableImageName, Into(std::move(image)));
}

}  // namespace Brisolo::UI::RecipeSprites
