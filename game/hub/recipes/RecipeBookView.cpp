/*
 * Shows the recipe list page by page through one fixed set of slots. UpdateBoardContent filters
 * and sorts the recipes, cuts them into pages and shows the first; the paging methods move
 * currentPage and have InitPage refill the slots. recipes, pageNumbers and pageCount must be
 * replaced together, because InitPage uses the page entries as indices into the recipes.
 */
#include "game/hub/recipes/RecipeBookView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/hub/recipes/RecipeBookViewController.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(RecipeBookView) {
    type.Method("NextPage", &RecipeBookView::NextPage);
    type.Method("PreviousPage", &RecipeBookView::PreviousPage);
    type.Method("CloseView", &RecipeBookView::CloseView);
}

void RecipeBookView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
    visitor.Field("nextPageButton", nextPageButton);
    visitor.Field("previousPageButton", previousPageButton);
    visitor.Field("restaurantNameText", restaurantNameText);
    visitor.Field("pageText", pageText);
    visitor.Field("emptyText", emptyText);
}

void RecipeBookView::Awake() {
    Bind();
}

// The book may be filled before its object first wakes, so the widgets are found on first use.
void RecipeBookView::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this);
    // Slots already assigned are kept; otherwise they are collected from the children, and the
    // order found is the order in which a page fills them.
    if (cookBookItems.empty())
        for (CookBookItem* item : GetSceneObject()->GetComponentsInChildren<CookBookItem>(true))
            cookBookItems.emplace_back(item);
    // A shortfall is reported and the book carries on: InitPage also bounds its loop by the slots
    // found, so it cannot index past them.
    if (cookBookItems.size() < std::size_t(RecipeBookPages::kItemsPerPage))
        engine::BindingProblems::Report("RecipeBookView: fewer than eight recipe slots");
}

void RecipeBookView::Start() {
    WireButton(*this, closeButton, [this] { CloseView(); });
    WireButton(*this, nextPageButton, [this] { NextPage(); });
    WireButton(*this, previousPageButton, [this] { PreviousPage(); });
}

void RecipeBookView::UpdateBoardContent(const std::vector<Models::RecipesModel>& given) {
    Bind();
    if (const auto* restaurants = Managers::RestaurantManager::GetInstance())
        LocalizationSystem::LocalizationExtension::SetLocalizedText(
            restaurantNameText.Get(), restaurants->GetRestaurantNameKey().value_or(""));
    recipes = RecipeBookPages::BookRecipes(given);
    // Pages are counted from the filtered list: ten given recipes of which two are toppings make a
    // single page.
    pageNumbers = RecipeBookPages::Pages(std::int32_t(recipes.size()));
    pageCount = std::int32_t(pageNumbers.size());
    currentPage = 0;
    InitPage(0);
}

void RecipeBookView::InitPage(std::int32_t page) {
    Bind();
    // Clearing all slots first keeps a short last page from leaving recipes of the previous page
    // visible or clickable.
    for (const auto& item : cookBookItems) {
        if (!item) continue;
        item->ResetItem();
        item->GetSceneObject()->SetActive(false);
    }
    if (emptyText) emptyText->SetActive(pageNumbers.empty());
    // An empty book passes -1 so that its label reads "00/00" and not "01/00".
    const std::string label = RecipeBookPages::PageLabel(pageNumbers.empty() ? -1 : currentPage, pageCount);
    if (pageText) pageText->SetText(label);
    engine::Log::Debug("Recipe book page {}", label);
    // An empty book stops here, with its slots hidden and emptyText on.
    if (page < 0 || page >= pageCount) return;
    const PageNumber& shown = pageNumbers[std::size_t(page)];
    for (std::int32_t i = 0; i < shown.pageItensCount && std::size_t(i) < cookBookItems.size(); ++i) {
        CookBookItem* item = cookBookItems[std::size_t(i)].Get();
        if (!item) continue;
        // Init writes to widgets that the slot binds in its own Awake, so the slot is switched on
        // before it is filled.
        item->GetSceneObject()->SetActive(true);
        // On the third page of 17 recipes startIndex is 16, so slot 0 gets recipes[16] and the
        // other slots stay hidden.
        item->Init(recipes[std::size_t(shown.startIndex + i)]);
    }
}

void RecipeBookView::NextPage() {
    // currentPage has to change before InitPage runs, which takes the label from it and the
    // recipes from the argument.
    currentPage = RecipeBookPages::NextPage(currentPage, pageCount);
    InitPage(currentPage);
}

void RecipeBookView::PreviousPage() {
    currentPage = RecipeBookPages::PreviousPage(currentPage, pageCount);
    InitPage(currentPage);
}

// Each manager is tested separately, so a missing one does not stop the remaining steps.
void RecipeBookView::CloseView() {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(GameConstants::SFX_BUTTON_OUT);
    if (auto* level = Gameplay::GameplayManager::GetInstance()) level->ReturnFromPauseGame();
    engine::Log::Info("Recipe book closed: the level runs again");
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<RecipeBookViewController>(true);
}

}  // namespace Brisolo::UI
