/*
 * Turns an open request into a set of cards, then handles the payments and the choice that come
 * back from them. OnOpen takes the request first, because the row it names tells which power-ups
 * are already selected, and those get no card. The card map is emptied together with the view's
 * cards, so it holds only cards of the current opening. A choice is applied in the callback passed
 * along with the close request.
 */
#include "game/meta/powerups/selection/PowerUpSelectionViewController.h"

#include <algorithm>

#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/selection/PowerUpSelectionView.h"
#include "game/meta/powerups/slots/PowerUpSelectionRequest.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(PowerUpSelectionViewController) {}

void PowerUpSelectionViewController::OnAwake() {
    view = gameObject().GetComponent<PowerUpSelectionView>();
}

void PowerUpSelectionViewController::OnOpen() {
    TakeRequest();
    if (view) view->ClearPowerUpBoxes();
    powerUpSelectionBoxes.clear();
    // Without a row nothing counts as selected, so the unlock level alone decides which cards
    // appear.
    selectedPowerUps = row ? row->GetSelectedPowerUps() : std::vector<std::string>{};
    CreatePowerUpSelectionBoxes();
}

void PowerUpSelectionViewController::TakeRequest() {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. A parameter
    // of neither type leaves both the row and the slot index as they were.
    if (const auto* request = std::any_cast<PowerUpSelectionRequest>(&parameter)) {
        row = request->row;
        slotIndex = request->slotIndex;
    } else if (const auto* index = std::any_cast<std::int32_t>(&parameter)) {
        slotIndex = *index;
    }
}

void PowerUpSelectionViewController::CreatePowerUpSelectionBoxes() {
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    const auto* player = Managers::PlayerManager::GetInstance();
    // A missing player or missing player data counts as 0 stars.
    const std::int32_t stars = player && player->playerData ? player->playerData->playerStars : 0;
    if (powerUps && view) {
        for (const PowerUpData& data : powerUps->GetPowerUpsData()) {
            // The level itself is enough: a power-up with unlock level 5 is skipped at 4 stars and
            // offered at 5.
            if (data.powerUpsUnlockPlayerLevel > stars) continue;
            if (std::find(selectedPowerUps.begin(), selectedPowerUps.end(), data.powerUpIconName) !=
                selectedPowerUps.end())
                continue;
            if (PowerUpSelectionBox* box = view->CreatePowerUpSelectionBox(data, *this))
                powerUpSelectionBoxes[data.powerUpIconName] = engine::Ref<PowerUpSelectionBox>(box);
        }
    }
    // The map is also empty when the power-up manager is missing, so the text shows in that case
    // too.
    if (view) view->ShowNoPowerUpsAvailableText(powerUpSelectionBoxes.empty());
}

bool PowerUpSelectionViewController::HasEnougHC(std::int32_t amount) const {
    const auto* player = Managers::PlayerManager::GetInstance();
    return player && player->playerData && player->playerData->hcAmount >= amount;
}

bool PowerUpSelectionViewController::PayWithHC(std::int32_t amount) {
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    // The balance is checked before anything is removed, so a false result leaves the gems
    // untouched. An exact balance is enough: 50 gems pay a price of 50.
    if (!economy || !HasEnougHC(amount)) return false;
    economy->RemoveHC(amount);
    return true;
}

void PowerUpSelectionViewController::UsePowerUp(const PowerUpData& data) {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    // The callback captures copies of the row and the data. The data belongs to a card of the
    // popup being closed, and the row field can be replaced by a later request.
    engine::Ref<PowerUpPreGameSlotRow> target = row;
    views->CloseViewController<PowerUpSelectionViewController>(true, [target, data] {
        PlayPowerUpSound(kSFXUsePowerUp);
        // The slot that stands for the chosen power-up shows it, whichever slot asked.
        if (const auto* powerUps = Managers::PowerUpManager::GetInstance(); powerUps && target) {
            // The position in this list doubles as the slot index: a match at position 2 updates
            // slot 2 of the row.
            const auto& definitions = powerUps->GetPowerUpsData();
            for (std::size_t i = 0; i < definitions.size(); ++i)
                if (definitions[i].powerUpIconName == data.powerUpIconName)
                    target->UpdatePowerUpSlot(static_cast<std::int32_t>(i), data);
        }
        // Equipping does not depend on the row, so it happens even when no slot could be updated.
        if (auto* player = Managers::PlayerManager::GetInstance())
            player->EquipSkill(static_cast<Managers::equipedSkill>(data.powerUpType));
    });
}

}  // namespace Brisolo::UI
