/*
 * Builds the product records handed to the store, resolving title keys to localized text first.
 * Repeatable currency packs and one-time products differ in the final flag and in whether an
 * amount is put into the title.
 */
#include "game/hub/offers/OfferProducts.h"

#include "engine/core/Format.h"
#include "game/localization/LocalizationManager.h"

namespace Brisolo::UI {
namespace {

std::string TextOf(const std::string& key) {
    const auto* texts = LocalizationSystem::LocalizationManager::GetInstance();
    std::string text = texts ? texts->GetTextByKey(key) : std::string();
    // A missing localization manager and an empty text both end here, so the title is never blank
    // unless the key is.
    return text.empty() ? key : text;
}

}  // namespace

const char* CurrencyProductTitleKey(Currency currency) {
    switch (currency) {
        case Currency::SC:
            return "OfferProductCoinsLocaleKey";
        case Currency::HC:
            return "OfferProductGemsLocaleKey";
        case Currency::Energy:
            return "OfferProductEnergyLocaleKey";
    }
    return "OfferProductCoinsLocaleKey";
}

Services::StoreProduct CurrencyProduct(std::string productId, const std::string& titleKey, int amount,
                                       std::string priceText) {
    // With the text "{0} gems" and 50 the title is "50 gems"; a key standing in for its text has
    // no "{0}", so the amount is left out.
    return {std::move(productId), engine::Format(TextOf(titleKey), amount), std::move(priceText), false};
}

Services::StoreProduct OneTimeProduct(std::string productId, const std::string& titleKey,
                                      std::string priceText) {
    return {std::move(productId), TextOf(titleKey), std::move(priceText), true};
}

}  // namespace Brisolo::UI
