#pragma once
// The bundle offer that the shop opens: the bundle of the current restaurant level (authored in
// "config/BundleOfferData"), bought once through the store. Opened with a `std::function<void()>`
// as parameter, it runs it when it closes.
#include <optional>

#include "game/frame/views/ViewController.h"
#include "game/hub/offers/BundleOfferData.h"

namespace Brisolo::UI {

class SpecialOffer2View;

class SpecialOffer2ViewController : public ViewController {
    ENGINE_COMPONENT(SpecialOffer2ViewController, ViewController)
public:
    static constexpr const char* kDataAsset = "config/BundleOfferData";
    // What the board shows, whatever the bundle.
    static constexpr int kShownAmount = 999;
    static constexpr int kShownDiscount = 99;
    static constexpr float kShownPrice = 99.99f;

    BundleOfferData bundles;  // read when the screen wakes; none when it cannot be read
    int currentBundleIndex = 0;

    // The bundle of the current restaurant, season and level into `currentBundleIndex` (-1: none).
    int GetOfferIndex();
    // The bundle at `currentBundleIndex`; none for -1 or past the list.
    std::optional<BundleOfferInfo> GetBundleInfo() const;
    // Credits the bundle at `currentBundleIndex`; nothing for -1.
    void GrantBundle();
    // Buys the current level's bundle; granted, the screen closes. Nothing when the level has none
    // or it is owned already.
    void BuyBundle();

    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;

private:
    SpecialOffer2View* View();
};

}  // namespace Brisolo::UI
