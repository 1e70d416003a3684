/*
 * Builds the level selector's season rows and switches the screen between normal and hard mode.
 * Init is the entry point: it replaces the rows, finds out whether hard mode is open, then forces
 * the normal tab. Both tabs go through ShowMode, which records the mode and redraws the header,
 * background and hard button from it. The rows, the current mode and the hard-mode flag are shared
 * by these steps, so the flag must be settled before a tab is drawn. The remaining methods close
 * this view or open others through the ViewManager.
 */
#include "game/progression/map/LevelSelectorView.h"

#include <any>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/map/LevelCellLook.h"
#include "game/progression/map/MapEntries.h"
#include "game/progression/map/MapHooks.h"
#include "game/progression/map/MapWidgets.h"
#include "game/progression/map/SeasonLevelItemElement.h"

namespace Brisolo::UI {

using MapWidgets::OnClick;
using MapWidgets::Show;

namespace {

// Gives an empty id when there is no restaurant manager, so callers need no null check of their
// own.
std::string CurrentRestaurantId() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    return restaurants ? restaurants->CurrentRestaurantId() : std::string{};
}

ViewController* Selector() {
    ViewManager* views = ViewManager::GetInstance();
    return views ? views->GetViewController(ViewType(LevelSelectorView::kLevelSelectorView)) : nullptr;
}

}  // namespace

// GoToNormalMode is bound to the wrapper that passes force = false, so pressing the normal tab
// while it is already showing changes nothing.
ENGINE_REGISTER_COMPONENT(LevelSelectorView) {
    type.Method("GoToNormalMode", &LevelSelectorView::GoToNormalModeTab);
    type.Method("GoToHardMode", &LevelSelectorView::GoToHardMode);
    type.Method("OpenDailyBonusView", &LevelSelectorView::OpenDailyBonusView);
    type.Method("CloseLevelSelectorView", &LevelSelectorView::CloseLevelSelectorView);
    type.Method("BackToPreGameView", &LevelSelectorView::BackToPreGameView);
}

// The mode flags, trigger names and row list are not visited, so they start from the defaults in
// the class.
void LevelSelectorView::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("seasonLevelTemplate", seasonLevelTemplate);
    v.Field("content", content);
    v.Field("closeButton", closeButton);
    v.Field("backButton", backButton);
    v.Field("upgradeButton", upgradeButton);
    v.Field("normalModeButton", normalModeButton);
    v.Field("hardModeButton", hardModeButton);
    v.Field("starText", starText);
    v.Field("starHeaderImageNormal", starHeaderImageNormal);
    v.Field("starHeaderImageHard", starHeaderImageHard);
    v.Field("backImage", backImage);
    v.Field("backImageNormal", backImageNormal);
    v.Field("backImageHard", backImageHard);
    v.Field("rowHeight", rowHeight);
}

// The two mode tabs get no handler here; they are reached through the methods registered by name
// above.
void LevelSelectorView::Start() {
    OnClick(*this, closeButton, [this] { CloseLevelSelectorView(); });
    OnClick(*this, upgradeButton, [this] { OpenUpgradeView(); });
    OnClick(*this, backButton, [this] { BackToPreGameView(); });
}

// Order matters: old rows go before new ones are added, and OpenHardMode runs before
// GoToNormalMode, which reads its result for the hard tab. The last call is forced because
// isNormalMode is already true on a first visit and would otherwise end it early.
void LevelSelectorView::Init(const std::vector<Models::SeasonModel>& seasons) {
    Clear();
    CreateSeasonObjects(seasons);
    const std::string id = UpdateHearderText(true);
    OpenHardMode(seasons, id);
    GoToNormalMode(true);
}

void LevelSelectorView::Clear() {
    // A reference may no longer point to a live row, so each is tested before its whole scene
    // object is destroyed, not just the component.
    for (const engine::Ref<SeasonLevelItemElement>& row : seasonLevelRows)
        if (row) engine::Destroy(&row->gameObject());
    seasonLevelRows.clear();
}

void LevelSelectorView::CreateSeasonObjects(const std::vector<Models::SeasonModel>& seasons) {
    // Without a template or a parent no rows are made, and the rest of Init still runs.
    if (!seasonLevelTemplate || !content) return;
    for (std::size_t s = 0; s < seasons.size(); ++s) {
        SeasonLevelItemElement* row = engine::Instantiate(*seasonLevelTemplate, &content->gameObject());
        if (!row) continue;
        row->gameObject().SetActive(true);
        // The row gets its zero-based season index, the season key (empty when there is none) and
        // the number of levels.
        row->Init(static_cast<std::int32_t>(s), seasons[s].key.value_or(""),
                  static_cast<std::int32_t>(seasons[s].levels.size()));
        seasonLevelRows.emplace_back(row);
    }
    // Only the height changes, and it comes from the season count: 3 seasons at the default row
    // height of 800 give 2400.
    content->SetSizeDelta({content->sizeDelta().x, static_cast<float>(seasons.size()) * rowHeight});
}

