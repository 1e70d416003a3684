/*
 * Shows one restaurant's overview and passes its button presses on. The controller fills it
 * through UpdateData and SetPercentages; UpdateData also fixes which save record is read and
 * whether the offer countdown runs. Update then refreshes the countdown each frame from that
 * record. The play button goes back to the controller through the OnOpen callback, while closing
 * is done here and leads to the daily bonus.
 */
#include "game/progression/map/PreGameView.h"

#include "game/frame/save/SaveClock.h"
#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/map/MapHooks.h"
#include "game/progression/map/MapWidgets.h"
#include "game/progression/map/RestaurantProgress.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PreGameView) {
    type.Method("OpenLevelSelector", &PreGameView::OpenLevelSelector);
    type.Method("Close", &PreGameView::Close);
    type.Method("OpenRecipePanel", &PreGameView::OpenRecipePanel);
}

void PreGameView::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("playLevelButton", playLevelButton);
    v.Field("closeButton", closeButton);
    v.Field("restaurantName", restaurantName);
    v.Field("starPercentText", starPercentText);
    v.Field("upgradePercentText", upgradePercentText);
    v.Field("recipesPercentText", recipesPercentText);
    v.Field("barFill", barFill);
    v.Field("nextOfferPanel", nextOfferPanel);
    v.Field("nextOfferTimeText", nextOfferTimeText);
}

void PreGameView::Start() {
    MapWidgets::OnClick(*this, playLevelButton, [this] { OpenLevelSelector(); });
    MapWidgets::OnClick(*this, closeButton, [this] { Close(); });
}

// Null until UpdateData has named a restaurant and the profile is loaded. The empty-id test comes
// before the lookup, which would otherwise create a record for no restaurant.
Managers::RestaurantSaveData* PreGameView::SaveData() const {
    auto* player = Managers::PlayerManager::GetInstance();
    if (saveDataRestaurant.empty() || !player || !player->IsProfileLoaded()) return nullptr;
    return player->GetRestaurantSaveData(saveDataRestaurant);
}

void PreGameView::UpdateData(const std::string& restaurantNamekey, std::function<void()> onOpen) {
    // An empty callback leaves the earlier one in place.
    if (onOpen) OnOpen = std::move(onOpen);
    if (restaurantName)
        LocalizationSystem::LocalizationExtension::SetLocalizedText(restaurantName.Get(), restaurantNamekey);
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    // Stored rather than asked for each frame, so the countdown stays with the restaurant this
    // view was filled for.
    saveDataRestaurant = restaurants ? restaurants->CurrentRestaurantId() : std::string{};
    CheckKitchenOfSkillsAvaiability();
}

// Without the hook, or when it answers none, the panel stays hidden. The limit is inclusive: with
// a lowest level of 7, a level 7 player sees the panel and a level 6 player does not.
void PreGameView::CheckKitchenOfSkillsAvaiability() {
    const auto* player = Managers::PlayerManager::GetInstance();
    const auto& lowest = Managers::MapHooks::Get().lowestPowerUpLevel;
    const std::optional<int> level = lowest ? lowest() : std::nullopt;
    showOfferPanel =
        player && player->IsProfileLoaded() && level && player->playerData->playerLevel >= *level;
    if (nextOfferPanel) nextOfferPanel->SetActive(showOfferPanel);
}

// The flag is tested first, so a view without the offer does no lookups per frame.
void PreGameView::Update() {
    if (!showOfferPanel) return;
    Managers::RestaurantSaveData* record = SaveData();
    if (!record) return;
    // Needs no null check: SaveData returned a record, which it does only with a player and a
    // loaded profile.
    auto* player = Managers::PlayerManager::GetInstance();
    // Null when the profile holds no power-up data; otherwise a pointer to the profile's own
    // stock, not a copy.
    Managers::PowerUpPlayerData* stock = player->powerUpPlayerData ? &*player->powerUpPlayerData : nullptr;
    const engine::DateTime end = record->GetOfferTime(stock);
    if (nextOfferTimeText)
        nextOfferTimeText->SetText(Managers::CountdownText(end - Managers::SaveClock().Now()));
}

// The name is blanked even when no callback is set. The callback comes from PreGameViewController,
// which closes the overview and opens the level selector.
void PreGameView::OpenLevelSelector() {
    if (restaurantName) restaurantName->SetText("");
    if (OnOpen) OnOpen();
}

void PreGameView::Close() {
    ViewManager* views = ViewManager::GetInstance();
    ViewController* overview = views ? views->GetViewController(ViewType(kPreGameView)) : nullptr;
    if (!overview) return;
    // The callback runs later and the view may be gone by then, so it holds a checked reference
    // instead of a bare pointer. The daily bonus waits for the close to finish.
    engine::Ref<PreGameView> self(this);
    overview->CloseView(true, [self] {
        if (PreGameView* view = self.Get()) view->OpenDailyBonusView();
    });
}

void PreGameView::OpenDailyBonusView() {
    if (const auto& open = Managers::MapHooks::Get().openDailyBonus) open();
}

void PreGameView::ClearText() {
    if (restaurantName) restaurantName->SetText("");
}

// The three texts arrive ready to show, percent sign included; the bar takes its number as given.
void PreGameView::SetPercentages(const std::string& stars, const std::string& upgrade,
                                 const std::string& recipe, float totalProgression) {
    if (starPercentText) starPercentText->SetText(stars);
    if (upgradePercentText) upgradePercentText->SetText(upgrade);
    if (recipesPercentText) recipesPercentText->SetText(recipe);
    if (barFill) barFill->fillAmount = totalProgression;
}

void PreGameView::OpenRecipePanel() {
    if (ViewManager* views = ViewManager::GetInstance()) views->PopViewController(ViewType(kRecipeOfferView));
}

}  // namespace Brisolo::UI
