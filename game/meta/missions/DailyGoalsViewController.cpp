/*
 * Fills the three mission boxes from the mission manager and renews the missions when their time
 * runs out. Opening binds each box to its mission, refreshes the box states and then decides on
 * the mystery box button. The recipe mission may have no dish yet; one is then requested, and the
 * answer fills the box and saves the game. Update works from the manager's reset time and the save
 * clock, and a renewal binds the boxes again.
 */
#include "game/meta/missions/DailyGoalsViewController.h"

#include "engine/core/Log.h"
#include "game/frame/save/SaveClock.h"
#include "game/meta/missions/DailyGoalsView.h"
#include "game/meta/missions/MissionDisplay.h"
#include "game/meta/missions/MissionManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

// Gives null for a slot the layout does not fill, so callers test the pointer instead of the
// list's size.
DailyMissionBox* Box(const DailyGoalsView& view, std::size_t index) {
    return index < view.boxes.size() ? view.boxes[index].Get() : nullptr;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(DailyGoalsViewController) {
    type.Method("Init", &DailyGoalsViewController::Init);
    type.Method("UpdateBoxesState", &DailyGoalsViewController::UpdateBoxesState);
}

void DailyGoalsViewController::OnAwake() {
    if (viewContent) view = viewContent->GetComponent<DailyGoalsView>();
}

void DailyGoalsViewController::OnOpen() {
    Init();
    UpdateBoxesState();
    auto* missions = Managers::MissionManager::GetInstance();
    if (const auto* list = missions ? missions->GetMissionsData() : nullptr)
        engine::Log::Info("Daily goals open: {} collected", MissionDisplay::MysteryBox(*list).text);
}

void DailyGoalsViewController::Update() {
    auto* missions = Managers::MissionManager::GetInstance();
    if (!missions || !view || !missions->HasEnoughLevel()) return;
    const engine::TimeSpan left = missions->ResetTime() - Managers::SaveClock().Now();
    // With the reset at 12:00:00, a clock at 11:59:58 shows two seconds left; at 12:00:00 the
    // difference is zero, which is no longer greater than zero, and the renewal below runs.
    if (left > engine::TimeSpan()) {
        remainingTime = left;
        view->UpdateGoalsCountDown(left);
        return;
    }
    missions->ResetDailyGoals();
    // The reset time has to move on in this same frame, or the next Update would find the time
    // still up and renew again.
    missions->UpdateMissionsResetTime();
    view->ResetCountDownBox();
    // Binds the boxes to the renewed missions, since they hold pointers to mission data and not
    // copies.
    InitBoxes();
}

void DailyGoalsViewController::Init() {
    // The boxes come first: their Init writes the mission states that CheckBigPrizeButton reads.
    InitBoxes();
    if (view) view->CheckBigPrizeButton();
}

void DailyGoalsViewController::InitBoxes() {
    auto* missions = Managers::MissionManager::GetInstance();
    if (!missions || !view) return;
    DailyMissionBox* recipeBox = Box(*view, 0);
    if (recipeBox) recipeBox->Init(missions->GetMissionData(Managers::MissionBoxType::Recipe));
    // Can be asked only after Init, because the box looks for the dish in the mission it was just
    // given.
    const bool hasDish = recipeBox && recipeBox->HasRecipeData();
    if (recipeBox && !hasDish) {
        restaurant = missions->GetRandomAvailableRestaurantId();
        // The answer may come later, so the callback tests its Ref. The dish's ingredientId is
        // what becomes the mission's recipeName.
        missions->GetRandomRecipeFromRestaurant(
            restaurant,
            [controller = engine::Ref<DailyGoalsViewController>(this)](const Managers::RandomDish& dish) {
                if (controller)
                    controller->UpdateRecipeBoxFields(dish.ingredientId, dish.pictureName, dish.atlasPath,
                                                      dish.restaurantId);
            });
    }
    if (DailyMissionBox* coins = Box(*view, 1))
        coins->Init(missions->GetMissionData(Managers::MissionBoxType::Coin));
    if (DailyMissionBox* clients = Box(*view, 2))
        clients->Init(missions->GetMissionData(Managers::MissionBoxType::Client));
    if (hasDish) {
        // Safe to dereference because hasDish implies both a box and its mission. These strings
        // belong to the mission itself, so UpdateRecipe assigns each one to itself, which
        // std::string allows.
        const Managers::MissionData& data = *recipeBox->GetMissionData();
        UpdateRecipeContentAndTexts(data.recipeName, data.recipeImageName, data.recipeAtlas, data.restaurant);
    }
}

void DailyGoalsViewController::UpdateBoxesState() {
    if (!view) return;
    for (const engine::Ref<DailyMissionBox>& box : view->boxes)
        if (box) box->UpdateState();
}

// Also sets the descriptions of all the boxes, not just the recipe one. When a dish has to be
// requested, those texts therefore wait for the answer.
void DailyGoalsViewController::UpdateRecipeContentAndTexts(const std::string& recipeName,
                                                           const std::string& imageName,
                                                           const std::string& atlas,
                                                           const std::string& restaurantId) {
    if (!view) return;
    if (DailyMissionBox* recipeBox = Box(*view, 0))
        recipeBox->UpdateRecipe(recipeName, imageName, atlas, restaurantId);
    for (const engine::Ref<DailyMissionBox>& box : view->boxes)
        if (box) box->SetDescriptionText();
}

void DailyGoalsViewController::UpdateRecipeBoxFields(const std::string& recipeName,
                                                     const std::string& imageName, const std::string& atlas,
                                                     const std::string& restaurantId) {
    UpdateRecipeContentAndTexts(recipeName, imageName, atlas, restaurantId);
    // Saved at once so that the drawn dish stays with the mission and later openings need not
    // request another.
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

void DailyGoalsViewController::CheckBigPrize() {
    if (view) view->CheckBigPrizeButton();
}

}  // namespace Brisolo::UI
