/*
 * Exercises the attribution manager through its start, its events and its end, with recording
 * sinks in place of real ones. A test prepares stored settings first and then calls StartManager,
 * because the privacy answer is applied during the start. Ad impressions are raised by hand on a
 * fake source and must come back as revenue records in the log. The fixture shares one engine, one
 * settings store and one log among these steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/storage/StoredSettings.h"
#include "game/services/analytics/AttributionManager.h"
#include "tests/game/services/RecordingClients.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Services {
namespace {

using Managers::AttributionManager;

// The event is public so that a test can raise impressions itself; the manager gets the same event
// through the interface.
class FakeAdImpressions final : public IAdImpressionSource {
public:
    engine::Event<const AdImpressionData&>& ImpressionSuccess() override { return impressions; }
    engine::Event<const AdImpressionData&> impressions;
};

class AttributionManagerTest : public ::testing::Test {
protected:
    AttributionManagerTest() {
        engine.SetService(std::make_shared<engine::StoredSettings>(dir.Path(), clock));
        ServiceClients::Of(engine).adImpressions = ads;
    }

    // Wakes the manager and runs the frame in which it starts.
    AttributionManager& StartManager() {
        auto* manager = engine.CreateObject("Attribution").AddComponent<AttributionManager>();
        engine.Step(1.0 / 60);
        return *manager;
    }

    // Narrows the attribution sink's calls to one kind, such as "limit" or "revenue", keeping
    // their order, so a test can count one kind without the others getting in the way.
    std::vector<testing::RecordedCall> Calls(const std::string& what) const {
        std::vector<testing::RecordedCall> matching;
        for (auto& call : log->Calls("A")) {
            if (call.what == what) matching.push_back(call);
        }
        return matching;
    }

    // The folder and the clock come before the engine because members are destroyed in reverse
    // order: the engine, which is given settings built on both, goes first.
    test_support::TempDir dir;
    engine::FakeClock clock;
    engine::Engine engine;
    std::shared_ptr<testing::CallLog> log = testing::InstallRecordingSinks(engine);
    std::shared_ptr<FakeAdImpressions> ads = std::make_shared<FakeAdImpressions>();
};

TEST_F(AttributionManagerTest, LimitsDataSharingExactlyWhenTheStoredAnswerRefusedPrivacy) {
    struct Case {
        const char* label;
        std::optional<std::string> stored;
        bool limited;
    };
    // The refused and accepted records differ only in acceptedPrivacy, so that field alone decides
    // between them. With no record, or one that cannot be read, sharing is not limited.
    const std::vector<Case> cases = {
        {"nothing stored", std::nullopt, false},
        {"refused", R"({"hasAnswered":true,"acceptedPrivacy":false,"acceptedIDFA":false})", true},
        {"accepted", R"({"hasAnswered":true,"acceptedPrivacy":true,"acceptedIDFA":false})", false},
        {"damaged record reads as new", "{\"hasAnswered\":", false},
    };
    auto* settings = engine.Service<engine::StoredSettings>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The record has to be in place before StartManager. Deleting the key keeps a case with
        // nothing stored independent of the rounds before it.
        if (c.stored)
            settings->SetString("brisolo_privacy_config", *c.stored);
        else
            settings->DeleteKey("brisolo_privacy_config");
        AttributionManager& manager = StartManager();
        const auto limits = Calls("limit");
        ASSERT_EQ(limits.size(), 1u);
        EXPECT_EQ(limits[0].flag, c.limited);
        // The old manager goes and a new log replaces the old one, so the next round again expects
        // exactly one limit call instead of a growing total.
        engine.DestroyImmediate(&manager.gameObject());
        log = testing::InstallRecordingSinks(engine);
    }
}

TEST_F(AttributionManagerTest, EventsAreStillSentWithSharingLimited) {
    engine.Service<engine::StoredSettings>()->SetString(
        "brisolo_privacy_config", R"({"hasAnswered":true,"acceptedPrivacy":false,"acceptedIDFA":false})");
    StartManager().SendEvent("gacha_button_clicked");
    const auto calls = log->Calls("A");
    // Two calls in a fixed order: the limit is set during the start, ahead of the first event.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].what, "limit");
    EXPECT_EQ(calls[1].name, "gacha_button_clicked");
}

TEST_F(AttributionManagerTest, EveryImpressionAfterTheStartBecomesARevenueRecordInDollars) {
    AdImpressionData impression{.auctionId = "auction-7",
                                .adUnit = "rewarded_video",
                                .adNetwork = "NetworkX",
                                .instanceId = "inst-1",
                                .instanceName = "Rewarded Main",
                                .placement = "DailyBonus",
                                .revenue = 0.0125};
    ads->impressions.Raise(impression);  // before the start: nobody listens yet
    AttributionManager& manager = StartManager();
    ads->impressions.Raise(impression);
    // An impression without a revenue is still recorded, with 0.0 and the same currency, rather
    // than skipped.
    impression.revenue.reset();
    ads->impressions.Raise(impression);

    const auto records = Calls("revenue");
    // Three impressions have been raised so far, but the one before the start leaves no record.
    ASSERT_EQ(records.size(), 2u);
    const AdRevenueRecord& first = records[0].revenue;
    EXPECT_EQ(first.mediationPlatform, AttributionManager::MediationPlatform);
    EXPECT_EQ(first.currency, "USD");
    EXPECT_DOUBLE_EQ(first.revenue, 0.0125);
    // The unit id and name come from the instance fields. The impression's own adUnit ends up in
    // adType instead, as checked below.
    EXPECT_EQ(first.adUnitId, "inst-1");
    EXPECT_EQ(first.adUnitName, "Rewarded Main");
    EXPECT_EQ(first.impressionId, "auction-7");
    EXPECT_EQ(first.networkName, "NetworkX");
    EXPECT_EQ(first.placementName, "DailyBonus");
    EXPECT_EQ(first.adType, "rewarded_video");
    EXPECT_EQ(records[1].revenue.revenue, 0.0);
    EXPECT_EQ(records[1].revenue.currency, "USD");

    // Raising once more after the manager is destroyed would give a third record if its handler
    // were still attached.
    engine.DestroyImmediate(&manager.gameObject());
    ads->impressions.Raise(impression);
    EXPECT_EQ(Calls("revenue").size(), 2u);  // the subscription went with the manager
}

}  // namespace
}  // namespace Brisolo::Services
