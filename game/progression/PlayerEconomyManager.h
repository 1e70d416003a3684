#pragma once
// The wallet that screens and gameplay use: each operation forwards to the player manager (which
// saves) and then tells every balance on screen through the static economy-changed event; adding
// coins also raises the coins-gained event with the amount. The currency check opens the shop when
// the player is short.
#include "engine/core/Event.h"
#include "game/frame/SingletonInstance.h"
#include "game/progression/CurrencyOfferRequest.h"
#include "game/progression/records/GachaPrizeSavedInfo.h"

namespace Brisolo::Managers {

class PlayerManager;

class PlayerEconomyManager : public SingletonInstance<PlayerEconomyManager> {
    ENGINE_COMPONENT(PlayerEconomyManager, engine::Component)
public:
    static constexpr const char* kShopViewController = "ItemShopViewController";
    static constexpr const char* kCurrencyOfferViewController = "CurrencyOfferViewController";

    // Some balance changed.
    static engine::Event<>& onEconomyChangeDelegate();
    // Coins were just added (the amount).
    static engine::Event<int>& onGainSCDelegate();
    // Energy was just added (whether the hub display animates it).
    static engine::Event<bool>& onEnergyAdded();

    // The prize-machine prize being revealed.
    GachaPrizeSavedInfo currentPrizeInfo;

    int ScAmount() const;
    int HcAmount() const;
    int EnergyAmount() const;
    int Level() const;

    void AddSC(int valueToAdd);
    void RemoveSC(int valueToSubtr);
    void AddHC(int valueToAdd);
    void RemoveHC(int valueToSubtr);
    // Coins then gems (two saves), one event.
    void RemoveCurrency(int softCurrency, int hardCurrency);
    // Capped at the maximum; asks the hub display for its energy animation.
    void AddEnergy(int valueToAdd, bool playHudAnimationm);
    // Nothing during a free-energy window.
    void RemoveEnergy(int valueToSubtr);
    void AddXP(int valueToAdd);
    // The economy-changed event alone, after changes made directly on the player manager.
    static void UpdateCurrency();
    int GetCurrentPlayerEnergy() const;
    // True when both prices are covered; otherwise opens the shop at once and answers false. Spends
    // nothing.
    bool CheckCurrency(int softCurrency, int hardCurrency);
    // Fills the currency-offer popup and opens it at once on top; false (logged) without the popup.
    static bool OpenCurrencyOfferViewController(CurrencyOfferRequest request);

private:
    // The player manager with a loaded profile; null (logged) otherwise.
    static PlayerManager* Player(const char* operation);
};

}  // namespace Brisolo::Managers
