/*
 * Fills the recipe card and turns its buttons into a level start or a plain close. UpdateRecipe
 * binds the widgets if needed, rebuilds the steps strip, and uses ignoreTutorial to choose between
 * the level buttons and the close button. Confirm and skip both end in StartLevelLater, which
 * queues the start animation and the level start and then closes the card. Those two steps are
 * invoked by name, so the strings must keep matching the registered methods.
 */
#include "game/hub/recipes/NewRecipeView.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/hub/recipes/NewRecipeViewController.h"
#include "game/hub/recipes/RecipeSprites.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(NewRecipeView) {
    type.Method("StartTutorialButton", &NewRecipeView::StartTutorialButton);
    type.Method("SkipTutorial", &NewRecipeView::SkipTutorial);
    type.Method("PlayStartAnimation", &NewRecipeView::PlayStartAnimation);
    type.Method("StartGamePlayManager", &NewRecipeView::StartGamePlayManager);
    type.Method("CloseView", &NewRecipeView::CloseView);
}

// In CoffeeShop's season 0, level index 3 gives false and level index 4 gives true; in season 1
// the button shows from level index 0.
bool ShowsSkipButton(const std::string& restaurantNameKey, int seasonIndex, int levelIndex) {
    return !(restaurantNameKey == "CoffeeShopLocaleKey" && seasonIndex == 0 && levelIndex <= 3);
}

namespace {

// Uses x and y alone, since an anchored position is two-dimensional. An object without a
// RectTransform stays where it is.
void Place(engine::SceneObject* object, engine::Vec3 position) {
    if (!object) return;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({position.x, position.y});
}

}  // namespace

void NewRecipeView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("recipeNameText", recipeNameText);
    visitor.Field("recipeStepTutorialTemplate", recipeStepTutorialTemplate);
    visitor.Field("recipeHolder", recipeHolder);
    visitor.Field("finalRecipeImage", finalRecipeImage);
    visitor.Field("confirmButton", confirmButton);
    visitor.Field("skipTutorialButton", skipTutorialButton);
    visitor.Field("buttonsContainer", buttonsContainer);
    visitor.Field("newRecipeImage", newRecipeImage);
    visitor.Field("closeButton", closeButton);
    visitor.Field("skipTutorialButtonPosition", skipTutorialButtonPosition);
    visitor.Field("confirmButtonRightPosition", confirmButtonRightPosition);
    visitor.Field("confirmButtonLeftPosition", confirmButtonLeftPosition);
}

void NewRecipeView::Awake() {
    Bind();
}

// Runs from Awake or from the first UpdateRecipe, whichever comes first; bound_ turns later calls
// into no-ops.
void NewRecipeView::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this, {"finalRecipeImage"});
    // The template serves as a pattern to copy, so it is hidden, and UpdateRecipeSteps switches
    // each copy on.
    if (recipeStepTutorialTemplate) recipeStepTutorialTemplate->GetSceneObject()->SetActive(false);
}

void NewRecipeView::Start() {
    WireButton(*this, confirmButton, [this] { StartTutorialButton(); });
    WireButton(*this, skipTutorialButton, [this] { SkipTutorial(); });
    // closeButton is held as a scene object, which lets UpdateRecipe switch it on and off
    // directly; its Button has to be fetched here for wiring.
    if (closeButton)
        if (auto* button = closeButton->GetComponent<engine::Button>()) {
            engine::Ref<engine::Button> close(button);
            WireButton(*this, close, [this] { CloseView(); });
        }
    if (recipeHolder)
        if (auto* row = recipeHolder->GetComponent<engine::HorizontalLayoutGroup>()) row->padding = {};
}

// The card outlives the restaurant it first opened in, so the skip button follows each level it
// opens for rather than the first.
void NewRecipeView::PlaceLevelButtons() {
    const bool skip = HasSkipButton();
    if (skipTutorialButton) {
        skipTutorialButton->GetSceneObject()->SetActive(skip);
        if (skip) Place(skipTutorialButton->GetSceneObject(), skipTutorialButtonPosition);
    }
    // With the default positions, confirm sits at x 233 beside skip at x -224, and moves to x 0
    // when it stands alone.
    if (confirmButton)
        Place(confirmButton->GetSceneObject(), skip ? confirmButtonRightPosition : confirmButtonLeftPosition);
}