// Writes "won / possible" for the given mode and returns the restaurant id it used, which Init
// passes on to OpenHardMode. Without a loaded profile the won count is 0.
std::string LevelSelectorView::UpdateHearderText(bool normalMode) {
    const std::string id = CurrentRestaurantId();
    const auto* player = Managers::PlayerManager::GetInstance();
    const int won =
        player && player->IsProfileLoaded() ? player->GetRestaurantStarsNumber(id, normalMode) : 0;
    const RestaurantMap entry = Managers::RestaurantMapEntry(id);
    // Three stars per level: 2 seasons of 40 levels give 240. The first factor is widened so the
    // product is computed in 64 bits.
    const std::int64_t possible = std::int64_t{entry.seasons} * entry.levelsPerSeason * 3;
    if (starText) starText->SetText(std::to_string(won) + " / " + std::to_string(possible));
    return id;
}

void LevelSelectorView::OpenHardMode(const std::vector<Models::SeasonModel>& seasons,
                                     const std::string& restaurantId) {
    // Reset first, so a result from the previously shown restaurant cannot survive an early
    // return.
    hardModeOpenned = false;
    auto* player = Managers::PlayerManager::GetInstance();
    // The empty check also protects the front() call below.
    if (seasons.empty() || !player || !player->IsProfileLoaded()) return;
    const Managers::RestaurantSaveData* record = player->GetRestaurantSaveData(restaurantId);
    hardModeOpenned =
        record && Managers::HardModeOpen(*record, static_cast<std::int32_t>(seasons.front().levels.size()));
}

void LevelSelectorView::TriggerTab(const engine::Ref<engine::Button>& tab, const std::string& trigger) {
    if (!tab) return;
    if (auto* animator = tab->gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(trigger);
}

// The mode is stored before anything is drawn. This does not touch the rows or the tab animations;
// the callers do that.
void LevelSelectorView::ShowMode(bool normalMode) {
    isNormalMode = normalMode;
    UpdateHearderText(normalMode);
    Show(starHeaderImageNormal, normalMode);
    Show(starHeaderImageHard, !normalMode);
    if (backImage) backImage->LoadSprite(normalMode ? backImageNormal : backImageHard);
    // A locked hard tab reads as such rather than doing nothing when pressed.
    if (hardModeButton) hardModeButton->interactable = hardModeOpenned;
}

// With force the early return is skipped, and so is the row refresh, since Init has just built the
// rows. A tab press takes the other path and refreshes them.
void LevelSelectorView::GoToNormalMode(bool force) {
    if (isNormalMode && !force) return;
    ShowMode(true);
    TriggerTab(normalModeButton, onTrigger);
    // A closed hard tab gets the "Off" trigger, an open but unchosen one "Unselected".
    TriggerTab(hardModeButton, hardModeOpenned ? unselectedTrigger : offTrigger);
    if (!force) UpdateLevelsMode();
}

// Ignored when hard mode is already showing or still closed, so the call is harmless even if it
// does not come from the button.
void LevelSelectorView::GoToHardMode() {
    if (!isNormalMode || !hardModeOpenned) return;
    ShowMode(false);
    TriggerTab(normalModeButton, unselectedTrigger);
    TriggerTab(hardModeButton, onTrigger);
    UpdateLevelsMode();
}

void LevelSelectorView::UpdateLevelsMode() {
    for (const engine::Ref<SeasonLevelItemElement>& row : seasonLevelRows)
        if (row) row->UpdateLevelsMode(isNormalMode);
}

void LevelSelectorView::CloseLevelSelectorView() {
    if (ViewController* selector = Selector()) selector->CloseView(true);
}

void LevelSelectorView::BackToPreGameView() {
    ViewController* selector = Selector();
    if (!selector) return;
    // The id is read now and copied into the callback, which therefore needs nothing from this
    // view once it has closed. It travels as a std::string, the exact type PreGameViewController
    // looks for in its parameter.
    selector->CloseView(true, [id = CurrentRestaurantId()] {
        if (ViewManager* views = ViewManager::GetInstance())
            views->OpenViewController(ViewType(kPreGameView), std::any(id));
    });
}

void LevelSelectorView::OpenUpgradeView() {
    if (ViewManager* views = ViewManager::GetInstance()) views->PopViewController(ViewType(kUpgradeShopView));
}

void LevelSelectorView::OpenDailyBonusView() {
    if (const auto& open = Managers::MapHooks::Get().openDailyBonus) open();
}

}  // namespace Brisolo::UI
