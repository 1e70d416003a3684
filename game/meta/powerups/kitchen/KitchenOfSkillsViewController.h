#pragma once
// The kitchen of skills: power-ups cook from secret ingredients in up to four ovens on the local
// clock, are hurried for gems or a video and collected into the player's counts; the storage of
// secret ingredients and the recipe boards sit beside them. Every opening rebuilds the ovens from
// their saved records.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"
#include "game/meta/powerups/PowerUpOvenUnlockPrice.h"

namespace Brisolo::UI {

class KitchenOfSkillsView;

class KitchenOfSkillsViewController : public ViewController {
    ENGINE_COMPONENT(KitchenOfSkillsViewController, ViewController)
public:
    static constexpr const char* kPowerUpSelectionView = "PowerUpSelectionViewController";
    static constexpr float kMaterialBarRefreshDelay = 1;

    // Raised when the secret-ingredient total or the storage slots changed on the screen.
    static engine::Event<>& onKitchenOfSkillsChanges();

    engine::Ref<KitchenOfSkillsView> view;
    bool openPowerUpSelectionOnclose = false;

    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;

    // The ingredient bar against the limit for the unlocked slots, and the add-slot button.
    void InitializeMaterialBar();
    KitchenOfSkillsView* GetKitchenView() const { return view.Get(); }
    void UpdateOvensStates();

    // ---- purchases of the earlier kitchen screens (KitchenOfSkillsPurchases.cpp)
    // Secret ingredients for as many gems, or the gem offer when short.
    void BuyMaterial(std::int32_t amount);
    void Save();
    // The next storage step: its cost from the limit list, paid in gems, unlocks the next slot.
    void BuyMaterialSlot();
    std::int32_t GetMaterialSlotUnlockCost() const;
    bool HasSufficientFoundsForIncreaseMaterialLimit() const;
    std::int32_t GetRemainingCurrencyAmountForUnlockMaterialSlot() const;
    // An oven's price in gems, or in coins when it names coins.
    void BuyOvenSlot(const PowerUpOvenUnlockPrice& unlockPrice);
    bool HasSufficientFoundsToUnlockOven(const PowerUpOvenUnlockPrice& unlockPrice) const;
    bool HasSufficientMaterialToCook(std::int32_t materialReq) const;
    void BuyCookAcceleration(std::int32_t price);
    bool HasSufficientHC(std::int32_t amount) const;

private:
    void InitializeReferences();

    bool mapPanelsHidden_ = false;
};

}  // namespace Brisolo::UI
