/*
 * Checks how analytics events are converted and which sinks they reach. The conversion tests call
 * ToSinkParameters directly, while the routing tests send through the managers in a RoutingScene
 * and read the result back from a shared call log. In that log the letters A, U and B mark the
 * attribution, usage and backend sinks, and the order of entries is the order of sending.
 * Attribution receives the original dictionary, the other two the converted one, so many checks
 * compare the same event on both sides.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/services/analytics/AnalyticsConversion.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/analytics/LevelEventParameters.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "tests/game/services/RecordingClients.h"

namespace Brisolo::Services {
namespace {

using Managers::AnalyticsManager;
using Managers::AttributionManager;
using Managers::RemoteConfigManager;

// Keeps the container's own order and does not sort, since order is what the callers check. Being
// a template, it takes both the original dictionary and the converted parameters.
std::vector<std::string> Keys(const auto& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    return keys;
}

// One value to convert under a fixed key, with the outcome expected for it.
struct ConversionCase {
    const char* label;
    AnalyticsValue value;
    std::optional<SinkValue> expected;  // nullopt: dropped
};

// The type decides, not the value: 2.5 as a double survives while 2.5f is dropped. The shifted
// value, 2 to the power of 40, does not fit in 32 bits, so a conversion that narrowed it would
// show. An empty text is still a text and is kept.
TEST(AnalyticsConversionTest, KeepsTextsWholeNumbersAndDoublesByExactTypeAndDropsTheRest) {
    const std::vector<ConversionCase> cases = {
        {"text", std::string("x"), SinkValue(std::string("x"))},
        {"empty text", std::string(), SinkValue(std::string())},
        {"int32 widens", std::int32_t{-7}, SinkValue(std::int64_t{-7})},
        {"int64 stays", std::int64_t{1} << 40, SinkValue(std::int64_t{1} << 40)},
        {"double stays", 2.5, SinkValue(2.5)},
        {"float dropped", 2.5f, std::nullopt},
        {"bool dropped", true, std::nullopt},
        {"enum dropped", AnalyticsEnum{"Language", "English", 1}, std::nullopt},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.label);
        const SinkParameters converted = ToSinkParameters({{"k", c.value}});
        // A dropped value leaves nothing to index, so the round ends here. For the rest, the size
        // assertion has to come before converted[0] is read.
        if (!c.expected) {
            EXPECT_TRUE(converted.empty());
            continue;
        }
        ASSERT_EQ(converted.size(), 1u);
        EXPECT_EQ(converted[0].first, "k");
        EXPECT_EQ(converted[0].second, *c.expected);  // same alternative and value
    }
}

TEST(AnalyticsConversionTest, KeepsTheDictionaryOrderOfTheSurvivors) {
    // The keys are deliberately out of alphabetical order: a sorted result would read a, b, m, z
    // instead of z, a, m, b. Dropped entries sit between survivors to show that the gaps close
    // without reordering.
    const AnalyticsDictionary dictionary = {
        {"z", std::int32_t{1}}, {"drop", false}, {"a", std::string("t")}, {"m", 0.5}, {"f", 1.0f},
        {"b", std::int64_t{2}}};
    EXPECT_EQ(Keys(ToSinkParameters(dictionary)), (std::vector<std::string>{"z", "a", "m", "b"}));
}

// An engine with the recording sinks, the analytics manager and, as asked, the managers a scene may lack.
// With no backend installed the remote-configuration start never answers, so nothing runs elsewhere.
struct RoutingScene {
    explicit RoutingScene(bool withAttribution = true, bool withRemoteConfig = true) {
        // Members are initialized before this body runs, so the analytics manager already exists
        // when these two are added. It can therefore find them no earlier than this point.
        if (withAttribution) engine.CreateObject("Attribution").AddComponent<AttributionManager>();
        if (withRemoteConfig) engine.CreateObject("RemoteConfig").AddComponent<RemoteConfigManager>();
    }

    // Flattens each call to sink, kind and name, such as "U:event:level_started", so one
    // comparison covers the sinks, the kind of call and the order.
    std::vector<std::string> Sinks() const {
        std::vector<std::string> sinks;
        for (const auto& call : log->Calls()) sinks.push_back(call.sink + ":" + call.what + ":" + call.name);
        return sinks;
    }

    engine::Engine engine;
    // Declared between engine and analytics on purpose: it needs the engine, and the recording
    // sinks are in place before the analytics manager is created.
    std::shared_ptr<testing::CallLog> log = testing::InstallRecordingSinks(engine);
    AnalyticsManager& analytics = *engine.CreateObject("Analytics").AddComponent<AnalyticsManager>();
};

// Uses the scene's default arguments, so both optional managers are present in these tests, and
// each test gets an engine and a log of its own.
class AnalyticsRoutingTest : public ::testing::Test, protected RoutingScene {};

TEST_F(AnalyticsRoutingTest, FansOutUnconvertedToAttributionAndConvertedToUsageThenBackend) {
    const AnalyticsDictionary param = {
        {"a", std::string("x")}, {"b", std::int32_t{3}}, {"c", true}, {"d", 2.5}};
    analytics.SendEvents("level_started", param);

    const auto calls = log->Calls();
    ASSERT_EQ(Sinks(), (std::vector<std::string>{"A:attributes:level_started", "U:event:level_started",
                                                 "B:event:level_started"}));
    // Attribution sees all four entries, including the bool. The other two sinks see three: c is
    // gone and b has widened to 64 bits.
    EXPECT_EQ(calls[0].attributes, param);
    const SinkParameters expected = {{"a", std::string("x")}, {"b", std::int64_t{3}}, {"d", 2.5}};
    EXPECT_EQ(calls[1].parameters, expected);
    EXPECT_EQ(calls[2].parameters, expected);
}

TEST_F(AnalyticsRoutingTest, AnAbsentOrEmptyDictionarySendsNothingButOneWithNothingConvertibleStillSends) {
    analytics.SendEvents("level_quit", std::nullopt);
    analytics.SendEvents("level_quit", AnalyticsDictionary{});
    EXPECT_TRUE(log->Calls().empty());

    // Both values are of dropped types. The event still goes out because the dictionary is judged
    // before conversion: two attributes for attribution, empty parameters for the others.
    analytics.SendEvents("vm_change_bgm", AnalyticsDictionary{{"sfx", true}, {"vlocale", AnalyticsEnum{}}});
    ASSERT_EQ(Sinks(), (std::vector<std::string>{"A:attributes:vm_change_bgm", "U:event:vm_change_bgm",
                                                 "B:event:vm_change_bgm"}));
    EXPECT_EQ(log->Calls()[0].attributes.size(), 2u);
    EXPECT_TRUE(log->Calls()[1].parameters.empty());
    EXPECT_TRUE(log->Calls()[2].parameters.empty());
}

TEST(AnalyticsRoutingPresenceTest, AMissingAttributionOrRemoteConfigManagerSkipsOnlyItsSink) {
    struct Case {
        bool attribution;
        bool remote;
        std::vector<std::string> sinks;
    };
    const std::vector<Case> cases = {
        {false, false, {"U"}},
        {true, false, {"A", "U"}},
        {false, true, {"U", "B"}},
    };
    // A fresh scene per round keeps managers and log entries of one case out of the next. The case
    // with both managers present is what the fixture tests run with.
    for (const Case& c : cases) {
        RoutingScene scene(c.attribution, c.remote);
        scene.analytics.SendEvents("player_stars", LevelEventParameters("CoffeeShop", 4, 9));
        std::vector<std::string> sinks;
        for (const auto& call : scene.log->Calls()) sinks.push_back(call.sink);
        EXPECT_EQ(sinks, c.sinks) << "attribution " << c.attribution << ", remote " << c.remote;
    }
}

TEST_F(AnalyticsRoutingTest, AttributionManagerEventsReachTheAttributionSinkAlone) {
    AttributionManager& attribution = *AttributionManager::GetInstance();
    // The overload picks the kind of call: a name alone is logged as event, a name with a value
    // list as arguments, and a dictionary followed by a name as attributes. No conversion happens
    // on this path, so the enum value arrives intact.
    attribution.SendEvent("gacha_button_clicked");
    attribution.SendEvent("vm_ads_cache_completed",
                          std::vector<AnalyticsValue>{std::string("vcache_completed")});
    attribution.SendEvent(AnalyticsDictionary{{"vlocale", AnalyticsEnum{"Language", "French", 2}}},
                          "vm_change_locale");

    EXPECT_EQ(Sinks(),
              (std::vector<std::string>{"A:event:gacha_button_clicked", "A:arguments:vm_ads_cache_completed",
                                        "A:attributes:vm_change_locale"}));
    EXPECT_EQ(log->Calls()[1].arguments, std::vector<AnalyticsValue>{std::string("vcache_completed")});
    EXPECT_EQ(log->Calls()[2].attributes[0].second, AnalyticsValue(AnalyticsEnum{"Language", "French", 2}));
}

TEST_F(AnalyticsRoutingTest, LevelFinishedPutsWinBeforeStarsOnAWinAndAfterOnALoss) {
    analytics.SendEvents("level_finished", LevelFinishedParameters("CoffeeShop", 3, 12, true));
    analytics.SendEvents("level_finished", LevelFinishedParameters("CoffeeShop", 3, 12, false));
    const auto calls = log->Calls();
    // Two events times three sinks: indexes 0 to 2 belong to the win and 3 to 5 to the loss, each
    // in the order attribution, usage, backend.
    ASSERT_EQ(calls.size(), 6u);

    const std::vector<std::string> won = {"restaurant_name", "stage", "win", "stars"};
    const std::vector<std::string> lost = {"restaurant_name", "stage", "stars", "win"};
    EXPECT_EQ(Keys(calls[0].attributes), won);
    EXPECT_EQ(Keys(calls[1].parameters), won);
    EXPECT_EQ(Keys(calls[5].parameters), lost);
    // The outcome travels as text; a bool would have been dropped by the conversion. Its index
    // moves from 2 on a win to 3 on a loss, while the stage stays at 1.
    EXPECT_EQ(calls[1].parameters[2].second, SinkValue(std::string("true")));
    EXPECT_EQ(calls[4].parameters[3].second, SinkValue(std::string("false")));
    EXPECT_EQ(calls[4].parameters[1].second, SinkValue(std::int64_t{3}));
    EXPECT_EQ(calls[4].parameters[2].second, SinkValue(std::int64_t{12}));
}

}  // namespace
}  // namespace Brisolo::Services
