/*
 * Loads the offer record on waking, fills the view each time the screen opens, and sells the pack
 * through the store. The store gets two callbacks: one credits the three currencies, the other
 * closes the screen. offerLoaded guards both the buy button and Buy itself, so the values left in
 * `offer` by a failed load can be displayed but not sold.
 */
#include "game/hub/offers/SpecialOfferViewController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/offers/OfferProducts.h"
#include "game/hub/offers/SpecialOfferView.h"
#include "game/progression/StorePurchases.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SpecialOfferViewController) {
    type.Method("AddCoins", &SpecialOfferViewController::AddCoins);
    type.Method("AddGems", &SpecialOfferViewController::AddGems);
    type.Method("AddEnergy", &SpecialOfferViewController::AddEnergy);
    type.Method("Buy", &SpecialOfferViewController::Buy);
}

SpecialOfferView* SpecialOfferViewController::View() {
    return gameObject().GetComponent<SpecialOfferView>();
}

void SpecialOfferViewController::OnAwake() {
    if (auto loaded = LoadAuthoredRecord<SpecialOfferData>(kDataAsset)) {
        offer = std::move(loaded).Value();
        offerLoaded = true;
    }
}

void SpecialOfferViewController::OnOpen() {
    SpecialOfferView* view = View();
    if (!view) return;
    view->UpdateSoftCurrency(offer.softCurrency);
    view->UpdateHardCurrency(offer.hardCurrency);
    view->UpdatePercentageDiscountText(SpecialOfferView::TextAdjustments(offer.discount));
    view->UpdatePriceText(
        SpecialOfferView::RemoveUnicodeSymbols(engine::Format(CurrencyOfferView::kPriceFormat, offer.price)));
    // Ownership is asked again at each opening, so a pack bought earlier comes up with its button
    // off.
    if (view->purchaseButton)
        view->purchaseButton->interactable = offerLoaded && !Managers::StorePurchases::Owns(offer.productId);
}

void SpecialOfferViewController::AddCoins(int amount) {
    CreditWallet(Currency::SC, amount);
}

void SpecialOfferViewController::AddGems(int amount) {
    CreditWallet(Currency::HC, amount);
}

void SpecialOfferViewController::AddEnergy(int amount) {
    CreditWallet(Currency::Energy, amount);
}

void SpecialOfferViewController::Buy() {
    if (!offerLoaded) {
        engine::Log::Error("SpecialOfferViewController: the offer could not be read; nothing is sold");
        return;
    }
    // The grant callback works from this copy, so it pays out the amounts as they stood at the
    // press and does not need the controller to exist when the store answers.
    const SpecialOfferData pack = offer;
    // Held as a Ref so that the result callback can test whether the controller is still there.
    engine::Ref<SpecialOfferViewController> self(this);
    Managers::StorePurchases::Buy(
        OneTimeProduct(pack.productId, "SpecialOfferProductLocaleKey",
                       engine::Format(CurrencyOfferView::kPriceFormat, pack.price)),
        [pack] {
            // Credited even when the screen has gone meanwhile: it was paid for.
            for (auto [currency, amount] :
                 {std::pair{Currency::SC, pack.softCurrency}, std::pair{Currency::HC, pack.hardCurrency},
                  std::pair{Currency::Energy, pack.energy}})
                CreditWallet(currency, amount);
        },
        [self](bool granted) {
            // A purchase that was not granted leaves the screen open, and a screen already gone is
            // not closed again.
            if (granted && self) CloseOfferView(ViewType::Of<SpecialOfferViewController>());
        });
}

}  // namespace Brisolo::UI
