/*
 * Loads the authored bundles, picks the one for the player's current restaurant, season and level,
 * and sells it through the store. currentBundleIndex links the steps: GetOfferIndex sets it,
 * GetBundleInfo checks it, and both BuyBundle and GrantBundle work from that result. The board is
 * filled once at start from constants, independently of the chosen bundle.
 */
#include "game/hub/offers/SpecialOffer2ViewController.h"

#include <any>
#include <functional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/offers/OfferProducts.h"
#include "game/hub/offers/SpecialOffer2View.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/StorePurchases.h"

namespace Brisolo::UI {
namespace {

// Currencies the bundle leaves at 0 are skipped by CreditWallet, so a bundle may hold just one or
// two of them.
void Credit(const BundleOfferInfo& bundle) {
    CreditWallet(Currency::SC, bundle.softCoins);
    CreditWallet(Currency::HC, bundle.hardCoins);
    CreditWallet(Currency::Energy, bundle.energy);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SpecialOffer2ViewController) {
    type.Method("GrantBundle", &SpecialOffer2ViewController::GrantBundle);
    type.Method("BuyBundle", &SpecialOffer2ViewController::BuyBundle);
}

SpecialOffer2View* SpecialOffer2ViewController::View() {
    return gameObject().GetComponent<SpecialOffer2View>();
}

void SpecialOffer2ViewController::OnAwake() {
    // When loading fails, bundles keeps its default value and the screen still starts.
    if (auto loaded = LoadAuthoredRecord<BundleOfferData>(kDataAsset)) bundles = std::move(loaded).Value();
}

void SpecialOffer2ViewController::OnStart() {
    ViewController::OnStart();
    if (SpecialOffer2View* view = View()) {
        view->UpdateBoardText(kShownAmount, kShownAmount, kShownAmount);
        view->UpdateDiscountText(kShownDiscount);
        view->UpdatePackagePrice(kShownPrice);
    }
}

void SpecialOffer2ViewController::OnClose() {
    std::function<void()> action;
    // The parameter must hold exactly a std::function<void()>; any_cast gives null for a lambda
    // stored under its own type, and then no action runs.
    if (auto* given = std::any_cast<std::function<void()>>(&parameter)) action = std::move(*given);
    // Cleared before the action runs, so a new parameter set by the action is not wiped
    // afterwards.
    parameter.reset();  // one opening's action
    if (action) action();
    ViewController::OnClose();
}

int SpecialOffer2ViewController::GetOfferIndex() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    // Season and level are each raised by one for the lookup: a current season of 0 and level of 2
    // search for season 1, level 3.
    currentBundleIndex =
        restaurants ? bundles.Contains(restaurants->CurrentRestaurantId(), restaurants->CurrentSeason() + 1,
                                       restaurants->CurrentLevel() + 1)
                    : -1;
    return currentBundleIndex;
}

std::optional<BundleOfferInfo> SpecialOffer2ViewController::GetBundleInfo() const {
    if (currentBundleIndex < 0 || currentBundleIndex >= static_cast<int>(bundles.bundles.size()))
        return std::nullopt;
    return bundles.bundles[currentBundleIndex];
}

// Uses the stored index without refreshing it, so GetOfferIndex has to run first; the index starts
// at 0, which means the first bundle in the list.
void SpecialOffer2ViewController::GrantBundle() {
    if (std::optional<BundleOfferInfo> bundle = GetBundleInfo()) Credit(*bundle);
}

void SpecialOffer2ViewController::BuyBundle() {
    // Looked up again on each purchase, because the player's level may have changed since the last
    // one.
    GetOfferIndex();
    const std::optional<BundleOfferInfo> bundle = GetBundleInfo();
    if (!bundle) {
        engine::Log::Warning("SpecialOffer2ViewController: no bundle is offered at this restaurant level");
        return;
    }
    engine::Ref<SpecialOffer2ViewController> self(this);
    // The credit works on its own copy of the bundle, so later changes to the index or the list
    // don't affect a purchase under way. A refused purchase leaves the screen open for another
    // try.
    Managers::StorePurchases::Buy(
        OneTimeProduct(bundle->bundleID, "BundleOfferProductLocaleKey",
                       engine::Format(CurrencyOfferView::kPriceFormat, kShownPrice)),
        [paid = *bundle] { Credit(paid); },  // credited even when the screen has gone meanwhile
        [self](bool granted) {
            if (granted && self) CloseOfferView(ViewType::Of<SpecialOffer2ViewController>());
        });
}

}  // namespace Brisolo::UI
