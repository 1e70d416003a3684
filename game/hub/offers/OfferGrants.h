#pragma once
// What the offers share: crediting the wallet (energy with the hub's energy animation) and opening
// or closing an offer's screen by type.
#include "game/frame/views/ViewType.h"
#include "game/progression/Currency.h"

namespace Brisolo::UI {

// Nothing for 0; logged and nothing credited without a wallet or for a negative amount.
void CreditWallet(Currency currency, int amount);

// Queues the screen; without its controller logs "Missing ViewController! Target ViewController
// object may be deactivated" and opens nothing.
void OpenOfferView(const ViewType& type);
// The animated close.
void CloseOfferView(const ViewType& type);

}  // namespace Brisolo::UI
