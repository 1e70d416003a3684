/*
 * Runs the unlock popup from opening to purchase. OnOpen copies the map entry passed as the
 * screen's parameter into restaurantData and has the view draw it against the previous
 * restaurant's record. Unlock closes the popup first, and the close callback leads to UnlockNow,
 * which reads that same restaurantData and a fresh record before asking the player manager to
 * unlock.
 */
#include "game/progression/map/UnlockRestaurantViewController.h"

#include "engine/core/Log.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/map/MapEntries.h"
#include "game/progression/map/UnlockRequirements.h"
#include "game/progression/map/UnlockRestaurantView.h"

namespace {

// Without a localization manager the text is empty, so the popup can still be drawn.
std::string Localized(const std::string& key) {
    const auto* texts = Brisolo::LocalizationSystem::LocalizationManager::GetInstance();
    return texts ? texts->GetTextByKey(key) : std::string{};
}

// The search resumes after the inserted value, so a value that contains the placeholder is not
// expanded again. The placeholder must not be empty, because an empty one matches at every
// position and the loop would not end.
void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(UnlockRestaurantViewController) {
    type.Method("Unlock", &UnlockRestaurantViewController::Unlock);
    type.Method("CloseView", &UnlockRestaurantViewController::CloseView);
}

void UnlockRestaurantViewController::OnStart() {
    if (viewContent) unlockRestaurantView = viewContent->GetComponent<UnlockRestaurantView>();
}

std::string UnlockRestaurantViewController::LevelsText(const Brisolo::RestaurantMap& entry) {
    std::string text = Localized(kLevelsText);
    ReplaceAll(text, "%{levels}", std::to_string(entry.stagesFinishedToUnlock));
    ReplaceAll(
        text, "%{restaurant}",
        Localized(Brisolo::Managers::RestaurantMapEntry(entry.restaurantToUnlock).restaurantNamelocalekey));
    return text;
}

// Prestige is stored from 0 but shown from 1: a prestigeToUnlock of 0 reads as 1, and 2 reads as
// 3.
std::string UnlockRestaurantViewController::PrestigeText(const Brisolo::RestaurantMap& entry) {
    std::string text = Localized(kPrestigeText);
    ReplaceAll(text, "%{prestige}", std::to_string(entry.prestigeToUnlock + 1));
    return text;
}

void UnlockRestaurantViewController::OnOpen() {
    // The pointer form of any_cast gives null for an empty or differently typed parameter instead
    // of throwing, and the popup is then left as it was.
    const auto* entry = std::any_cast<Brisolo::RestaurantMap>(&parameter);
    if (!entry) return;
    restaurantData = *entry;
    auto* player = Brisolo::Managers::PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return;
    const Brisolo::Managers::RestaurantSaveData previous =
        Brisolo::Managers::PreviousRestaurantRecord(*player, restaurantData);
    // Looks the view up again in case OnStart has not found it yet.
    if (!unlockRestaurantView && viewContent)
        unlockRestaurantView = viewContent->GetComponent<UnlockRestaurantView>();
    if (!unlockRestaurantView) return;
    unlockRestaurantView->Init(restaurantData.restaurantId, Localized(restaurantData.restaurantNamelocalekey),
                               Localized(restaurantData.restaurantDescriptionlocalekey),
                               LevelsText(restaurantData), PrestigeText(restaurantData),
                               Brisolo::Managers::LevelsRequirementMet(restaurantData, previous),
                               Brisolo::Managers::PrestigeRequirementMet(restaurantData, previous));
}

void UnlockRestaurantViewController::Unlock() {
    // The callback holds a Ref rather than a bare this, and tests it when it runs, so nothing is
    // unlocked if the screen is gone by then. The base class is named because this class's own
    // CloseView hides the overload that takes a callback.
    engine::Ref<UnlockRestaurantViewController> self(this);
    ViewController::CloseView(true, [self] {
        if (UnlockRestaurantViewController* screen = self.Get()) screen->UnlockNow();
    });
}

void UnlockRestaurantViewController::UnlockNow() {
    auto* player = Brisolo::Managers::PlayerManager::GetInstance();
    if (!player || !player->IsProfileLoaded()) return;
    const Brisolo::Managers::RestaurantSaveData previous =
        Brisolo::Managers::PreviousRestaurantRecord(*player, restaurantData);
    // The button is live only when both are met, but the profile may have changed since it was drawn.
    if (!Brisolo::Managers::CanUnlock(restaurantData, previous)) {
        engine::Log::Warning("Restaurant \"{}\" no longer meets its requirements; not unlocked",
                             restaurantData.restaurantId);
        return;
    }
    // An entry without unlock info passes 0 for both prices.
    const auto& prices = restaurantData.restaurantUnlockInfo;
    player->UnlockRestaurant(restaurantData.restaurantId, prices ? prices->hcPrice : 0,
                             prices ? prices->scPrice : 0, true, false);
}

void UnlockRestaurantViewController::CloseView() {
    ViewController::CloseView(true);
}
