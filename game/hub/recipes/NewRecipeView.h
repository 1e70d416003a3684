#pragma once
// The recipe card: a recipe's name and the strip of its steps. Before a level that introduces the
// recipe it starts the level through the recipe tutorial (confirm) or without it (skip; not offered in
// CoffeeShop's first four levels); opened from the recipe book it only closes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/RecipesModel.h"
#include "game/hub/recipes/RecipePanelComponent.h"
#include "game/progression/RecipeSteps.h"

namespace Brisolo::UI {

// False exactly in CoffeeShop's first four levels (indices from 0).
bool ShowsSkipButton(const std::string& restaurantNameKey, int seasonIndex, int levelIndex);

class NewRecipeView : public engine::Component {
    ENGINE_COMPONENT(NewRecipeView, engine::Component)
public:
    static constexpr float kStartAnimationDelay = 2;
    static constexpr float kStartLevelDelay = 5;

    engine::Ref<engine::Text> recipeNameText;
    engine::Ref<RecipePanelComponent> recipeStepTutorialTemplate;
    engine::Ref<engine::SceneObject> recipeHolder;
    engine::Ref<engine::Image> finalRecipeImage;  // optional
    engine::Ref<engine::Button> confirmButton;
    engine::Ref<engine::Button> skipTutorialButton;
    engine::Ref<engine::SceneObject> buttonsContainer;
    engine::Ref<engine::SceneObject> newRecipeImage;
    engine::Ref<engine::SceneObject> closeButton;
    Models::RecipesModel activeRecipesModel;
    engine::Vec3 skipTutorialButtonPosition{-224, -15, 0};
    engine::Vec3 confirmButtonRightPosition{233, -15, 0};
    engine::Vec3 confirmButtonLeftPosition{0, -15, 0};
    engine::Ref<RecipePanelComponent> currentRecipePanelComponent;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void UpdateRecipe(const Models::RecipesModel& recipe, bool ignoreTutorial);
    void UpdateRecipeSteps(const std::string& nameKey, const Managers::RecipeStepStack& steps);
    bool HasSkipButton() const;
    void StartTutorialButton();
    void SkipTutorial();
    void PlayStartAnimation();
    void StartGamePlayManager();
    void CloseView();

private:
    bool bound_ = false;
    void Bind();
    void StartLevelLater();
    void PlaceLevelButtons();
};

}  // namespace Brisolo::UI
