#pragma once
// Purchases through the store client, granted once each: a paid transaction is recorded in the
// profile together with its grant (one save), and only then finished with the store, so a store
// that reports it again (or a second confirmation) grants nothing. A one-time pack stays owned in
// the profile and cannot be bought again.
#include <functional>
#include <string>

#include "game/services/clients/IStoreClient.h"

namespace Brisolo::Managers::StorePurchases {

// `grant` credits the purchase (through the wallet); `onDone` learns once whether it was granted
// (false: cancelled, failed, already owned, no profile). Either may run before Buy returns.
void Buy(const Services::StoreProduct& product, std::function<void()> grant,
         std::function<void(bool granted)> onDone);

// The one-time pack is owned (false without a profile).
bool Owns(const std::string& productId);

}  // namespace Brisolo::Managers::StorePurchases
