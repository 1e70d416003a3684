#pragma once
// The shop screen: its tab switch, the free-currency videos and the currency grants that its packs
// end in. The hub display opens it by type name and then picks the tab.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/Currency.h"
#include "game/services/ads/RewardedVideoButton.h"

namespace Brisolo::UI {

class ItemShopView;

class ItemShopViewController : public ViewController {
    ENGINE_COMPONENT(ItemShopViewController, ViewController)
public:
    static constexpr int kFreeCoins = 100;
    static constexpr int kFreeGems = 1;
    static constexpr int kFreeEnergy = 10;
    // Where the free videos report from.
    static const char* PlacementOf(Currency currency);

    engine::Ref<Buttons::RewardedVideoButton> rewardedVideoButtonFreeCoins;
    engine::Ref<Buttons::RewardedVideoButton> rewardedVideoButtonFreeGems;
    engine::Ref<Buttons::RewardedVideoButton> rewardedVideoButtonFreeEnergy;
    engine::Ref<engine::SceneObject> offerButton;  // the offer tab's button

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;
    void OnAnimationEnd() override;
    void OnStartCloseAnimation() override;
    void OnEnable() override;

    // Shows the section named "coin", "gem" or "offer".
    void SetTab(const std::string& storeType);
    // Opens the shop when it is not open (also after it was closed), then shows the tab.
    void OpenShop(const std::string& storeType);
    void AddCoins(int amount);
    void AddGems(int amount);
    void AddEnergy(int amount);
    void ShowFreeCoinsADVideo();
    void ShowFreeGemsADVideo();
    void ShowFreeEnergyADVideo();
    void ShowADVideo(Currency currency, int amount);
    // The offer tab's button shows from eight stars.
    void CheckForOfferButton();

    ItemShopView* View();

private:
    bool hudWasShown_ = false;  // the hub display was shown when the shop opened
};

}  // namespace Brisolo::UI