// Without a restaurant manager the name is empty and both indices are 0, for which ShowsSkipButton
// answers true.
bool NewRecipeView::HasSkipButton() const {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    const std::string name = restaurants ? restaurants->GetRestaurantNameKey().value_or("") : "";
    const int level = restaurants ? restaurants->CurrentLevel() : 0;
    const int season = restaurants ? restaurants->CurrentSeason() : 0;
    engine::Log::Info("testing skip button.");
    engine::Log::Info("restaurant name = {} level: {} season: {}", name, level, season);
    return ShowsSkipButton(name, season, level);
}

void NewRecipeView::UpdateRecipe(const Models::RecipesModel& recipe, bool ignoreTutorial) {
    // The card may be filled before Awake has run, and the widgets used below must be bound by
    // then.
    Bind();
    activeRecipesModel = recipe;
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    // Without a manager or a recipe id the stack is empty, so the strip is still built but gets no
    // steps.
    UpdateRecipeSteps(recipe.recipeName.value_or(""), restaurants && recipe.id
                                                          ? restaurants->GetRecipeStep(recipe.id)
                                                          : Managers::RecipeStepStack{});
    // The book's card skips the placement because the buttons' container is switched off just
    // below.
    if (!ignoreTutorial) PlaceLevelButtons();
    if (buttonsContainer) buttonsContainer->SetActive(!ignoreTutorial);
    if (newRecipeImage) newRecipeImage->SetActive(!ignoreTutorial);
    if (closeButton) closeButton->SetActive(ignoreTutorial);
}

void NewRecipeView::UpdateRecipeSteps(const std::string& nameKey, const Managers::RecipeStepStack& steps) {
    LocalizationSystem::LocalizationExtension::SetLocalizedText(recipeNameText.Get(), nameKey);
    // The old strip goes at once, before a new one is made, so two never share the holder.
    // Resetting the reference matters for the early returns below, which would otherwise leave it
    // naming a destroyed object.
    if (currentRecipePanelComponent) engine::DestroyImmediate(currentRecipePanelComponent->GetSceneObject());
    currentRecipePanelComponent.Reset();
    if (!recipeStepTutorialTemplate || !recipeHolder) {
        engine::Log::Error("NewRecipeView: the steps strip or its holder is missing");
        return;
    }
    RecipePanelComponent* strip = engine::Instantiate(*recipeStepTutorialTemplate, recipeHolder.Get());
    if (!strip) return;
    strip->GetSceneObject()->SetActive(true);
    currentRecipePanelComponent.Reset(strip);
    strip->Init(nameKey, steps, false, bool(finalRecipeImage));
    // The bottom of the stack is the finished recipe.
    if (!finalRecipeImage || steps.empty()) return;
    engine::Log::Info("<color=purple> Final plate found. </color>");
    RecipeSprites::LoadIngredient(steps.front().ingredientName, steps.front().ingredientStatus,
                                  finalRecipeImage);
}

void NewRecipeView::StartTutorialButton() {
    StartLevelLater();
}

// The skip is passed on before the level start is queued, so the tutorial manager knows of it by
// the time StartGamePlayManager calls StartTutorial. Without a level manager it receives an empty
// recipe.
void NewRecipeView::SkipTutorial() {
    auto* level = Gameplay::GameplayManager::GetInstance();
    if (auto* tutorial = Gameplay::TutorialManager::GetInstance())
        tutorial->SkipTutorial(level ? level->HasTutorialInThisLevel() : Models::RecipesModel{});
    StartLevelLater();
}

// The delayed calls belong to the card's object, so they still run after the card has closed.
void NewRecipeView::StartLevelLater() {
    // Both delays count from the same press: the animation comes at 2 and the level at 5, which
    // leaves 3 between them.
    Invoke("PlayStartAnimation", kStartAnimationDelay);
    Invoke("StartGamePlayManager", kStartLevelDelay);
    CloseView();
}

void NewRecipeView::PlayStartAnimation() {
    if (auto* level = Gameplay::GameplayManager::GetInstance()) level->PlayStartAnimation();
}

// Reached after confirm and after skip alike. A missing tutorial manager does not hold the level
// back, since the start panel is closed either way.
void NewRecipeView::StartGamePlayManager() {
    auto* level = Gameplay::GameplayManager::GetInstance();
    if (!level) return;
    if (auto* tutorial = Gameplay::TutorialManager::GetInstance())
        tutorial->StartTutorial(level->HasTutorialInThisLevel(), true);
    level->CloseStartPanel();
}

// Queues nothing itself, so the close button on a card opened from the book leaves without
// starting a level.
void NewRecipeView::CloseView() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<NewRecipeViewController>(true);
}

}  // namespace Brisolo::UI
