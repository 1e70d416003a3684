/*
 * Converts the amount to text once and hands it, with the currency and the moved callback, to the
 * economy manager as a single offer request.
 */
#include "game/hub/level/LevelCurrencyOffer.h"

#include <string>

#include "game/progression/CurrencyOfferRequest.h"
#include "game/progression/PlayerEconomyManager.h"

namespace Brisolo::UI {

void OpenLevelCurrencyOffer(Currency currency, int amount, std::function<void(bool granted)> callback) {
    const std::string text = std::to_string(amount);
    Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
        {.currency = currency, .amountOffered = text, .price = text, .callback = std::move(callback)});
}

}  // namespace Brisolo::UI
