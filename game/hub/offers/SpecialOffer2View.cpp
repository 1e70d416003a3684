/*
 * Displays the bundle board and forwards the buy button to the controller, which chooses the
 * bundle and runs the purchase. The view keeps no bundle data: the numbers it shows come in
 * through the Update methods and have no influence on what is bought or credited.
 */
#include "game/hub/offers/SpecialOffer2View.h"

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/offers/SpecialOffer2ViewController.h"
#include "game/hub/rewards/PopupButtons.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SpecialOffer2View) {
    type.Method("BuyPackage", &SpecialOffer2View::BuyPackage);
}

void SpecialOffer2View::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
    visitor.Field("buyButton", buyButton);
    visitor.Field("softCurrencyAmount", softCurrencyAmount);
    visitor.Field("hardCurrencyAmount", hardCurrencyAmount);
    visitor.Field("energyCurrencyAmount", energyCurrencyAmount);
    visitor.Field("discountPercentageText", discountPercentageText);
}

void SpecialOffer2View::Awake() {
    engine::BindFieldsByName(*this);
}

void SpecialOffer2View::Start() {
    WireButton(*this, closeButton, [] {
        PlayButtonInSound();
        CloseOfferView(ViewType::Of<SpecialOffer2ViewController>());
    });
    // Goes through BuyPackage, the same method that is registered by name, so both routes play the
    // sound and reach the same purchase.
    WireButton(*this, buyButton, [this] { BuyPackage(); });
}

void SpecialOffer2View::UpdateBoardText(int soft, int hard, int energy) {
    if (softCurrencyAmount) softCurrencyAmount->SetText(std::to_string(soft));
    if (hardCurrencyAmount) hardCurrencyAmount->SetText(std::to_string(hard));
    if (energyCurrencyAmount) energyCurrencyAmount->SetText(std::to_string(energy));
}

void SpecialOffer2View::UpdateDiscountText(int discount) {
    // The caller passes a plain positive number and the minus sign is added here: 99 reads "-
    // 99%".
    if (discountPercentageText) discountPercentageText->SetText(engine::Format("- {0}%", discount));
}

void SpecialOffer2View::UpdatePackagePrice(float price) {
    // The price label has no field of its own; it is looked up among the buy button's children on
    // each call, and without a button or a text there the price is not shown.
    engine::Text* label =
        buyButton ? buyButton->gameObject().GetComponentInChildren<engine::Text>(true) : nullptr;
    if (label) label->SetText(engine::Format(CurrencyOfferView::kPriceFormat, price));
}

void SpecialOffer2View::BuyPackage() {
    PlayButtonInSound();
    ViewManager* views = ViewManager::GetInstance();
    // Without a view manager or a registered controller the press only plays its sound.
    if (auto* offer = views ? views->GetViewController<SpecialOffer2ViewController>() : nullptr)
        offer->BuyBundle();
}

}  // namespace Brisolo::UI
