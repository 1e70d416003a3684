#pragma once
// The special offer the hub's special-offer button opens: a one-time pack of coins, gems and
// energy (authored in "config/SpecialOffer"), bought through the store. An owned pack shows with its
// buy button off.
#include "game/frame/views/ViewController.h"
#include "game/hub/offers/SpecialOfferData.h"

namespace Brisolo::UI {

class SpecialOfferView;

class SpecialOfferViewController : public ViewController {
    ENGINE_COMPONENT(SpecialOfferViewController, ViewController)
public:
    static constexpr const char* kDataAsset = "config/SpecialOffer";

    SpecialOfferData offer;  // read when the screen wakes; nothing is sold when it cannot be read
    bool offerLoaded = false;

    // The grants the pack is made of.
    void AddCoins(int amount);
    void AddGems(int amount);
    void AddEnergy(int amount);
    // Buys the pack; granted, the screen closes.
    void Buy();

    void OnAwake() override;
    void OnOpen() override;

private:
    SpecialOfferView* View();
};

}  // namespace Brisolo::UI
