/*
 * Controls the restaurant overview. Opening stores the restaurant id from the parameter and asks
 * for its data; the load event then fills the view with the name and the percents. That event can
 * arrive before or after the opening animation starts, and filledThisOpening_ records which, so a
 * fresh name is not wiped. Closing gives the map back its hub display and touch.
 */
#include "game/progression/map/PreGameViewController.h"

#include <any>

#include "game/frame/NotificationManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/map/MapEntries.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/PreGameView.h"
#include "game/progression/map/RestaurantProgress.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PreGameViewController) {
    type.Method("OpenLevelSelector", &PreGameViewController::OpenLevelSelector);
}

// Looks in the view content first, then on this object, and keeps what it finds. It can still
// return null, so callers check.
PreGameView* PreGameViewController::View() {
    if (!view && viewContent) view = viewContent->GetComponent<PreGameView>();
    if (!view) view = gameObject().GetComponent<PreGameView>();
    return view.Get();
}

void PreGameViewController::OnStart() {
    View();
    // The subscription is to the restaurant manager's shared event, so loads started elsewhere,
    // such as by the map, also reach OnLoadData.
    Managers::RestaurantManager::onLoadRestaurantDataDelegate().Subscribe(
        *this, [this](bool loaded) { OnLoadData(loaded); });
}

void PreGameViewController::OnOpen() {
    // Must come before the load request: if the data arrives inside that call, OnLoadData sets the
    // flag, and a later reset would lose it.
    filledThisOpening_ = false;
    // The pointer form of any_cast gives null for an empty or different parameter instead of
    // throwing. In that case the previous id stays and nothing is loaded.
    if (const auto* id = std::any_cast<std::string>(&parameter)) {
        restaurantId = *id;
        if (auto* restaurants = Managers::RestaurantManager::GetInstance())
            restaurants->LoadRestaurantData(restaurantId);
    }
    if (Managers::MapManager* map = Managers::MapManager::GetInstance()) map->ToggleVisibility(false);
}

void PreGameViewController::OnLoadData(bool loaded) {
    // Before its first opening the overview stands for no restaurant: asking the profile for one with
    // an empty id would put an empty record in the save.
    if (!loaded || restaurantId.empty()) return;
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    PreGameView* screen = View();
    if (!restaurants || !screen) return;
    screen->UpdateData(restaurants->GetRestaurantNameKey().value_or(""), [this] { OpenLevelSelector(); });
    GetPercentages();
    filledThisOpening_ = true;
}

void PreGameViewController::OpenLevelSelector() {
    // The view is looked up before closing starts, and the selector opens from the close callback,
    // so the two screens follow one another.
    CloseView(true, [content = engine::Ref<PreGameView>(View())] {
        if (ViewManager* views = ViewManager::GetInstance())
            views->OpenViewController(ViewType(kLevelSelectorView), std::any(content));
    });
}

// Returns before writing anything if a part is missing, which leaves the old texts in place.
void PreGameViewController::GetPercentages() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    auto* player = Managers::PlayerManager::GetInstance();
    PreGameView* screen = View();
    if (!restaurants || !restaurants->CurrentRestaurantData() || !player || !player->IsProfileLoaded() ||
        !screen)
        return;
    // Counts the levels in the loaded content: seasons of 40, 40 and 30 give 110.
    std::int64_t levels = 0;
    for (const Models::SeasonModel& season : restaurants->GetSeasonData())
        levels += static_cast<std::int64_t>(season.levels.size());
    const Managers::RestaurantSaveData* record = player->GetRestaurantSaveData(restaurantId);
    // A missing record is replaced by an empty one, so progress is still computed. The star count
    // is taken for normal mode.
    const Managers::RestaurantProgress progress = Managers::ProgressOf(
        Managers::RestaurantMapEntry(restaurantId), player->GetRestaurantStarsNumber(restaurantId, true),
        restaurants->GetUpgradablesData(), levels, record ? *record : Managers::RestaurantSaveData{});
    screen->SetPercentages(std::to_string(progress.stars) + "%", std::to_string(progress.upgrades) + "%",
                           std::to_string(progress.served) + "%", progress.Bar());
}

// Undoes the hiding done in OnOpen. It also runs when the overview closes on the way to the level
// selector, and the notification goes out then too.
void PreGameViewController::OnClose() {
    if (Managers::MapManager* map = Managers::MapManager::GetInstance()) {
        map->ToggleVisibility(true);
        map->DisableTouch(false);
    }
    if (auto* bus = Managers::NotificationManager::GetInstance())
        bus->Notify(NotificationEvents::GameEvents, NotificationEventsValue::RestaurantUnlockScreenClosed);
}

void PreGameViewController::OnStartOpenAnimation() {
    // The previous restaurant's name goes; the one this opening has already filled in stays.
    if (filledThisOpening_) return;
    if (PreGameView* screen = View()) screen->ClearText();
}

}  // namespace Brisolo::UI
