/*
 * Draws one cell from the current restaurant's record and passes a tap on to the level start
 * screen. Init stores the season and level, clears the widgets and lets Apply show what
 * LevelCellLookOf decides; a mode switch repeats only the clearing and showing. A tap closes the
 * selector first and opens the start screen from the close callback.
 */
#include "game/progression/map/LevelItemElement.h"

#include <any>

#include "game/frame/views/ViewController.h"
#include "game/frame/views/ViewManager.h"
#include "game/frame/views/ViewType.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/map/LevelCellLook.h"
#include "game/progression/map/MapWidgets.h"

namespace Brisolo::UI {

using MapWidgets::OnClick;
using MapWidgets::Show;

namespace {

// Null until both managers exist and the profile is loaded; Apply then works with a default
// record.
const Managers::RestaurantSaveData* CurrentRecord() {
    auto* restaurants = Managers::RestaurantManager::GetInstance();
    auto* player = Managers::PlayerManager::GetInstance();
    if (!restaurants || !player || !player->IsProfileLoaded()) return nullptr;
    return player->GetRestaurantSaveData(restaurants->CurrentRestaurantId());
}

// A season out of range has 0 levels. Apply relies on this in the first season, where it asks for
// season -1.
std::int32_t LevelsOfSeason(std::int32_t season) {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants || season < 0) return 0;
    const auto& seasons = restaurants->GetSeasonData();
    return season < static_cast<std::int32_t>(seasons.size())
               ? static_cast<std::int32_t>(seasons[static_cast<std::size_t>(season)].levels.size())
               : 0;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(LevelItemElement) {
    type.Method("SelectButton", &LevelItemElement::SelectButton);
}

void LevelItemElement::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("textNumber", textNumber);
    v.Field("button", button);
    // The field names count from 1 and the arrays from 0, so "star1" fills stars[0].
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        v.Field("star" + n, stars[i]);
        v.Field("starOverlay" + n, starOverlays[i]);
        v.Field("hardstar" + n, hardstars[i]);
        v.Field("hardstarOverlay" + n, hardstarOverlays[i]);
    }
    v.Field("completed", completed);
    v.Field("allClienteServed", allClienteServed);
    v.Field("allClienteServedIcon", allClienteServedIcon);
    v.Field("blocked", blocked);
    v.Field("current", current);
}

void LevelItemElement::Start() {
    OnClick(*this, button, [this] { SelectButton(); });
}

void LevelItemElement::Init(std::int32_t season, const std::string& /*key*/, std::int32_t level,
                            bool normalMode) {
    if (textNumber)
        textNumber->SetText(std::to_string(Managers::LevelCellNumber(season, level, LevelsOfSeason(season))));
    // Stored before the refresh below, because Apply reads the season and level from these
    // members.
    seasonNumber = season;
    levelNumber = level;
    Init(normalMode);
}

void LevelItemElement::Init(bool normalMode) {
    isNormalMode = normalMode;
    // The star sets of both modes are cleared, since Apply only touches the set of the chosen mode
    // and the other would stay visible after a switch.
    for (std::size_t i = 0; i < 3; ++i) {
        Show(stars[i], false);
        Show(starOverlays[i], false);
        Show(hardstars[i], false);
        Show(hardstarOverlays[i], false);
    }
    Show(allClienteServedIcon, false);
    Show(allClienteServed, false);
    Show(completed, false);
    Show(blocked, false);
    Apply(normalMode);
}

void LevelItemElement::Apply(bool normalMode) {
    const Managers::RestaurantSaveData* record = CurrentRecord();
    // Stands in when there is no record, so the cell is still drawn instead of dereferencing null.
    const Managers::RestaurantSaveData none;
    const Managers::LevelCellLook look = Managers::LevelCellLookOf(
        record ? *record : none, seasonNumber, levelNumber, LevelsOfSeason(seasonNumber - 1));
    // Set by a refresh and never cleared by a later one: the records stay while the selector is open.
    if (look.current) Show(current, true);
    if (look.blocked) {
        Show(blocked, true);
        isLevelBlocked = true;
        if (textNumber) textNumber->gameObject().SetActive(false);
        return;
    }
    // The number comes back only together with the star frames, that is, for a completed level.
    if (textNumber && look.frames) textNumber->gameObject().SetActive(true);
    Show(completed, look.completed);
    Show(allClienteServed, look.allServed);
    Show(allClienteServedIcon, look.allServedIcon);
    // The mode selects only which widgets are used; the look itself is worked out without it.
    const auto& shownStars = normalMode ? stars : hardstars;
    const auto& frames = normalMode ? starOverlays : hardstarOverlays;
    for (std::size_t i = 0; i < 3; ++i) {
        // All three frames appear for a completed level, while the stars follow the mask: a
        // two-star result shows three frames with stars 1 and 2 filled.
        if (look.frames) Show(frames[i], true);
        Show(shownStars[i], look.stars[i]);
    }
}

void LevelItemElement::SelectButton() {
    if (isLevelBlocked) return;
    ViewManager* views = ViewManager::GetInstance();
    ViewController* selector = views ? views->GetViewController(ViewType(kLevelSelectorView)) : nullptr;
    // With no selector to close, the start screen opens right away.
    if (!selector) {
        OnLevelSelectoViewClose();
        return;
    }
    // The choice travels by value: the rows may be gone by the time the close has ended.
    selector->CloseView(true, [choice = Choice()] { OpenPlayLevel(choice); });
}

void LevelItemElement::OnLevelSelectoViewClose() {
    OpenPlayLevel(Choice());
}

// Static, so the close callback can run it without the cell. The parameter is stored as a
// LevelChoice, and a receiver has to cast the std::any to exactly that type.
void LevelItemElement::OpenPlayLevel(const LevelChoice& choice) {
    if (ViewManager* views = ViewManager::GetInstance())
        views->OpenViewController(ViewType(kPlayLevelView), std::any(choice));
}

}  // namespace Brisolo::UI
