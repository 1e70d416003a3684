#pragma once
// The store client: in-app purchases. A purchase is a transaction the store answers once it is
// paid, refused or failed; a paid transaction stays open (the store may report it again) until the
// game finishes it after granting. Answers arrive on the main thread, possibly before Purchase
// returns.
#include <functional>
#include <string>

namespace Brisolo::Services {

struct StoreProduct {
    std::string productId;
    std::string title;      // what the player buys, as the purchase dialog shows it
    std::string priceText;  // as the offer shows it
    bool oneTime = false;   // a pack that is owned once bought
};

enum class StorePurchaseState { Purchased, Cancelled, Failed };

struct StoreTransaction {
    std::string transactionId;
    std::string productId;
    StorePurchaseState state = StorePurchaseState::Failed;
    std::string error;  // why it failed
};

class IStoreClient {
public:
    using Answer = std::function<void(const StoreTransaction&)>;

    virtual ~IStoreClient() = default;
    // Starts a transaction and answers it through `answer`; returns its id.
    virtual std::string Purchase(const StoreProduct& product, Answer answer) = 0;
    // The game has granted the transaction (or will never grant it): the store closes it.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
};

}  // namespace Brisolo::Services
