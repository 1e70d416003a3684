#pragma once
// The shop's widgets: the wallet counters, the three tabs (coin packs, gem packs, offers), the offer
// carousel whose first page is the starter pack, and the two starter-pack grants.
//
// Each starter pack is granted once per player: the coins pack records itself in the profile
// (`hasCollectedStartedPack`), the energy pack, which the profile has no member for, in the stored
// settings under `kEnergyStarterPackKey`.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/widgets/CurrencyDisplay.h"

namespace Brisolo::UI {

class ItemShopViewController;

class ItemShopView : public engine::Component {
    ENGINE_COMPONENT(ItemShopView, engine::Component)
public:
    static constexpr const char* kEnergyStarterPackKey = "EnergyStarterPack_Collected";
    static constexpr float kDelayCloseSeconds = 2;
    static constexpr const char* kStarterPackId = "starter_pack";
    static constexpr const char* kEnergyStarterPackId = "energy_starter_pack";

    engine::Ref<CurrencyDisplay> scText;
    engine::Ref<CurrencyDisplay> hcText;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::SceneObject> scObject;
    engine::Ref<engine::SceneObject> hcObject;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::SceneObject> coinTabBig;
    engine::Ref<engine::SceneObject> coinTabSmall;
    engine::Ref<engine::SceneObject> gemTabBig;
    engine::Ref<engine::SceneObject> gemTabSmall;
    engine::Ref<engine::SceneObject> offerTabBig;
    engine::Ref<engine::SceneObject> offerTabSmall;
    engine::Ref<engine::SceneObject> offersSection;
    engine::Ref<engine::SceneObject> coinSection;
    engine::Ref<engine::SceneObject> gemSection;
    std::vector<engine::Ref<engine::SceneObject>> offersObjects;
    engine::Ref<engine::Button> leftOfferButton;
    engine::Ref<engine::Button> rightOfferButton;
    int hcToAddStarterPack = 10;
    int scToAddStarterPack = 1000;
    int energyToAddStarterPack = 90;  // minutes of free energy
    engine::Ref<engine::Text> starterPackPriceText;
    engine::Ref<engine::Text> energyStarterPackPriceText;
    std::string starterPackPrice = "9,90";
    std::string energyStarterPackPrice = "4,90";
    int currentOfferIndex = 0;
    std::string coin = "coin";
    std::string gem = "gem";
    std::string offer = "offer";
    std::string softCurrencyShopLocaleKey = "SoftCurrencyShopLocaleKey";
    std::string hardCurrencyShopLocaleKey = "HardCurrencyShopLocaleKey";
    std::string energyShopLocaleKey = "EnergyShopLocaleKey";

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Shows the section of the tab named `name` ("coin", "gem", "offer"); another name hides all.
    void ChangeTabs(const std::string& name);
    void OpenOfferNumber();
    void GoToRightOffer();
    void GoToLeftOffer();

    // The grants the starter-pack purchases end in; each grants once per player.
    void GetStarterPack();
    void GetEnergyStarterPack();
    static bool HasCollectedStarterPack();
    static bool HasCollectedEnergyStarterPack();
    // The buttons: buy the pack through the store (nothing once it has been collected).
    void BuyStarterPack();
    void BuyEnergyStarterPack();

    // The wallet at once, without counting.
    void ShowWallet();
    void ShowCounters(bool shown);
    void OpenView();
    void CloseView();
    void DelayClose();

private:
    // The grants themselves, which a paid purchase runs even when the shop has gone meanwhile;
    // false when nothing was granted.
    static bool GrantStarterPack(int gems, int coins);
    static bool GrantEnergyStarterPack(int minutes);
    // One purchase at a time, so a pack is never paid twice while the store answers.
    void Buy(const char* productId, const char* titleKey, const std::string& price,
             std::function<bool()> grant);

    ItemShopViewController* Controller();
    bool purchasing_ = false;
    void OnEconomyChange();
};

}  // namespace Brisolo::UI
