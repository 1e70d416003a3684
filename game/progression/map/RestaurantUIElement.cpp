/*
 * Draws the badge over a map building from the player's save and the restaurant's configuration.
 * Awake takes the id from the enclosing building, and UpdateLevelUI uses it to look up the
 * records, then shows either a padlock, a check mark or the star panel. The choice of badge and
 * the star count come from helper functions, so this code only switches scene objects on and off.
 */
#include "game/progression/map/RestaurantUIElement.h"

#include "game/progression/PlayerManager.h"
#include "game/progression/map/MapEntries.h"
#include "game/progression/map/MapWidgets.h"
#include "game/progression/map/RestaurantMapItem.h"
#include "game/progression/map/UnlockRequirements.h"

namespace Brisolo::UI {

using MapWidgets::OnClick;
using MapWidgets::Show;

ENGINE_REGISTER_COMPONENT(RestaurantUIElement) {}

void RestaurantUIElement::VisitFields(engine::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("levelText", levelText);
    v.Field("prestigeObjects", prestigeObjects);
    v.Field("lockButton", lockButton);
    v.Field("checkObject", checkObject);
    v.Field("prestigePanel", prestigePanel);
    v.Field("maxPrestigeImage", maxPrestigeImage);
    v.Field("inPrgoressPrestigeImage", inPrgoressPrestigeImage);
    v.Field("actionButton", actionButton);
}

// The id has to be set before the building's Start reaches UpdateLevelUI through ResetData,
// because an empty id makes that call return without drawing.
void RestaurantUIElement::Awake() {
    if (const auto* building = gameObject().GetComponentInParent<RestaurantMapItem>())
        restaurantId = building->restaurantId;
}

// Each early return leaves the display exactly as it was, so a call made before the profile loads
// has to be repeated later.
void RestaurantUIElement::UpdateLevelUI(int prestigePoints) {
    if (restaurantId.empty()) return;
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return;
    const RestaurantMap entry = Managers::RestaurantMapEntry(restaurantId);
    Managers::RestaurantSaveData* own = player->GetRestaurantSaveData(restaurantId);
    // A prerequisite the configuration does not know is read as an empty record, never created.
    if (!own) return;
    const Managers::RestaurantSaveData previous = Managers::PreviousRestaurantRecord(*player, entry);
    const Managers::BuildingBadge badge = Managers::BuildingBadgeOf(entry, *own, previous);
    // Hiding the panel leaves the individual star objects untouched; they are set again the next
    // time the badge is Stars.
    if (badge != Managers::BuildingBadge::Stars) {
        Show(prestigePanel, false);
        Show(lockButton, badge == Managers::BuildingBadge::Padlock);
        Show(checkObject, badge == Managers::BuildingBadge::Check);
        return;
    }
    Show(lockButton, false);
    Show(checkObject, false);
    Show(prestigePanel, true);
    const Managers::PrestigeStars stars = Managers::PrestigeStarsOf(own->prestigeLevel, prestigePoints,
                                                                    static_cast<int>(prestigeObjects.size()));
    // With shown at 2, the objects at index 0 and 1 are on and the rest are off, so the order of
    // prestigeObjects decides which stars light first.
    for (std::size_t i = 0; i < prestigeObjects.size(); ++i)
        Show(prestigeObjects[i], static_cast<int>(i) < stars.shown);
    Show(maxPrestigeImage, stars.maxPrestige);
    Show(inPrgoressPrestigeImage, !stars.maxPrestige);
}

// An empty action is accepted and makes the click do nothing.
void RestaurantUIElement::AddActionToButton(std::function<void()> action) {
    if (!actionButton) return;
    OnClick(*this, actionButton, [done = std::move(action)] {
        if (done) done();
    });
}

void RestaurantUIElement::UpdateLevelText(const std::string& text) {
    if (levelText) levelText->SetText(text);
}

}  // namespace Brisolo::UI
