/*
 * Simulates purchases as transactions kept in a map by id. Purchase records one as Waiting and
 * Play decides how it gets its answer: by a timer, by the dialog or not at all. Respond and Fail
 * settle it and call the game back; a confirmed one stays as Paid until FinishTransaction removes
 * it, while cancelled and failed ones go at once. The timers move in OnFrameBegin, so delayed
 * answers need running frames.
 */
#include "game/services/clients/local/LocalStoreClient.h"

#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "game/services/clients/local/LocalScriptHandle.h"
#include "game/services/clients/local/LocalStoreAnswers.h"
#include "game/services/clients/local/LocalStoreDialog.h"

namespace Brisolo::Services {
namespace {

// Eight hex digits, padded with zeros: a device value of 42 gives "0000002a". It keeps ids of
// different runs apart, as the counter starts over with each client.
std::string MakeRunId() {
    std::random_device device;
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(device()));
    return text;
}

}  // namespace

LocalStoreClient::LocalStoreClient(engine::Engine& engine) : LocalStoreClient(engine, Options{}) {}

LocalStoreClient::LocalStoreClient(engine::Engine& engine, Options options)
    : engine_(engine),
      options_(std::move(options)),
      self_(std::make_shared<LocalStoreClient*>(this)),
      runId_(MakeRunId()) {
    engine_.AddFrameSystem(*this);
}

LocalStoreClient::~LocalStoreClient() {
    // Expires the dialog callback's weak pointer before the dialog is destroyed, so a late answer
    // cannot reach a client being torn down.
    self_.reset();
    engine_.RemoveFrameSystem(*this);
    if (dialog_) engine_.Destroy(&dialog_->gameObject());
}

// Returns the id while the purchase is normally still waiting; the outcome comes through answer.
// With run id "0000002a" the first purchase is "local-0000002a-000001".
std::string LocalStoreClient::Purchase(const StoreProduct& product, Answer answer) {
    char id[48];
    std::snprintf(id, sizeof id, "local-%s-%06llu", runId_.c_str(),
                  static_cast<unsigned long long>(++count_));
    // Must be stored before Play, which reads the product back from the map for the dialog.
    transactions_[id] = {product, std::move(answer), State::Waiting};
    engine::Log::Info("Local store: transaction {} for \"{}\" at {}", id, product.productId,
                      product.priceText);
    Play(id, script_ ? script_->Take() : LocalStoreAnswer::Dialog);
    return id;
}

// Failures to show the dialog also go through a timer, with zero delay, instead of calling the
// game back from inside Purchase. The timer callbacks copy the id because the caller's string may
// be gone when they run.
void LocalStoreClient::Play(const std::string& transactionId, LocalStoreAnswer answer) {
    switch (answer) {
        case LocalStoreAnswer::Confirm:
        case LocalStoreAnswer::Cancel: {
            const bool confirmed = answer == LocalStoreAnswer::Confirm;
            timers_.After(options_.answerSeconds,
                          [this, transactionId, confirmed] { Respond(transactionId, confirmed); });
            return;
        }
        case LocalStoreAnswer::Fail:
            timers_.After(options_.answerSeconds,
                          [this, transactionId] { Fail(transactionId, "the payment was declined"); });
            return;
        // No timer is set, so the transaction stays Waiting and the game hears nothing, as with a
        // store that does not reply.
        case LocalStoreAnswer::NeverAnswers:
            return;
        case LocalStoreAnswer::Dialog:
            // One purchase dialog at a time: the newcomer fails and the one on screen goes on.
            if (dialog_) {
                timers_.After(0,
                              [this, transactionId] { Fail(transactionId, "another purchase is waiting"); });
            } else if (!OpenDialog(transactionId, transactions_[transactionId].product)) {
                timers_.After(
                    0, [this, transactionId] { Fail(transactionId, "the purchase dialog cannot be shown"); });
            }
            return;
    }
}

