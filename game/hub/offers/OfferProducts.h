#pragma once
// The store products the offers sell, titled in the player's language for the purchase dialog.
#include <string>

#include "game/progression/Currency.h"
#include "game/services/clients/IStoreClient.h"

namespace Brisolo::UI {

// Titled with the text of `titleKey`, its "{0}" filled with `amount`; the key itself when the
// table has no text for it.
Services::StoreProduct CurrencyProduct(std::string productId, const std::string& titleKey, int amount,
                                       std::string priceText);
// The title of a pack of `currency`: "OfferProductCoinsLocaleKey", "...Gems...", "...Energy...".
const char* CurrencyProductTitleKey(Currency currency);

Services::StoreProduct OneTimeProduct(std::string productId, const std::string& titleKey,
                                      std::string priceText);

}  // namespace Brisolo::UI
