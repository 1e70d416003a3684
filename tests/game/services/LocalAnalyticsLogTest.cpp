/*
 * Sends calls through the local attribution, usage and backend analytics clients, then reads them
 * back with ReadAnalyticsLog and compares member order, value types and call order. Each test has
 * its own temporary directory and a fixed clock, which every client in it shares; the reader is
 * asked for one sink of that directory at a time. Writing has to be finished before the read,
 * since the tests compare exact call counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "game/services/clients/local/AnalyticsLogReader.h"
#include "game/services/clients/local/LocalAttributionClient.h"
#include "game/services/clients/local/LocalBackendAnalyticsClient.h"
#include "game/services/clients/local/LocalUsageAnalyticsClient.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Services {
namespace {

// Lists member names in the order the Json object yields them. The expected list puts "sink"
// before "kind", which sorted keys would not, so the comparison also proves that the written order
// survives parsing.
std::vector<std::string> MemberNames(const engine::Json& line) {
    std::vector<std::string> names;
    for (const auto& [key, value] : line.items()) names.push_back(key);
    return names;
}

class LocalAnalyticsLogTest : public ::testing::Test {
protected:
    test_support::TempDir dir;
    // Local time runs two hours ahead of UTC.
    engine::FakeClock clock{engine::DateTime(2024, 5, 6, 7, 8, 9, engine::DateTimeKind::Utc),
                            engine::TimeSpan(2, 0, 0)};
};

TEST_F(LocalAnalyticsLogTest, AttributionLinesKeepEveryParameterInOrderWithItsExactType) {
    LocalAttributionClient attribution(dir.Path(), clock);
    attribution.SendEvent("daily_bonus_claimed",
                          AnalyticsDictionary{{"is_rewarded_video", true},
                                              {"daily_bonus_position", std::int32_t{3}},
                                              {"big", std::int64_t{1} << 40},
                                              {"ratio", 0.25},
                                              {"single", 0.1f},
                                              {"vlocale", AnalyticsEnum{"Language", "German", 4}},
                                              {"daily_bonus_type", std::string("HC")}});
    const auto calls = ReadAnalyticsLog(dir.Path(), AnalyticsSink::Attribution);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(MemberNames(calls[0].line),
              (std::vector<std::string>{"sink", "kind", "name", "parameters", "time"}));
    EXPECT_EQ(calls[0].line["sink"], "attribution");
    // 07:08:09 UTC plus the two-hour offset gives 09:08:09. The text is local time with
    // milliseconds and carries no zone mark.
    EXPECT_EQ(calls[0].line["time"], "2024-05-06T09:08:09.000");
    // The type names matter as much as the values, because JSON alone would not tell an int32 from
    // an int64 or a float from a double. 1 << 40 is 1099511627776, too large for 32 bits. The
    // float 0.1f has to come back as 0.1; widened to double it would read about 0.1000000015 and
    // the comparison would fail.
    const std::vector<LoggedValue> expected = {
        {"is_rewarded_video", "bool", true},
        {"daily_bonus_position", "int32", 3},
        {"big", "int64", std::int64_t{1} << 40},
        {"ratio", "double", 0.25},
        {"single", "float", 0.1},
        {"vlocale", "enum", "German"},
        {"daily_bonus_type", "text", "HC"},
    };
    EXPECT_EQ(calls[0].parameters, expected);
    // Index 5 is "vlocale", counted from 0. An enum is logged by its value's name, with the enum's
    // own name beside it in a separate member.
    EXPECT_EQ(calls[0].line["parameters"][5]["enumType"], "Language");
}

TEST_F(LocalAnalyticsLogTest, EveryCallOfEachSinkIsOneLineOfItsKind) {
    LocalAttributionClient attribution(dir.Path(), clock);
    LocalUsageAnalyticsClient usage(dir.Path(), clock);
    LocalBackendAnalyticsClient backend(dir.Path(), clock);
    attribution.SetLimitDataSharing(true);
    attribution.SendEvent("gacha_button_clicked");
    attribution.SendEvent("vm_ads_cache_completed",
                          std::vector<AnalyticsValue>{std::string("vcache_completed")});
    AdRevenueRecord record;
    // Only the ad unit is filled in, so the "USD" expected below has to appear without being set
    // by the caller.
    record.adUnitId = "inst";
    attribution.ReportAdRevenue(record);
    usage.CustomEvent("tutorial_skipped", {{"recipe", std::string("latte")}, {"stage", std::int64_t{2}}});
    usage.SetPlayerLevel(5);
    backend.LogAppOpen();
    backend.LogEvent("level_quit", {{"ratio", 1.5}});

    // The three clients wrote into one directory, yet each read returns just its own sink's calls,
    // here four, in the order they were made.
    const auto a = ReadAnalyticsLog(dir.Path(), AnalyticsSink::Attribution);
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].kind, "limitDataSharing");
    EXPECT_EQ(a[0].line["value"], true);
    EXPECT_EQ(a[1].name, "gacha_button_clicked");
    // An event sent without parameters leaves the member out altogether instead of writing an
    // empty one.
    EXPECT_FALSE(a[1].line.contains("parameters"));
    // Positional arguments have no names, so they come back with an empty name but still with
    // their type.
    EXPECT_EQ(a[2].arguments, (std::vector<LoggedValue>{{"", "text", "vcache_completed"}}));
    EXPECT_EQ(a[3].kind, "adRevenue");
    EXPECT_EQ(a[3].line["record"]["adUnitId"], "inst");
    EXPECT_EQ(a[3].line["record"]["currency"], "USD");

    const auto u = ReadAnalyticsLog(dir.Path(), AnalyticsSink::UsageAnalytics);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[0].parameters,
              (std::vector<LoggedValue>{{"recipe", "text", "latte"}, {"stage", "int64", 2}}));
    EXPECT_EQ(u[1].kind, "playerLevel");
    EXPECT_EQ(u[1].line["value"], 5);

    const auto b = ReadAnalyticsLog(dir.Path(), AnalyticsSink::Backend);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].kind, "appOpen");
    EXPECT_EQ(b[1].parameters, (std::vector<LoggedValue>{{"ratio", "double", 1.5}}));
}

TEST_F(LocalAnalyticsLogTest, LinesWrittenFromManyThreadsStayWholeAndInEachThreadsOrder) {
    LocalUsageAnalyticsClient usage(dir.Path(), clock);
    constexpr int kThreads = 4;
    constexpr int kEvents = 50;
    {
        // The jthreads join when this vector goes out of scope, so all 4 * 50 = 200 events are
        // sent before the log is read.
        std::vector<std::jthread> writers;
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([&usage, t] {
                for (int i = 0; i < kEvents; ++i) {
                    // The thread number goes into the event name and the running number into the
                    // first parameter. The 300 characters of padding make each line long, so that
                    // writes mixing with one another would be more likely to show.
                    usage.CustomEvent("e" + std::to_string(t),
                                      {{"i", std::int64_t{i}}, {"pad", std::string(300, 'x')}});
                }
            });
        }
    }
    const auto calls = ReadAnalyticsLog(dir.Path(), AnalyticsSink::UsageAnalytics);
    ASSERT_EQ(calls.size(), static_cast<std::size_t>(kThreads * kEvents));
    // Holds the number expected next from each thread. Lines of different threads may interleave
    // freely: "e2" selects next[2], and only that counter moves on, so a lost, repeated or swapped
    // event of a thread fails at once.
    std::vector<int> next(kThreads, 0);
    for (const LoggedCall& call : calls) {
        const int thread = std::stoi(call.name.substr(1));
        ASSERT_EQ(call.parameters.at(0).value, next[thread]) << call.name;
        ++next[thread];
    }
}

TEST_F(LocalAnalyticsLogTest, TheReaderSkipsALineCutShortAndReadsOn) {
    LocalBackendAnalyticsClient backend(dir.Path(), clock);
    backend.LogEvent("first", {});
    // The temporary stream closes at the end of the statement, so the broken text is in the file
    // before "second" is logged. It ends with a newline, which confines the damage to a single
    // line.
    std::ofstream(AnalyticsLogPath(dir.Path(), AnalyticsSink::Backend), std::ios::app)
        << R"({"sink":"backend","ki)"
        << "\n";
    backend.LogEvent("second", {});
    const auto calls = ReadAnalyticsLog(dir.Path(), AnalyticsSink::Backend);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].name, "first");
    EXPECT_EQ(calls[1].name, "second");
    // Nothing was written for the attribution sink here; the reader answers an empty list for it.
    EXPECT_TRUE(ReadAnalyticsLog(dir.Path(), AnalyticsSink::Attribution).empty());
}

}  // namespace
}  // namespace Brisolo::Services
