/*
 * Checks that a store purchase is granted once, is saved together with its grant and stays known
 * after a restart. A hand-driven store keeps the answer callbacks, so a test can report a purchase
 * late, twice or with contradicting states. The fixture counts the grants and records what the
 * buyer is told, and both outlive a restart of the run, while the store is made anew. The last
 * test covers the saved purchase data by itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/StorePurchases.h"
#include "game/progression/save/SaveProfile.h"
#include "game/services/clients/ServiceClients.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers::progression_test {
namespace {

using Services::StorePurchaseState;
using Services::StoreTransaction;

// A store the test answers by hand, as often as it likes.
class HandStore final : public Services::IStoreClient {
public:
    std::vector<std::string> purchases;  // product ids asked for
    std::vector<std::string> finished;
    std::vector<Answer> answers;

    std::string Purchase(const Services::StoreProduct& product, Answer answer) override {
        // The callback is kept instead of being called, so the purchase stays open until the test
        // reports it. Ids follow the number of purchases: the first is t1, the second t2.
        purchases.push_back(product.productId);
        answers.push_back(std::move(answer));
        return "t" + std::to_string(purchases.size());
    }
    void FinishTransaction(const std::string& transactionId) override { finished.push_back(transactionId); }

    // The index counts from 0, so purchase 0 reports as t1 unless an id is given. Passing an id
    // lets a test replay a transaction of an earlier run. An index that was never bought throws.
    void Report(std::size_t purchase, StorePurchaseState state, std::string id = {}) {
        if (id.empty()) id = "t" + std::to_string(purchase + 1);
        answers.at(purchase)({id, purchases.at(purchase), state, {}});
    }
};

class StorePurchasesTest : public ::testing::Test {
protected:
    StorePurchasesTest() { Start(); }

    void Start() {
        // The new run would be built before the assignment drops an old one, so a test that
        // restarts resets the run first. The store is new as well, and its ids begin at t1 again.
        run = std::make_unique<ProgressionTestRun>(folder.Path());
        store = std::make_shared<HandStore>();
        Services::ServiceClients::Of(run->Engine()).store = store;
        run->PlaceManagers(false);
    }

    // Buys a pack worth `coins`, recording the grants and what the buyer hears.
    void Buy(const std::string& productId, bool oneTime, int coins = 10) {
        // The first callback is the grant and the second is the buyer's answer. They are recorded
        // apart because a replay must not repeat either of them.
        StorePurchases::Buy(
            {productId, "pack", "R$ 1", oneTime},
            [this, coins] {
                run->Player().AddSC(coins);
                ++grants;
            },
            [this](bool granted) { heard.push_back(granted); });
    }

    test_support::TempDir folder;
    std::unique_ptr<ProgressionTestRun> run;
    std::shared_ptr<HandStore> store;
    int grants = 0;
    std::vector<bool> heard;
};

TEST_F(StorePurchasesTest, APaidTransactionGrantsOnceHoweverOftenTheStoreReportsIt) {
    const int coins = run->Profile().scAmount;
    Buy("currency_offer_sc", false);
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_TRUE(heard.empty());
    store->Report(0, StorePurchaseState::Purchased);
    store->Report(0, StorePurchaseState::Purchased);  // replayed
    store->Report(0, StorePurchaseState::Cancelled);  // and contradicted
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(run->Profile().scAmount, coins + 10);
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The replayed report is finished again although it grants nothing. The cancelled one adds no
    // third entry, and three reports gave the buyer a single answer.
    EXPECT_EQ(store->finished, (std::vector<std::string>{"t1", "t1"}));
    // Saved with the grant: the file holds the transaction and the coins together.
    const engine::Json saved = run->SavedJson();
    EXPECT_EQ(saved["storePurchaseData"]["grantedTransactions"], engine::Json::array({"t1"}));
    EXPECT_EQ(saved["playerData"]["scAmount"], coins + 10);
}

TEST_F(StorePurchasesTest, ACancelledOrFailedPurchaseGrantsNothingAndRecordsNothing) {
    for (StorePurchaseState state : {StorePurchaseState::Cancelled, StorePurchaseState::Failed}) {
        heard.clear();
        Buy("currency_offer_hc", false);
        // Both rounds share one store, so the last index is the purchase just made: 0 in the first
        // round and 1 in the second.
        store->Report(store->purchases.size() - 1, state);
        EXPECT_EQ(heard, std::vector<bool>{false});
    }
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(store->finished.empty());
    // The list stays absent, not merely empty, when nothing was ever granted.
    EXPECT_FALSE(run->Player().GetStorePurchaseData().grantedTransactions);
}

TEST_F(StorePurchasesTest, AOneTimePackStaysOwnedAcrossARestartAndAReplayedTransactionGrantsNothing) {
    Buy("bundle_coffeeshop_1", true);
    store->Report(0, StorePurchaseState::Purchased);
    ASSERT_EQ(grants, 1);
    EXPECT_TRUE(StorePurchases::Owns("bundle_coffeeshop_1"));
    EXPECT_FALSE(StorePurchases::Owns("bundle_coffeeshop_2"));

    // Ends the first run before the second opens the folder. The grant count and the buyer's
    // answers belong to the fixture and carry over, so the list below reads true, then false.
    run.reset();
    Start();  // the same data folder: the profile is loaded again
    EXPECT_TRUE(StorePurchases::Owns("bundle_coffeeshop_1"));
    Buy("bundle_coffeeshop_1", true);  // refused without asking the store
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // The store of the new run reports the old transaction again for a new purchase.
    const int coins = run->Profile().scAmount;
    Buy("currency_offer_sc", false);
    // The product differs from the one first bought with t1, so it is the saved transaction id
    // that blocks the grant. The transaction is still finished.
    store->Report(0, StorePurchaseState::Purchased, "t1");
    EXPECT_EQ(run->Profile().scAmount, coins);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(store->finished, std::vector<std::string>{"t1"});
}

TEST_F(StorePurchasesTest, ASaveFromBeforeTheStoreLoadsWithNothingOwned) {
    run.reset();
    {
        // The run started by the fixture is already gone, and this one ends with the block, before
        // Start loads the profile that it wrote.
        ProgressionTestRun writer(folder.Path());
        std::ifstream in(std::filesystem::path(BRISOLO_SOURCE_ASSETS).parent_path() / "tests" / "fixtures" /
                         "profiles" / "one-star.json");
        engine::Json profile = engine::Json::parse(in);
        // Removing the section gives a profile that knows nothing of purchases. Loading must
        // accept that, and the purchase below must create the section again.
        profile.erase("storePurchaseData");
        ASSERT_TRUE(WriteSaveProfile(profile));
    }
    Start();
    EXPECT_EQ(run->Profile().playerStars, 1);
    EXPECT_FALSE(StorePurchases::Owns("bundle_coffeeshop_1"));
    Buy("bundle_coffeeshop_1", true);
    store->Report(0, StorePurchaseState::Purchased);
    EXPECT_EQ(run->SavedJson()["storePurchaseData"]["entitlements"],
              engine::Json::array({"bundle_coffeeshop_1"}));
}

TEST(StorePurchaseDataTest, KeepsTheLatestTransactionsAndEachEntitlementOnce) {
    StorePurchaseData data;
    // Three more than the limit are recorded, so t0, t1 and t2 drop out and t3 is the oldest one
    // kept. The pack is recorded with every transaction but is listed once.
    const std::size_t total = StorePurchaseData::kKeptTransactions + 3;
    for (std::size_t n = 0; n < total; ++n) data.RecordGrant("t" + std::to_string(n), "pack", true);
    ASSERT_EQ(data.grantedTransactions->size(), StorePurchaseData::kKeptTransactions);
    EXPECT_FALSE(data.WasGranted("t2"));
    EXPECT_TRUE(data.WasGranted("t3"));
    EXPECT_TRUE(data.WasGranted("t" + std::to_string(total - 1)));
    EXPECT_EQ(*data.entitlements, std::vector<std::string>{"pack"});
}

}  // namespace
}  // namespace Brisolo::Managers::progression_test
