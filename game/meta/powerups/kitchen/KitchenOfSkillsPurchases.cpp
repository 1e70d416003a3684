// The kitchen controller's purchases that only the earlier kitchen screens use.
#include <cstdlib>

#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsView.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"
#include "game/meta/powerups/storage/StorageView.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

// Null when there is no player manager or its player data is not there; callers treat that as
// having no money.
const Managers::PlayerData* Wallet() {
    const auto* player = Managers::PlayerManager::GetInstance();
    return player && player->playerData ? &*player->playerData : nullptr;
}

}  // namespace

// The amount is both the price and the yield, one gem per secret ingredient: 5 takes 5 gems and
// adds 5 to materialQtt. A missing manager or record leads to the gem offer just as a short
// balance does, and nothing is charged.
void KitchenOfSkillsViewController::BuyMaterial(std::int32_t amount) {
    auto* player = Managers::PlayerManager::GetInstance();
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!HasSufficientHC(amount) || !player || !player->powerUpPlayerData || !economy) {
        OpenGemOffer(amount);
        return;
    }
    economy->RemoveHC(amount);
    player->powerUpPlayerData->materialQtt += amount;
    InitializeMaterialBar();
}

void KitchenOfSkillsViewController::Save() {
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

// The price is looked up by the number of slots already unlocked, so it changes as that number
// does. It is 0 when the player record or the power-up manager is missing.
std::int32_t KitchenOfSkillsViewController::GetMaterialSlotUnlockCost() const {
    const auto* player = Managers::PlayerManager::GetInstance();
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    if (!player || !player->powerUpPlayerData || !powerUps) return 0;
    return powerUps->GetMaterialLimitUnlockCost(player->powerUpPlayerData->currentUnlockedSlotsAmount);
}

bool KitchenOfSkillsViewController::HasSufficientFoundsForIncreaseMaterialLimit() const {
    return HasSufficientHC(GetMaterialSlotUnlockCost());
}

// The absolute difference between price and balance, so it is a shortfall only while
// HasSufficientFoundsForIncreaseMaterialLimit is false. A price of 30 against 12 gems gives 18,
// but against 50 gems it gives 20. A missing wallet counts as 0 gems.
std::int32_t KitchenOfSkillsViewController::GetRemainingCurrencyAmountForUnlockMaterialSlot() const {
    const auto* wallet = Wallet();
    return std::abs(GetMaterialSlotUnlockCost() - (wallet ? wallet->hcAmount : 0));
}

void KitchenOfSkillsViewController::BuyMaterialSlot() {
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!economy || !view || !view->storageView || !HasSufficientFoundsForIncreaseMaterialLimit()) return;
    // The step is the next storage slot, so the capacity keeps counting secret ingredients.
    economy->RemoveHC(GetMaterialSlotUnlockCost());
    // Follows the charge because the price depends on the current slot count, which has to be read
    // before a slot is added.
    view->storageView->EnableNewSlot();
}

// Charges without looking at the balance, so the caller has to ask HasSufficientFoundsToUnlockOven
// first. Both treat any currency other than HC as SC.
void KitchenOfSkillsViewController::BuyOvenSlot(const PowerUpOvenUnlockPrice& unlockPrice) {
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!economy) return;
    if (unlockPrice.currency == Currency::HC)
        economy->RemoveHC(unlockPrice.price);
    else
        economy->RemoveSC(unlockPrice.price);
}

bool KitchenOfSkillsViewController::HasSufficientFoundsToUnlockOven(
    const PowerUpOvenUnlockPrice& unlockPrice) const {
    const auto* wallet = Wallet();
    if (!wallet) return false;
    return unlockPrice.currency == Currency::HC ? wallet->hcAmount >= unlockPrice.price
                                                : wallet->scAmount >= unlockPrice.price;
}

// Holding exactly the required amount is enough; a missing player record counts as not enough.
bool KitchenOfSkillsViewController::HasSufficientMaterialToCook(std::int32_t materialReq) const {
    const auto* player = Managers::PlayerManager::GetInstance();
    return player && player->powerUpPlayerData && player->powerUpPlayerData->materialQtt >= materialReq;
}

// Only takes the gems: the balance check and the speeding up of the cook are left to the caller.
void KitchenOfSkillsViewController::BuyCookAcceleration(std::int32_t price) {
    if (auto* economy = Managers::PlayerEconomyManager::GetInstance()) economy->RemoveHC(price);
}

// Without a wallet the answer is false even for an amount of 0.
bool KitchenOfSkillsViewController::HasSufficientHC(std::int32_t amount) const {
    const auto* wallet = Wallet();
    return wallet && wallet->hcAmount >= amount;
}

}  // namespace Brisolo::UI
