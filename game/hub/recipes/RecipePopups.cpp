/*
 * Opens, closes and fills the small recipe popups, finding each one through ViewManager by the
 * type name of its controller. For missing ingredients the controller passes the owned and needed
 * amounts to the view beside it, which keeps them, writes its labels, and later works out the
 * purchase from the same two numbers. That purchase runs through the kitchen's controller, which
 * also does the saving.
 */
#include "game/hub/recipes/RecipePopups.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FieldBinding.h"
#include "game/audio/AudioManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GetMoreRecipesViewController) {
    type.Method("Close", &GetMoreRecipesViewController::Close);
}
ENGINE_REGISTER_COMPONENT(RemainingRecipesViewController) {}
ENGINE_REGISTER_COMPONENT(RemainingRecipesView) {
    type.Method("Buy", &RemainingRecipesView::Buy);
    type.Method("CloseView", &RemainingRecipesView::CloseView);
    type.Method("OpenView", &RemainingRecipesView::OpenView);
}
ENGINE_REGISTER_COMPONENT(EarnedRecipeMessageViewController) {}
ENGINE_REGISTER_COMPONENT(EarnedRecipeMessageView) {
    type.Method("OpenView", &EarnedRecipeMessageView::OpenView);
    type.Method("CloseView", &EarnedRecipeMessageView::CloseView);
}

void OpenPopupIfPresent(const char* controller) {
    ViewManager* views = ViewManager::GetInstance();
    // A missing manager and a missing controller end the same way: the error is logged and nothing
    // is opened.
    if (!views || !views->GetViewController(ViewType(controller))) {
        engine::Log::Error("Missing ViewController! Target ViewController object may be deactivated");
        return;
    }
    views->OpenViewController(ViewType(controller));
}

namespace {

// Closing needs no presence check of its own beyond the manager, and unlike opening it logs
// nothing when there is no manager.
void ClosePopup(const char* controller) {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController(ViewType(controller), true);
}

}  // namespace

// ---- more recipes

void GetMoreRecipesViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
}

void GetMoreRecipesViewController::OnStart() {
    engine::BindFieldsByName(*this);
    WireButton(*this, closeButton, [this] { Close(); });
}

void GetMoreRecipesViewController::Close() {
    CloseView(true);
}

// ---- missing secret ingredients

void RemainingRecipesViewController::Init(std::int32_t owned, std::int32_t cost) {
    // The view is looked up on the controller's own scene object, so both components must sit on
    // the same one; otherwise the amounts go nowhere.
    if (auto* view = GetSceneObject()->GetComponent<RemainingRecipesView>()) view->Init(owned, cost);
}

void RemainingRecipesView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
    visitor.Field("buyButton", buyButton);
    visitor.Field("materialAmountText", materialAmountText);
    visitor.Field("buyButtonText", buyButtonText);
}

void RemainingRecipesView::Awake() {
    engine::BindFieldsByName(*this);
    // The press sound belongs to this lambda and not to CloseView, since Buy also calls CloseView
    // after playing that sound itself and would otherwise play it twice.
    WireButton(*this, closeButton, [this] {
        PlayButtonInSound();
        CloseView();
    });
    WireButton(*this, buyButton, [this] { Buy(); });
}

std::string RemainingRecipesView::AmountText(std::int32_t owned, std::int32_t cost) {
    return std::to_string(owned) + "/" + std::to_string(cost);
}

// Keeps both amounts even when a label is missing, because Buy reads them later. With 3 owned and
// a cost of 5 the labels read "3/5" and "2", the second being the amount still to buy. Must run
// before Buy, as both amounts start at 0.
void RemainingRecipesView::Init(std::int32_t owned, std::int32_t cost) {
    currentMaterialAmount = owned;
    materialCost = cost;
    if (materialAmountText) materialAmountText->SetText(AmountText(owned, cost));
    if (buyButtonText) buyButtonText->SetText(std::to_string(cost - owned));
}

void RemainingRecipesView::Buy() {
    ViewManager* views = ViewManager::GetInstance();
    auto* kitchen = views ? views->GetViewController<KitchenOfSkillsViewController>() : nullptr;
    // The same gap the buy label shows: 3 owned against a cost of 5 gives abs(3 - 5) = 2.
    if (kitchen) kitchen->BuyMaterial(std::abs(currentMaterialAmount - materialCost));
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(kSFXShopBuy);
    PlayButtonInSound();
    CloseView();
    // Saving comes after the purchase so that the new amount is part of what is saved; the kitchen
    // pointer can be null and is tested again here.
    if (kitchen) kitchen->Save();
}

void RemainingRecipesView::CloseView() {
    ClosePopup("RemainingRecipesViewController");
}

void RemainingRecipesView::OpenView() {
    OpenPopupIfPresent("RemainingRecipesViewController");
}

// ---- earned recipe

void EarnedRecipeMessageView::OpenView() {
    OpenPopupIfPresent("EarnedRecipeMessageViewController");
}

void EarnedRecipeMessageView::CloseView() {
    ClosePopup("EarnedRecipeMessageViewController");
}

}  // namespace Brisolo::UI
