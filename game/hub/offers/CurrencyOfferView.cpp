/*
 * Fills the popup for one currency and sells the pack it shows. UpdateFields stores the amount,
 * currency and price text that AddCurrency reads, so a fill has to come before a purchase; until
 * then the amount is 0 and nothing is bought. The store is given two callbacks: one credits the
 * wallet and needs no view, the other frees the button and tells the controller about the grant,
 * provided the opening that started the purchase is still on screen. Two counters, the
 * controller's for openings and this view's for purchases, keep late answers away from newer
 * offers.
 */
#include "game/hub/offers/CurrencyOfferView.h"

#include <charconv>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/offers/CurrencyOfferViewController.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/offers/OfferProducts.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/StorePurchases.h"

namespace Brisolo::UI {
namespace {

// A positive whole number and nothing else.
std::optional<int> ParseAmount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed, so "250" gives 250 while "12x" and "1.000" stop early and
    // are refused. Spaces and a leading "+" are refused too, because from_chars accepts neither,
    // and a number too large for int comes back as an error instead of wrapping.
    if (error != std::errc{} || stop != end || text.empty() || text.front() == '-' || value <= 0)
        return std::nullopt;
    return value;
}

CCollectFXType EffectOf(Currency currency) {
    switch (currency) {
        case Currency::SC:
            return CCollectFXType::SoftCurrency;
        case Currency::HC:
            return CCollectFXType::HardCurrency;
        case Currency::Energy:
            return CCollectFXType::Energy;
    }
    // Reached only by a value outside the three currencies.
    return CCollectFXType::Empty;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(CurrencyOfferView) {
    type.Method("AddCurrency", &CurrencyOfferView::AddCurrency);
    type.Method("CloseView", &CurrencyOfferView::CloseView);
    type.Method("OpenView", &CurrencyOfferView::OpenView);
}

// The result is part of sprite names and product ids: "hc" leads to "hc_pack01", "icon_hc" and
// "currency_offer_hc". Changing a string here therefore changes which sprites are requested and
// which product is bought.
std::string CurrencyOfferView::CurrencyName(Currency currency) {
    switch (currency) {
        case Currency::SC:
            return "sc";
        case Currency::HC:
            return "hc";
        case Currency::Energy:
            return "energy";
    }
    return "sc";
}

void CurrencyOfferView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("atlasPath", atlasPath);
    visitor.Field("purchaseButton", purchaseButton);
    visitor.Field("closeButton", closeButton);
    visitor.Field("itemOfferedImage", itemOfferedImage);
    visitor.Field("itemOfferedSmallImage", itemOfferedSmallImage);
    visitor.Field("titleText", titleText);
    visitor.Field("amountOfferedText", amountOfferedText);
    visitor.Field("priceText", priceText);
    visitor.Field("hcPack", hcPack);
    visitor.Field("scPack", scPack);
    visitor.Field("energyPack", energyPack);
    visitor.Field("notEnoughTitleSCLocaleKey", notEnoughTitleSCLocaleKey);
    visitor.Field("notEnoughTitleHCLocaleKey", notEnoughTitleHCLocaleKey);
    visitor.Field("notEnoughTitleMixLocaleKey", notEnoughTitleMixLocaleKey);
}

void CurrencyOfferView::Awake() {
    engine::BindFieldsByName(*this);
}

void CurrencyOfferView::Start() {
    WireButton(*this, purchaseButton, [this] { AddCurrency(); });
    WireButton(*this, closeButton, [this] { CloseView(); });
}

void CurrencyOfferView::UpdateFields(Currency currency, const std::string& amountOffered,
                                     const std::string& price) {
    const std::optional<int> amount = ParseAmount(amountOffered);
    if (!amount) {
        engine::Log::Error(
            "CurrencyOfferView: the amount \"{}\" is not a positive whole number; the pack grants nothing",
            amountOffered);
    }
    // A refused amount overwrites the previous one with 0, so the last offer's amount can't be
    // sold under the new labels.
    currencyAmount = amount.value_or(0);
    purchasing_ = false;  // a new offer; an older purchase still answers for itself
    const std::string name = CurrencyName(currency);
    LoadImage(itemOfferedImage, name + "_pack01");
    LoadImage(itemOfferedSmallImage, "icon_" + name);
    // Energy shows the parsed number, so "050" appears as 50; the other currencies, and energy
    // text that failed to parse, appear exactly as passed in.
    if (amountOfferedText)
        amountOfferedText->SetText(currency == Currency::Energy && amount ? std::to_string(*amount)
                                                                          : amountOffered);
    // Kept as a member because AddCurrency hands the same text to the store: a price of "4,99"
    // reads "R$ 4,99" both here and in the product.
    priceShown_ = engine::Format(kPriceFormat, price);
    if (priceText) priceText->SetText(priceShown_);
    const std::string& title = currency == Currency::Energy ? notEnoughTitleMixLocaleKey
                               : currency == Currency::HC   ? notEnoughTitleHCLocaleKey
                                                            : notEnoughTitleSCLocaleKey;
    LocalizationSystem::LocalizationExtension::SetLocalizedText(titleText.Get(), title);
    // The three tests exclude each other, so the pack object left from an earlier fill is switched
    // off when the currency changes.
    if (energyPack) energyPack->SetActive(currency == Currency::Energy);
    if (hcPack) hcPack->SetActive(currency == Currency::HC);
    if (scPack) scPack->SetActive(currency == Currency::SC);
    currencyType = currency;
}

void CurrencyOfferView::LoadImage(const engine::Ref<engine::Image>& image, const std::string& spriteName) {
    AtlasSpriteLoader* loader = AtlasSpriteLoader::GetInstance();
    if (!image || !loader) return;
    // The callback may run after this call has returned, so it holds its own Ref instead of the
    // reference parameter, and tests it again in case the image has gone by then.
    engine::Ref<engine::Image> target = image;
    loader->GetSprite(atlasPath, spriteName, [target](const std::shared_ptr<const engine::Sprite>& sprite) {
        if (target) target->SetSprite(sprite);
    });
}

void CurrencyOfferView::AddCurrency() {
    if (purchasing_) return;
    if (currencyAmount <= 0) {
        engine::Log::Error("CurrencyOfferView: the pack has no amount to grant; nothing is bought");
        return;
    }
    ViewManager* views = ViewManager::GetInstance();
    auto* controller = views ? views->GetViewController<CurrencyOfferViewController>() : nullptr;
    // Remembers which opening the purchase belongs to, for comparison when the answer arrives.
    const std::uint64_t opening = controller ? controller->Opening() : 0;
    // Local copies fix what is being bought: a refill during the purchase changes the members, but
    // the credit still uses these values.
    const Currency currency = currencyType;
    const int amount = currencyAmount;
    Services::StoreProduct product = CurrencyProduct("currency_offer_" + CurrencyName(currency),
                                                     CurrencyProductTitleKey(currency), amount, priceShown_);
    // Set before Buy, since an answer given inside that call would clear the flag first and a
    // later assignment would leave the button blocked.
    purchasing_ = true;
    // Numbers this purchase. If purchase 1 is waiting when a refill clears the flag and purchase 2
    // starts, the answer to 1 finds purchases_ at 2 and leaves the flag set for 2.
    const std::uint64_t purchase = ++purchases_;
    engine::Ref<CurrencyOfferView> self(this);
    Managers::StorePurchases::Buy(
        product, [currency, amount] { Credit(currency, amount); },
        [self, opening, purchase](bool granted) {
            if (!self) return;
            if (self->purchases_ == purchase) self->purchasing_ = false;
            ViewManager* manager = ViewManager::GetInstance();
            auto* offer = manager ? manager->GetViewController<CurrencyOfferViewController>() : nullptr;
            // Both tests are needed: closing does not change the opening number, and a popup
            // opened again is open but has a different number.
            if (granted && offer && offer->Opening() == opening && offer->IsViewOpenned())
                offer->ReportGrant();
        });
}

// Static, so it touches no view state. The wallet is credited first; without a HUD only the
// collect effect is skipped.
void CurrencyOfferView::Credit(Currency currency, int amount) {
    CreditWallet(currency, amount);
    if (HUDView* hud = HUDView::GetInstance())
        hud->EnableCollectEffect(
            hud->CreateNewFXParticleData(EffectOf(currency), static_cast<float>(amount)));
}

void CurrencyOfferView::CloseView() {
    PlayButtonInSound();
    CloseOfferView(ViewType::Of<CurrencyOfferViewController>());
}

void CurrencyOfferView::OpenView() {
    OpenOfferView(ViewType::Of<CurrencyOfferViewController>());
}

}  // namespace Brisolo::UI
