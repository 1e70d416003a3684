/*
 * Carries a purchase from the request to the store's answer and credits it to the profile. A
 * shared request keeps the product and both callbacks alive until the store drops its callback,
 * since the answer may come late or more than once. A paid answer goes through a fixed order:
 * record, grant, save, finish. Two guards stop a second grant, one on the request and one in the
 * saved profile, and the latter still holds for a new request.
 */
#include "game/progression/StorePurchases.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/progression/PlayerManager.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo::Managers::StorePurchases {
namespace {

using Services::StorePurchaseState;
using Services::StoreTransaction;

struct Request {
    Services::StoreProduct product;
    std::function<void()> grant;
    std::function<void(bool)> onDone;  // cleared once told
    bool granted = false;
};

// The callback is moved out and cleared before it is called, so an answer that arrives while it
// runs cannot tell the caller twice. A moved-from std::function has no specified content, hence
// the explicit reset.
void Done(Request& request, bool granted) {
    std::function<void(bool)> onDone = std::move(request.onDone);
    request.onDone = nullptr;
    if (onDone) onDone(granted);
}

void OnAnswer(Request& request, const StoreTransaction& transaction) {
    Services::IStoreClient& store = Services::ServiceClients::Current().Store();
    // Any state but a completed purchase ends here with false, though only a real failure is
    // logged. A later paid answer to the same request can still grant, but the caller is not told
    // again.
    if (transaction.state != StorePurchaseState::Purchased) {
        if (transaction.state == StorePurchaseState::Failed)
            engine::Log::Warning("Store: the purchase of \"{}\" failed: {}", request.product.productId,
                                 transaction.error);
        Done(request, false);
        return;
    }
    PlayerManager* player = PlayerManager::GetInstance();
    if (!player || !player->playerData) {
        // Left open, so the store can report it again once a profile can take it.
        engine::Log::Error("Store: transaction {} is paid but there is no profile to grant it to",
                           transaction.transactionId);
        Done(request, false);
        return;
    }
    StorePurchaseData& purchases = player->GetStorePurchaseData();
    if (request.granted || purchases.WasGranted(transaction.transactionId)) {
        engine::Log::Warning("Store: transaction {} was reported again; nothing more is granted",
                             transaction.transactionId);
        // The grant is already in the profile, so the transaction only needs closing with the
        // store.
        store.FinishTransaction(transaction.transactionId);
        return;
    }
    // The record goes in before the grant so the save below holds both. Finishing comes after the
    // save: if the game stops in between, the store can report the transaction again and the
    // recorded id blocks a second grant.
    purchases.RecordGrant(transaction.transactionId, request.product.productId, request.product.oneTime);
    request.granted = true;
    if (request.grant) request.grant();
    player->SaveGame();
    store.FinishTransaction(transaction.transactionId);
    engine::Log::Info("Store: \"{}\" granted (transaction {})", request.product.productId,
                      transaction.transactionId);
    Done(request, true);
}

}  // namespace

void Buy(const Services::StoreProduct& product, std::function<void()> grant,
         std::function<void(bool granted)> onDone) {
    // Tested before the store is contacted, so an owned pack starts no payment.
    if (product.oneTime && Owns(product.productId)) {
        engine::Log::Warning("Store: \"{}\" is a one-time pack the player already owns", product.productId);
        if (onDone) onDone(false);
        return;
    }
    auto request = std::make_shared<Request>(Request{product, std::move(grant), std::move(onDone)});
    Services::ServiceClients::Current().Store().Purchase(
        product, [request](const StoreTransaction& transaction) { OnAnswer(*request, transaction); });
}

bool Owns(const std::string& productId) {
    const PlayerManager* player = PlayerManager::GetInstance();
    return player && player->storePurchaseData && player->storePurchaseData->Owns(productId);
}

}  // namespace Brisolo::Managers::StorePurchases
