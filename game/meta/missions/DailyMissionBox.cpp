/*
 * Shows one daily mission and lets the player collect its reward. The box works directly on the
 * mission data it is given: its state is derived from the amounts and the collected flag, then
 * written back for the goals screen to read. Init binds the mission and refreshes the box, while
 * the recipe and description calls come separately, once a dish is known. Collecting updates the
 * mission first, then the goals screen, and ends with the reward and a save.
 */
#include "game/meta/missions/DailyMissionBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/missions/DailyGoalsViewController.h"
#include "game/meta/missions/MissionAssets.h"
#include "game/meta/missions/MissionDisplay.h"
#include "game/meta/missions/MissionManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(DailyMissionBox) {
    type.Method("GetMissionReward", &DailyMissionBox::GetMissionReward);
}

void DailyMissionBox::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("sliderTextAmount", sliderTextAmount);
    visitor.Field("slider", slider);
    visitor.Field("collectButton", collectButton);
    visitor.Field("restaurantImage", restaurantImage);
    visitor.Field("recipeImage", recipeImage);
    visitor.Field("darkBackgroundImage", darkBackgroundImage);
    visitor.Field("greenCheckImage", greenCheckImage);
}

void DailyMissionBox::Awake() {
    // Only the recipe mission shows a dish.
    engine::BindFieldsByName(*this, {"recipeImage"});
}

void DailyMissionBox::Start() {
    if (collectButton) collectButton->onClick.Subscribe(*this, [this] { GetMissionReward(); });
}

// Keeps the pointer without owning it, and later calls write through it, so the mission must stay
// valid until the next Init. Null unbinds the box and leaves its widgets as they were.
void DailyMissionBox::Init(Managers::MissionData* data) {
    missionData = data;
    if (!missionData) return;
    const auto* missions = Managers::MissionManager::GetInstance();
    // Once the mystery box has been taken the progress bar is no longer refreshed, though the
    // state still is.
    if (!missions || !missions->GetBigPrizeCollected())
        UpdateSliderBar(missionData->currentAmount, missionData->targetAmount);
    UpdateState();
}

void DailyMissionBox::UpdateSliderBar(int amount, int maximum) {
    if (!gameObject().activeInHierarchy()) return;
    if (slider) {
        slider->maxValue = static_cast<float>(maximum);
        // An amount of 7 with a target of 5 fills the bar at 5. The inner max keeps the upper
        // bound at 0 or more, because std::clamp is undefined when its upper bound is below its
        // lower one. The text below gets the amount unclamped.
        slider->SetValueWithoutNotify(static_cast<float>(std::clamp(amount, 0, std::max(0, maximum))));
    }
    if (sliderTextAmount) sliderTextAmount->SetText(MissionDisplay::ProgressText(amount, maximum));
}

// Derives the state from the mission: 3 of 5 is InProgress, 5 of 5 is Done, and 5 of 5 with the
// prize taken is Collected. The amounts are compared first, so a mission short of its target is
// InProgress whatever the collected flag says.
void DailyMissionBox::UpdateState() {
    if (!missionData) return;
    if (missionData->currentAmount < missionData->targetAmount) {
        UpdateState(Managers::MissionBoxState::InProgress);
    } else {
        UpdateState(missionData->prizeCollected ? Managers::MissionBoxState::Collected
                                                : Managers::MissionBoxState::Done);
    }
}

// Applies a state to the widgets and the mission together. The collect button shows in Done alone,
// and the dark background covers both Done and Collected.
void DailyMissionBox::UpdateState(Managers::MissionBoxState state) {
    if (!missionData) return;
    missionData->missionBoxState = state;
    const bool done = state == Managers::MissionBoxState::Done;
    const bool collected = state == Managers::MissionBoxState::Collected;
    Show(darkBackgroundImage, done || collected);
    Show(greenCheckImage, collected);
    if (collectButton) collectButton->gameObject().SetActive(done);
    // Keeps the flag in step with the state, so InProgress and Done clear it. Setting it
    // beforehand therefore lasts only if the derived state is Collected.
    missionData->prizeCollected = collected;
}

// Each case sets the locale key before the parameters that its text uses. The count is common to
// all the types and is set after the switch.
void DailyMissionBox::SetDescriptionText() {
    if (!missionData || !descriptionText) return;
    const std::string restaurantName = Managers::MissionAssets::RestaurantName(*missionData);
    switch (missionData->missionType) {
        case Managers::MissionBoxType::Recipe:
            descriptionText->UpdateText(dailyMissionRecipesDescriptionLocaleKey);
            descriptionText->ChangeParameter(recipe, missionData->recipeName);
            descriptionText->ChangeParameter(restaurant, restaurantName);
            break;
        case Managers::MissionBoxType::Client:
            descriptionText->UpdateText(dailyMissionClientsDescriptionLocaleKey);
            descriptionText->ChangeParameter(restaurant, restaurantName);
            break;
        case Managers::MissionBoxType::Coin:
            if (restaurantImage) restaurantImage->gameObject().SetActive(false);
            descriptionText->UpdateText(dailyMissionCoinsDescriptionLocaleKey);
            break;
    }
    descriptionText->ChangeParameter(count, std::to_string(missionData->targetAmount));
}

// The picture needs the atlas and image name and the description needs the recipe name, so a dish
// with one of them empty counts as missing and is requested again.
bool DailyMissionBox::HasRecipeData() const {
    return missionData && !missionData->recipeAtlas.empty() && !missionData->recipeImageName.empty() &&
           !missionData->recipeName.empty();
}

// Writes the dish into the shared mission, not just into the widgets; saving is left to the
// caller.
void DailyMissionBox::UpdateRecipe(const std::string& recipeName, const std::string& imageName,
                                   const std::string& atlas, const std::string& restaurantId) {
    if (!missionData) return;
    missionData->recipeName = recipeName;
    missionData->recipeImageName = imageName;
    missionData->recipeAtlas = atlas;
    missionData->restaurant = restaurantId;
    UpdateRecipeImage();
}

void DailyMissionBox::UpdateRecipeImage() {
    if (!missionData || !recipeImage) return;
    const engine::Result<std::string> address = Managers::MissionAssets::DishPictureAddress(*missionData);
    // Without an address the image keeps the sprite it already had.
    if (!address) return;
    recipeImage->preserveAspect = true;
    recipeImage->LoadSprite(address.Value());
}

// The collected flag turns a second tap into a no-op, so the reward is not paid twice.
void DailyMissionBox::GetMissionReward() {
    if (!missionData || missionData->prizeCollected) return;
    SoundHook::Play("kSFXButtonIn");
    missionData->prizeCollected = true;
    // Turns the flag just set into the Collected state. It has to precede CheckBigPrize, which
    // reads that state: on the third mission this is what brings up the mystery box button.
    UpdateState();
    engine::Log::Info("Daily mission {} collected", static_cast<int>(missionData->missionType));
    if (auto* views = ViewManager::GetInstance())
        if (auto* goals = views->GetViewController<DailyGoalsViewController>()) goals->CheckBigPrize();
    if (auto* missions = Managers::MissionManager::GetInstance()) missions->CollectMissionReward();
    // Saves last, so that the collected flag and the reward go into the same save.
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

}  // namespace Brisolo::UI