// Settles a Waiting transaction once; a second answer or an unknown id is logged and changes
// nothing.
void LocalStoreClient::Respond(const std::string& transactionId, bool confirmed) {
    auto found = transactions_.find(transactionId);
    if (found == transactions_.end() || found->second.state != State::Waiting) {
        engine::Log::Warning("Local store: transaction {} was already answered or is unknown; {} ignored",
                             transactionId, confirmed ? "the confirmation is" : "the cancel is");
        return;
    }
    Transaction& transaction = found->second;
    StoreTransaction report{transactionId,
                            transaction.product.productId,
                            confirmed ? StorePurchaseState::Purchased : StorePurchaseState::Cancelled,
                            {}};
    // Copied out because a cancel erases the entry. The callback runs last, after the state has
    // changed, so the game may call FinishTransaction from inside it.
    IStoreClient::Answer answer = transaction.answer;
    if (confirmed) {
        transaction.state = State::Paid;
    } else {
        transactions_.erase(found);
    }
    engine::Log::Info("Local store: transaction {} {}", transactionId, confirmed ? "confirmed" : "cancelled");
    if (answer) answer(report);
}

// Does nothing when the transaction has been settled meanwhile. The report and the callback are
// taken out before the entry that holds them is erased.
void LocalStoreClient::Fail(const std::string& transactionId, const std::string& error) {
    auto found = transactions_.find(transactionId);
    if (found == transactions_.end() || found->second.state != State::Waiting) return;
    IStoreClient::Answer answer = std::move(found->second.answer);
    StoreTransaction report{transactionId, found->second.product.productId, StorePurchaseState::Failed,
                            error};
    transactions_.erase(found);
    engine::Log::Warning("Local store: transaction {} failed: {}", transactionId, error);
    if (answer) answer(report);
}

// Closes a confirmed purchase. An id that is unknown, still Waiting or already finished gets a
// warning and no change.
void LocalStoreClient::FinishTransaction(const std::string& transactionId) {
    auto found = transactions_.find(transactionId);
    if (found == transactions_.end() || found->second.state != State::Paid) {
        engine::Log::Warning("Local store: transaction {} is not open; nothing to finish", transactionId);
        return;
    }
    transactions_.erase(found);
}

// Counts purchases paid but not yet finished: with one Waiting and two Paid the result is 2.
std::size_t LocalStoreClient::OpenTransactionCount() const {
    std::size_t open = 0;
    for (const auto& [id, transaction] : transactions_) open += transaction.state == State::Paid ? 1 : 0;
    return open;
}

bool LocalStoreClient::OpenDialog(const std::string& transactionId, const StoreProduct& product) {
    auto* dialog = OpenLocalDialog<LocalStoreDialog>(engine_, options_.dialogLayout, "Local store");
    if (!dialog) return false;
    std::weak_ptr<LocalStoreClient*> self = self_;
    dialog->Show(product, [self, transactionId](bool confirmed) {
        if (auto client = self.lock()) (*client)->Respond(transactionId, confirmed);
    });
    dialog_.Reset(dialog);
    return true;
}

void LocalStoreClient::QueueAnswer(LocalStoreAnswer answer) {
    // Without a script purchases go to the dialog, and the new script gets the same fallback. A
    // script set earlier keeps its own fallback and just gains the answer.
    if (!script_) {
        script_ = std::make_shared<LocalStoreScript>();
        script_->otherwise = LocalStoreAnswer::Dialog;
    }
    script_->answers.push_back(answer);
}

void LocalStoreClient::OnFrameBegin() {
    if (!answersPlaced_) {
        answersPlaced_ = true;
        PlaceScriptHandle<LocalStoreAnswers>(engine_);
    }
    // Unscaled time, so answers still arrive while the game's time is slowed or stopped.
    timers_.Advance(engine_.GetTime().UnscaledDeltaTime());
}

}  // namespace Brisolo::Services
