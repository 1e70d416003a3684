#pragma once
// The store client of local runs; no money changes hands. Without a script (a window run) every
// purchase shows the purchase dialog and the player confirms or cancels it; with one (headless
// runs, tests) the script answers a short while later. Each transaction is answered once: a second
// answer to it is ignored. A paid transaction stays open until the game finishes it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/services/clients/IStoreClient.h"
#include "game/services/clients/local/LocalStoreScript.h"
#include "game/services/clients/local/LocalTimers.h"

namespace Brisolo::Services {

class LocalStoreDialog;

class LocalStoreClient final : public IStoreClient, private engine::FrameSystem {
public:
    struct Options {
        double answerSeconds = 0.5;  // a scripted answer
        std::string dialogLayout = "ui/LocalStoreDialog";
    };

    explicit LocalStoreClient(engine::Engine& engine);
    LocalStoreClient(engine::Engine& engine, Options options);
    ~LocalStoreClient() override;
    LocalStoreClient(const LocalStoreClient&) = delete;
    LocalStoreClient& operator=(const LocalStoreClient&) = delete;

    // Scripted answers from now on (null: the dialog again).
    void SetScript(std::shared_ptr<LocalStoreScript> script) { script_ = std::move(script); }
    LocalStoreScript* Script() const { return script_.get(); }
    // The next purchase's answer; without a script, later ones show the dialog again.
    void QueueAnswer(LocalStoreAnswer answer);
    // The dialog on screen, while there is one.
    LocalStoreDialog* Dialog() const { return dialog_.Get(); }

    std::string Purchase(const StoreProduct& product, Answer answer) override;
    void FinishTransaction(const std::string& transactionId) override;

    // The answer to a transaction that waits for one; logged and ignored for any other.
    void Respond(const std::string& transactionId, bool confirmed);
    // Paid transactions the game has not finished yet.
    std::size_t OpenTransactionCount() const;

private:
    enum class State { Waiting, Paid };
    struct Transaction {
        StoreProduct product;
        IStoreClient::Answer answer;
        State state = State::Waiting;
    };

    void OnFrameBegin() override;
    void Play(const std::string& transactionId, LocalStoreAnswer answer);
    void Fail(const std::string& transactionId, const std::string& error);
    // False (logged) when the dialog's layout cannot be built.
    bool OpenDialog(const std::string& transactionId, const StoreProduct& product);

    engine::Engine& engine_;
    Options options_;
    std::shared_ptr<LocalStoreScript> script_;
    // Callbacks held by the dialog reach the client only while it lives.
    std::shared_ptr<LocalStoreClient*> self_;
    engine::Ref<LocalStoreDialog> dialog_;
    bool answersPlaced_ = false;
    std::map<std::string, Transaction> transactions_;
    std::string runId_;  // keeps ids apart from those of earlier runs
    std::uint64_t count_ = 0;
    LocalTimers timers_{"the local store client"};
};

}  // namespace Brisolo::Services
