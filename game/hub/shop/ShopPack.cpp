/*
 * Sells one pack of currency, from the scene-set fields through the store to the wallet. Start
 * fills the labels and wires the button to Buy, which checks the pack's data, allows one purchase
 * at a time and hands the store a product, a grant and a completion callback.
 */
#include "game/hub/shop/ShopPack.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/NumberStyle.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/offers/OfferProducts.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/progression/StorePurchases.h"

namespace Brisolo::UI {
ENGINE_REGISTER_COMPONENT(ShopPack) {
    type.Method("Buy", &ShopPack::Buy);
}

// Compares the name with CurrencyOfferView's own name for each currency, so both share one
// spelling. The match is exact; other text gives nullopt, which Buy refuses.
std::optional<Currency> ShopPack::ParseCurrency(const std::string& name) {
    for (Currency candidate : {Currency::SC, Currency::HC, Currency::Energy})
        if (CurrencyOfferView::CurrencyName(candidate) == name) return candidate;
    return std::nullopt;
}

void ShopPack::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("storeID", storeID);
    visitor.Field("currency", currency);
    visitor.Field("amount", amount);
    visitor.Field("price", price);
    visitor.Field("buyButton", buyButton);
    visitor.Field("priceText", priceText);
    visitor.Field("amountText", amountText);
}

void ShopPack::Awake() {
    engine::BindFieldsByName(*this);
}

void ShopPack::Start() {
    WireButton(*this, buyButton, [this] { Buy(); });
    if (priceText) priceText->SetText(engine::Format(CurrencyOfferView::kPriceFormat, price));
    if (amountText) amountText->SetText(NumberStyle::Format(amount, "N0"));  // grouped like the wallet
}

void ShopPack::Buy() {
    PlayButtonInSound();
    const std::optional<Currency> kind = ParseCurrency(currency);
    if (!kind || amount <= 0 || storeID.empty()) {
        engine::Log::Error("ShopPack {}: \"{}\" x {} is not a pack that can be sold", gameObject().Name(),
                           currency, amount);
        return;
    }
    if (purchasing_) return;
    // Set before the store is called, so a second click while it answers returns above.
    purchasing_ = true;
    engine::Ref<ShopPack> self(this);
    Managers::StorePurchases::Buy(
        CurrencyProduct(storeID, CurrencyProductTitleKey(*kind), amount,
                        engine::Format(CurrencyOfferView::kPriceFormat, price)),
        [paid = *kind, count = amount] { CreditWallet(paid, count); },  // also when the shop has gone
        [self](bool) {
            if (self) self->purchasing_ = false;
        });
}

}  // namespace Brisolo::UI
