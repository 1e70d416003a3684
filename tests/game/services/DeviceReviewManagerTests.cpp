/*
 * Tests when a press on the review button asks the store for a review and when it opens the store
 * page instead. CheckDateIAR is the press; it consults the stored date of the last prompt and the
 * inRequest flag. The fake store keeps the callbacks it receives, so a test plays the store's part
 * by calling pendingRequest and then pendingLaunch. Time comes from the harness clock, which makes
 * the stored dates exact.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/StoredSettings.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/review/DeviceReviewManager.h"
#include "tests/support/Harness.h"
#include "tests/support/RecordingUrlOpener.h"

namespace Brisolo {
namespace {

// A store whose review flow answers when the test says so.
class PendingReview final : public Services::IReviewClient {
public:
    std::string ApplicationId() const override { return "com.test.game"; }
    void RequestReviewFlow(std::function<void(const std::string&, const std::string&)> answer) override {
        ++requests;
        pendingRequest = std::move(answer);
    }
    void LaunchReviewFlow(const std::string& info, std::function<void(const std::string&)> done) override {
        launched.push_back(info);
        pendingLaunch = std::move(done);
    }
    int requests = 0;
    std::vector<std::string> launched;
    std::function<void(const std::string&, const std::string&)> pendingRequest;
    std::function<void(const std::string&)> pendingLaunch;
};

class DeviceReviewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Services::ServiceClients::Of(harness.Engine()).review = store;
        // The type is spelled out so that the opener is registered as a UrlOpener; deduction would
        // use RecordingUrlOpener.
        harness.Engine().SetService<engine::UrlOpener>(opener);
    }
    engine::StoredSettings& Settings() { return *harness.Engine().Service<engine::StoredSettings>(); }
    // Writes the date in the same pattern the tests expect the manager to store, which is exact to
    // the second.
    void StoreLastPrompt(engine::TimeSpan ago) {
        const engine::DateTime when = harness.Clock().UtcNow() - ago;
        Settings().SetString(DeviceReviewManager::LastOpenIARKey,
                             when.ToString(engine::DateTime::FullDateTimePattern));
    }

    test_support::Harness harness;
    std::shared_ptr<PendingReview> store = std::make_shared<PendingReview>();
    std::shared_ptr<test_support::RecordingUrlOpener> opener =
        std::make_shared<test_support::RecordingUrlOpener>();
};

TEST_F(DeviceReviewManagerTest, TheFirstPressAsksForTheReviewAndStoresWhen) {
    DeviceReviewManager* manager = DeviceReviewManager::GetInstance();
    manager->CheckDateIAR();
    EXPECT_EQ(store->requests, 1);
    EXPECT_TRUE(opener->opened.empty());
    // The date is already stored here, before the store has answered, so even a flow that fails
    // later counts as a prompt.
    EXPECT_EQ(Settings().GetString(DeviceReviewManager::LastOpenIARKey),
              harness.Clock().UtcNow().ToString(engine::DateTime::FullDateTimePattern));
    EXPECT_EQ(Settings().GetString(DeviceReviewManager::LastOpenIARKey), "Wednesday, 04 March 2026 09:00:00");

    manager->CheckDateIAR();  // still waiting for the store
    EXPECT_EQ(store->requests, 1);

    store->pendingRequest("info-1", "");
    EXPECT_EQ(store->launched, std::vector<std::string>{"info-1"});
    store->pendingLaunch("");
    EXPECT_TRUE(manager->inRequest) << "the button rests a second after the flow";
    // Just over the one-second rest, so the flag has had time to clear.
    harness.RunFor(1.1);
    EXPECT_FALSE(manager->inRequest);
}

TEST_F(DeviceReviewManagerTest, OnlyMoreThanThirtyWholeDaysAfterTheLastPromptAsksAgain) {
    struct Case {
        engine::TimeSpan ago;
        bool asksStore;
    };
    // Whole days count: 30 days and 23 hours is 743 hours and still 30 days, which is not more
    // than thirty. One hour later it is 31 and the store is asked. In the other cases the press
    // opens the store page.
    const Case cases[] = {{engine::TimeSpan::FromDays(30) + engine::TimeSpan::FromHours(23), false},
                          {engine::TimeSpan::FromDays(31), true},
                          {engine::TimeSpan::FromHours(1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ago.TotalHours());
        store->requests = 0;
        opener->opened.clear();
        // The store does not answer in this test, so after the 31-day round the flag would stay
        // set and block the next press.
        DeviceReviewManager::GetInstance()->inRequest = false;
        StoreLastPrompt(c.ago);
        DeviceReviewManager::GetInstance()->CheckDateIAR();
        EXPECT_EQ(store->requests, c.asksStore ? 1 : 0);
        EXPECT_EQ(opener->opened, c.asksStore
                                      ? std::vector<std::string>{}
                                      : std::vector<std::string>{"market://details?id=com.test.game"});
    }
}

TEST_F(DeviceReviewManagerTest, AStoreErrorFreesTheButtonAndTheNextPressOpensTheStorePage) {
    DeviceReviewManager* manager = DeviceReviewManager::GetInstance();
    manager->CheckDateIAR();
    store->pendingRequest("", "ReviewFlowUnavailable");
    // An error clears the flag at once, without the one-second rest that follows a completed flow.
    EXPECT_FALSE(manager->inRequest);
    manager->CheckDateIAR();
    // The first press stored its date, so this one finds a prompt zero days old and opens the
    // page, leaving the request count at one.
    EXPECT_EQ(store->requests, 1);
    EXPECT_EQ(opener->opened, std::vector<std::string>{"market://details?id=com.test.game"});

    // A launch error frees the button too.
    StoreLastPrompt(engine::TimeSpan::FromDays(40));
    manager->CheckDateIAR();
    store->pendingRequest("info-2", "");
    store->pendingLaunch("LaunchFailed");
    EXPECT_FALSE(manager->inRequest);
}

TEST_F(DeviceReviewManagerTest, ADamagedStoredDateAsksForTheReviewAndIsRewritten) {
    // Text that cannot be read as a date is treated like no date at all. The press then replaces
    // it with the current time, so the next press has a usable date again.
    Settings().SetString(DeviceReviewManager::LastOpenIARKey, "yesterday-ish");
    DeviceReviewManager::GetInstance()->CheckDateIAR();
    EXPECT_EQ(store->requests, 1);
    EXPECT_EQ(Settings().GetString(DeviceReviewManager::LastOpenIARKey), "Wednesday, 04 March 2026 09:00:00");
}

}  // namespace
}  // namespace Brisolo
