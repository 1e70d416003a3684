/*
 * Makes purchases through LocalStoreClient and checks the state, number and order of the answers,
 * with a script or a dialog deciding each one. Start installs a client with a script or with none,
 * Buy requests a purchase and records its answers, and frames are run until they arrive. A
 * confirmed purchase stays open until FinishTransaction is called for its id, while cancelled and
 * failed ones leave nothing open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/LocalStoreClient.h"
#include "game/services/clients/local/LocalStoreDialog.h"
#include "tests/support/Harness.h"

namespace Brisolo::Services {
namespace {

class LocalStoreTest : public ::testing::Test {
protected:
    // A null script makes the client ask through its dialog. Calling this again replaces the
    // earlier client, which gives each case a store without old transactions.
    LocalStoreClient& Start(std::shared_ptr<LocalStoreScript> script) {
        store = std::make_shared<LocalStoreClient>(harness.Engine());
        store->SetScript(std::move(script));
        ServiceClients::Of(harness.Engine()).store = store;
        return *store;
    }

    // Buys and records every answer the store gives.
    std::string Buy(const std::string& productId = "currency_offer_sc") {
        // The returned id is available before the answer, so a test can match the two later.
        return store->Purchase(
            {productId, "25 coins", "R$ 1", false},
            [this](const StoreTransaction& transaction) { answers.push_back(transaction); });
    }

    // Reduces the answers to their states in order of arrival, which need not be the order of the
    // purchases.
    std::vector<StorePurchaseState> States() const {
        std::vector<StorePurchaseState> states;
        for (const StoreTransaction& answer : answers) states.push_back(answer.state);
        return states;
    }

    // Declared before the harness: a dialog still open answers "cancelled" while the engine tears down.
    std::vector<StoreTransaction> answers;
    test_support::Harness harness;
    std::shared_ptr<LocalStoreClient> store;
};

TEST_F(LocalStoreTest, AScriptAnswersEachPurchaseOnceAfterAShortWhile) {
    struct Case {
        LocalStoreAnswer answer;
        std::optional<StorePurchaseState> state;  // none: never answered
        std::size_t openAfter;
    };
    // Only the confirmed purchase leaves a transaction open, since nobody finishes it here. The
    // purchase that is never answered is not counted as open either.
    const Case cases[] = {{LocalStoreAnswer::Confirm, StorePurchaseState::Purchased, 1},
                          {LocalStoreAnswer::Cancel, StorePurchaseState::Cancelled, 0},
                          {LocalStoreAnswer::Fail, StorePurchaseState::Failed, 0},
                          {LocalStoreAnswer::NeverAnswers, std::nullopt, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        answers.clear();
        auto script = std::make_shared<LocalStoreScript>();
        script->answers = {c.answer};
        Start(script);
        const std::string id = Buy();
        EXPECT_TRUE(answers.empty());  // never inside the call
        harness.RunFor(1.5);
        // With no expected state the list has to stay empty even after the wait.
        ASSERT_EQ(answers.size(), c.state ? 1u : 0u);
        if (c.state) {
            EXPECT_EQ(answers[0].state, *c.state);
            EXPECT_EQ(answers[0].transactionId, id);
            EXPECT_EQ(answers[0].productId, "currency_offer_sc");
        }
        EXPECT_EQ(store->OpenTransactionCount(), c.openAfter);
        EXPECT_EQ(store->Dialog(), nullptr);
    }
}

TEST_F(LocalStoreTest, ATransactionIsAnsweredOnceAndFinishedOnceWithIdsThatNeverRepeat) {
    // A script without listed answers confirms, so both purchases below succeed.
    Start(std::make_shared<LocalStoreScript>());
    const std::string first = Buy();
    const std::string second = Buy();
    EXPECT_NE(first, second);
    harness.RunFor(1);
    ASSERT_EQ(States(), (std::vector{StorePurchaseState::Purchased, StorePurchaseState::Purchased}));

    // The transaction is still open at this point, yet neither a repeated confirmation nor a late
    // refusal reaches the callback again.
    store->Respond(first, true);  // a confirmation replayed
    store->Respond(first, false);
    EXPECT_EQ(answers.size(), 2u);
    store->FinishTransaction(first);
    store->FinishTransaction(first);
    // Two were open. Finishing the first twice removes it once and leaves the second untouched.
    EXPECT_EQ(store->OpenTransactionCount(), 1u);

    // Another run's client numbers its own transactions apart.
    LocalStoreClient other(harness.Engine());
    // This is the other client's first transaction, just as "first" was here, so a plain counter
    // starting afresh would give equal ids.
    EXPECT_NE(other.Purchase({"p", "t", "R$ 1", false}, {}), first);
}

TEST_F(LocalStoreTest, WithoutAScriptTheDialogShowsThePurchaseAndItsButtonsAnswerIt) {
    Start(nullptr);
    const std::string id = Buy();
    harness.Step();
    LocalStoreDialog* dialog = store->Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->productText->text(), "25 coins");

    // The refusal is answered as Failed and leaves the waiting dialog in place, so the dialog
    // pointer above stays usable. That is why Failed comes before Purchased, though it belongs to
    // the later purchase.
    Buy();  // a second purchase while the dialog waits is refused
    harness.Step(2);
    ASSERT_EQ(States(), std::vector{StorePurchaseState::Failed});

    dialog->confirmButton->Click();
    // Clicked before a frame is stepped; the closing dialog accepts no second answer.
    dialog->confirmButton->Click();
    harness.Step(2);
    ASSERT_EQ(States(), (std::vector{StorePurchaseState::Failed, StorePurchaseState::Purchased}));
    EXPECT_EQ(answers.back().transactionId, id);
    EXPECT_EQ(store->Dialog(), nullptr);

    Buy();
    harness.Step();
    ASSERT_NE(store->Dialog(), nullptr);
    store->Dialog()->cancelButton->Click();
    harness.Step(2);
    EXPECT_EQ(answers.back().state, StorePurchaseState::Cancelled);
}

TEST_F(LocalStoreTest, AnInputScriptSetsTheNextAnswerByACall) {
    Start(nullptr);
    harness.Step();
    // Both calls return an empty text, the valid word as well as the unknown one, so the result
    // does not tell whether an answer was queued. The purchases below do: the first is cancelled
    // and the second opens the dialog, which a queued "maybe" would have prevented.
    EXPECT_EQ(harness.Call("LocalStoreAnswers.Next", std::string("cancel")), "");
    EXPECT_EQ(harness.Call("LocalStoreAnswers.Next", std::string("maybe")), "");  // logged, nothing queued
    Buy();
    harness.RunFor(1);
    EXPECT_EQ(States(), std::vector{StorePurchaseState::Cancelled});
    Buy();  // the list is used up: the dialog again
    harness.Step();
    EXPECT_NE(store->Dialog(), nullptr);
}

TEST(LocalStoreInstallTest, AHeadlessGameAnswersPurchasesByScriptThatAnInputScriptCanSteer) {
    test_support::HarnessOptions options;
    // Boots the game itself, so the store under test is the one the game installs and not one made
    // by the test.
    options.bootGame = true;
    test_support::Harness harness(options);
    harness.Step(2);
    // The registry hands out the interface; the cast gives null if some other kind of store is
    // installed.
    auto* store = dynamic_cast<LocalStoreClient*>(&ServiceClients::Of(harness.Engine()).Store());
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->Script(), nullptr);
    EXPECT_EQ(harness.Call("LocalStoreAnswers.Next", std::string("fail")), "");
    std::vector<StorePurchaseState> states;
    for (int purchase = 0; purchase < 2; ++purchase)
        store->Purchase({"p", "t", "R$ 1", false},
                        [&](const StoreTransaction& transaction) { states.push_back(transaction.state); });
    harness.RunFor(1);
    // The queued "fail" serves the first purchase. With the queue empty, this store falls back on
    // its script's confirmation and not on a dialog.
    EXPECT_EQ(states, (std::vector{StorePurchaseState::Failed, StorePurchaseState::Purchased}));
    EXPECT_EQ(store->Dialog(), nullptr);
}

}  // namespace
}  // namespace Brisolo::Services
