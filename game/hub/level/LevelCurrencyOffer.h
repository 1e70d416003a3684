#pragma once
// The level screens' way to the currency-offer popup: filled with the missing currency and amount
// (shown as both the amount offered and its price) and opened at once on top. The callback learns
// whether a pack was granted; without the popup it is never called.
#include <functional>

#include "game/progression/Currency.h"

namespace Brisolo::UI {

void OpenLevelCurrencyOffer(Currency currency, int amount, std::function<void(bool granted)> callback);

}  // namespace Brisolo::UI
