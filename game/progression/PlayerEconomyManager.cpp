/*
 * Gives the game one place to read and change the player's coins, gems, energy and experience, and
 * to announce the changes. Each operation first gets the player manager through Player; without a
 * loaded profile a read answers 0 and a change does nothing, with an error logged. Changes are
 * handed to the player manager first and the events raised afterwards, so listeners that read back
 * see the new amounts. CheckCurrency and OpenCurrencyOfferViewController also lead the player on
 * to the shop or an offer.
 */
#include "game/progression/PlayerEconomyManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::Managers {
namespace {

// Held in the engine's statics rather than in the manager, so listeners can subscribe without an
// instance and stay subscribed when one goes away.
struct EconomyStatics {
    engine::Event<> economyChanged;
    engine::Event<int> coinsGained;
    engine::Event<bool> energyAdded;
};

EconomyStatics& Statics() {
    return engine::Engine::Current().GetStatics().Get<EconomyStatics>();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PlayerEconomyManager) {}

engine::Event<>& PlayerEconomyManager::onEconomyChangeDelegate() {
    return Statics().economyChanged;
}
engine::Event<int>& PlayerEconomyManager::onGainSCDelegate() {
    return Statics().coinsGained;
}
engine::Event<bool>& PlayerEconomyManager::onEnergyAdded() {
    return Statics().energyAdded;
}

// Both tests are needed: the player manager can exist before its profile is loaded, and the
// callers dereference playerData straight away. The operation name goes into the log to show which
// call came too early.
PlayerManager* PlayerEconomyManager::Player(const char* operation) {
    PlayerManager* player = PlayerManager::GetInstance();
    if (player && player->IsProfileLoaded()) return player;
    engine::Log::Error("PlayerEconomyManager.{}: no player profile", operation);
    return nullptr;
}

int PlayerEconomyManager::ScAmount() const {
    const PlayerManager* player = Player("ScAmount");
    return player ? player->playerData->scAmount : 0;
}

int PlayerEconomyManager::HcAmount() const {
    const PlayerManager* player = Player("HcAmount");
    return player ? player->playerData->hcAmount : 0;
}

int PlayerEconomyManager::EnergyAmount() const {
    const PlayerManager* player = Player("EnergyAmount");
    return player ? player->playerData->energyAmount : 0;
}

int PlayerEconomyManager::Level() const {
    const PlayerManager* player = Player("Level");
    return player ? player->playerData->playerLevel : 0;
}

// Raises two events in a fixed order: the general change first, then the gain with the amount
// asked for. RemoveSC raises just the first.
void PlayerEconomyManager::AddSC(int valueToAdd) {
    PlayerManager* player = Player("AddSC");
    if (!player) return;
    player->AddSC(valueToAdd);
    onEconomyChangeDelegate().Raise();
    onGainSCDelegate().Raise(valueToAdd);
}

void PlayerEconomyManager::RemoveSC(int valueToSubtr) {
    PlayerManager* player = Player("RemoveSC");
    if (!player) return;
    player->RemoveSC(valueToSubtr);
    onEconomyChangeDelegate().Raise();
}

void PlayerEconomyManager::AddHC(int valueToAdd) {
    PlayerManager* player = Player("AddHC");
    if (!player) return;
    player->AddHC(valueToAdd);
    onEconomyChangeDelegate().Raise();
}

void PlayerEconomyManager::RemoveHC(int valueToSubtr) {
    PlayerManager* player = Player("RemoveHC");
    if (!player) return;
    player->RemoveHC(valueToSubtr);
    onEconomyChangeDelegate().Raise();
}

// Takes both currencies before raising a single event, so listeners never see a price half paid.
void PlayerEconomyManager::RemoveCurrency(int softCurrency, int hardCurrency) {
    PlayerManager* player = Player("RemoveCurrency");
    if (!player) return;
    player->RemoveSC(softCurrency);
    player->RemoveHC(hardCurrency);
    onEconomyChangeDelegate().Raise();
}

// The flag has no effect on the amount; it is passed to the energy listeners to tell them whether
// to animate.
void PlayerEconomyManager::AddEnergy(int valueToAdd, bool playHudAnimationm) {
    PlayerManager* player = Player("AddEnergy");
    if (!player) return;
    player->AddEnergy(valueToAdd);
    onEconomyChangeDelegate().Raise();
    onEnergyAdded().Raise(playHudAnimationm);
}

void PlayerEconomyManager::RemoveEnergy(int valueToSubtr) {
    PlayerManager* player = Player("RemoveEnergy");
    // During free-energy time nothing is taken and no event is raised, so callers can charge for a
    // play without checking the window themselves.
    if (!player || player->HasEnergyFreeTime()) return;
    player->RemoveEnergy(valueToSubtr);
    onEconomyChangeDelegate().Raise();
}

void PlayerEconomyManager::AddXP(int valueToAdd) {
    PlayerManager* player = Player("AddXP");
    if (!player) return;
    player->AddXP(valueToAdd);
    onEconomyChangeDelegate().Raise();
}

// Raises the change event without changing anything, for displays that need to read the amounts
// again.
void PlayerEconomyManager::UpdateCurrency() {
    onEconomyChangeDelegate().Raise();
}

int PlayerEconomyManager::GetCurrentPlayerEnergy() const {
    const PlayerManager* player = Player("GetCurrentPlayerEnergy");
    // Capped at the maximum, unlike EnergyAmount: with 60 energy and a maximum of 50 this answers
    // 50 and EnergyAmount 60.
    return player ? std::min(player->playerData->energyAmount, player->EnergyMaximum()) : 0;
}

// More than a query: a false answer also brings up the shop, so it suits the moment of purchase
// rather than a display refresh. Both prices must be covered and an exact amount is enough: 120
// coins and 3 gems fail a price of 100 and 5. A missing profile takes the same path as a short
// wallet. Nothing is deducted here.
bool PlayerEconomyManager::CheckCurrency(int softCurrency, int hardCurrency) {
    const PlayerManager* player = Player("CheckCurrency");
    if (player && player->playerData->scAmount >= softCurrency &&
        player->playerData->hcAmount >= hardCurrency)
        return true;
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController(kShopViewController);
    else
        engine::Log::Error("No view manager to open the shop");
    return false;
}

bool PlayerEconomyManager::OpenCurrencyOfferViewController(CurrencyOfferRequest request) {
    ViewManager* views = ViewManager::GetInstance();
    // The popup is looked up before the request is moved away. On a false answer the request is
    // dropped and its callback is not called, so the caller must handle that case itself.
    if (!views || !views->GetViewController(kCurrencyOfferViewController)) {
        engine::Log::Error(
            "PlayerEconomyManager.OpenCurrencyOfferViewController: there is no currency-offer popup");
        return false;
    }
    // The request travels as std::any, so the receiver must cast it to exactly
    // CurrencyOfferRequest. True means the popup was asked to open; whether the pack was granted
    // comes later through the callback.
    views->PopViewController(kCurrencyOfferViewController, std::any(std::move(request)));
    return true;
}

}  // namespace Brisolo::Managers
