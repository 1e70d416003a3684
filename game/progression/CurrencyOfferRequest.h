#pragma once
// What a feature that finds the player short of a currency hands the currency-offer popup: the
// currency, the amount and price texts, and what to do after (true: the pack was granted; false:
// the popup closed without a grant).
#include <functional>
#include <string>

#include "game/progression/Currency.h"

namespace Brisolo::Managers {

struct CurrencyOfferRequest {
    UI::Currency currency = UI::Currency::SC;
    std::string amountOffered;
    std::string price;
    std::function<void(bool granted)> callback;
};

}  // namespace Brisolo::Managers
