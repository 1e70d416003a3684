/*
 * Runs LocalRemoteConfigBackend against two files in a temporary directory: one that the tests
 * write as the server's answer, and a cache that carries fetched and active values from run to
 * run. NewRun creates a backend and waits for its defaults, Serve changes the answer, and
 * FetchAndActivate waits for the background fetch before activating. The fake clock decides
 * whether a fetch reuses the last values or asks again, so no test waits for real hours.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "game/services/clients/local/LocalRemoteConfigBackend.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Services {
namespace {

const engine::TimeSpan kTwelveHours(12, 0, 0);

class LocalRemoteConfigBackendTest : public ::testing::Test {
protected:
    // A new backend on the same data dir is the next run of the game.
    std::shared_ptr<LocalRemoteConfigBackend> NewRun() {
        // The backend gets its threads from the engine through this function, so its work runs in
        // the background and has to be waited for.
        auto backend = LocalRemoteConfigBackend::Create(
            dir.Path(), clock,
            [this](std::function<void(std::stop_token)> body) { engine.StartThread(std::move(body)); });
        // SetDefaults reports through a callback. Waiting for it here means that callers can read
        // "K" and "N" as soon as they have the backend.
        std::promise<void> taken;
        backend->SetDefaults({{"K", 0.5f}, {"N", std::int32_t{30}}}, [&taken] { taken.set_value(); });
        taken.get_future().get();
        return backend;
    }

    // Overwrites the previous answer. The stream closes at the end of the statement, so the next
    // fetch sees the complete text.
    void Serve(const std::string& json) { std::ofstream(dir / "remote-config.json") << json; }

    // Fetches and, when the fetch succeeded, activates; answers whether it succeeded.
    bool FetchAndActivate(LocalRemoteConfigBackend& backend) {
        std::promise<bool> fetched;
        auto result = fetched.get_future();
        backend.Fetch(kTwelveHours, [&fetched](bool succeeded) { fetched.set_value(succeeded); });
        // A fetch that never calls back fails the test after 20 seconds instead of hanging the
        // whole run.
        if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the fetch never completed";
            return false;
        }
        const bool succeeded = result.get();
        // A reused fetch counts as success too, so true does not mean that the server was asked;
        // the value of "K" shows that.
        if (succeeded) backend.Activate();
        return succeeded;
    }

    // The next run on a damaged cache serves the defaults, asks the server again and keeps the file
    // aside.
    void ExpectTheServerAskedAgainPast(const std::string& damagedCache) {
        std::ofstream(dir / "remote-config-cache.json") << damagedCache;
        Serve(R"({"K": "2"})");
        auto next = NewRun();
        // The default proves that nothing of the old cache was kept, not even the values that had
        // been active.
        EXPECT_EQ(next->GetString("K"), "0.5");
        // A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(FetchAndActivate(*next));
        EXPECT_EQ(next->GetString("K"), "2");
        EXPECT_EQ(DamagedCaches(), 1);
    }

    // Counts the files set aside by their name's beginning, because a suffix follows it. Each
    // comparison adds 0 or 1.
    int DamagedCaches() const {
        int damaged = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            damaged += entry.path().filename().string().starts_with("remote-config-cache.json.damaged-");
        return damaged;
    }

    test_support::TempDir dir;
    engine::FakeClock clock;
    // Declared last and so destroyed first, while the clock and directory handed to the backends
    // still exist.
    engine::Engine engine;
};

TEST_F(LocalRemoteConfigBackendTest, AFetchWithinTwelveHoursOfTheLastOneReusesItsValuesAcrossRuns) {
    struct Step {
        const char* label;
        double advanceSeconds;
        const char* served;
        bool newRun;
        const char* expected;
    };
    // Each step serves a new value, so "K" tells which fetch it came from. In seconds: the first
    // fetch is at 0, 43199 reuses it and 43200 asks again, so a reuse does not renew the fetch
    // time. The new run at 46800 is 3600 after that fetch and reuses it. Going back 7200 gives
    // 39600, before the last fetch at 43200, and the server is asked.
    const std::vector<Step> steps = {
        {"first fetch asks the server", 0, R"({"K": "1"})", false, "1"},
        {"one second short of 12 h reuses it", 12 * 3600 - 1, R"({"K": "2"})", false, "1"},
        {"at 12 h the server is asked again", 1, R"({"K": "3"})", false, "3"},
        {"the next run within 12 h reuses the last fetch", 3600, R"({"K": "4"})", true, "3"},
        {"a clock set back before the last fetch asks again", -2 * 3600, R"({"K": "5"})", false, "5"},
    };
    auto backend = NewRun();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        clock.Advance(step.advanceSeconds);
        Serve(step.served);
        if (step.newRun) backend = NewRun();
        ASSERT_TRUE(FetchAndActivate(*backend));
        EXPECT_EQ(backend->GetString("K"), step.expected);
    }
}

TEST_F(LocalRemoteConfigBackendTest, ValuesActivatedInAnEarlierRunAreActiveBeforeAnyFetch) {
    Serve(R"({"K": 7})");
    // The first run's backend is a temporary and is gone after this line, so the next run can know
    // the value only from the cache.
    ASSERT_TRUE(FetchAndActivate(*NewRun()));
    auto next = NewRun();
    EXPECT_EQ(next->GetDouble("K"), 7.0);
}

TEST_F(LocalRemoteConfigBackendTest, AFailedFetchKeepsTheActiveValuesAndDoesNotCountAsAFetch) {
    auto backend = NewRun();
    // Valid JSON, but an array and not an object of keys, so the fetch fails and the default stays
    // active.
    Serve("[1, 2]");
    EXPECT_FALSE(FetchAndActivate(*backend));
    EXPECT_EQ(backend->GetString("K"), "0.5");
    Serve(R"({"K": 9})");
    EXPECT_TRUE(FetchAndActivate(*backend));  // within 12 h, but nothing was fetched yet
    EXPECT_EQ(backend->GetDouble("K"), 9.0);
}

TEST_F(LocalRemoteConfigBackendTest, ServesTextsAndNumbersOfDefaultsAndServerValues) {
    Serve(R"({"S": "short", "B": true, "F": 2.25, "Skip": [1]})");
    auto backend = NewRun();
    struct Case {
        const char* key;
        const char* text;
        double number;
    };
    // The server's file already exists, but its keys stay unknown until a fetch is activated. An
    // unknown key gives an empty text and 0.
    const std::vector<Case> before = {{"K", "0.5", 0.5}, {"N", "30", 30}, {"S", "", 0}};
    // "K" and "N" are absent from the server's answer and keep their defaults. Text and true have
    // no numeric value and give 0, and an array is treated as if its key were missing.
    const std::vector<Case> after = {{"K", "0.5", 0.5}, {"N", "30", 30},     {"S", "short", 0},
                                     {"B", "true", 0},  {"F", "2.25", 2.25}, {"Skip", "", 0}};
    for (const Case& c : before) {
        EXPECT_EQ(backend->GetString(c.key), c.text) << c.key;
        EXPECT_EQ(backend->GetDouble(c.key), c.number) << c.key;
    }
    ASSERT_TRUE(FetchAndActivate(*backend));
    for (const Case& c : after) {
        EXPECT_EQ(backend->GetString(c.key), c.text) << c.key;
        EXPECT_EQ(backend->GetDouble(c.key), c.number) << c.key;
    }
}

TEST_F(LocalRemoteConfigBackendTest, ADamagedCacheIsMovedAsideAndTheServerAskedAgain) {
    Serve(R"({"K": "1"})");
    ASSERT_TRUE(FetchAndActivate(*NewRun()));
    // This cache is valid JSON too; it is damaged because the fetch time is text. The clock has
    // not moved since the first fetch, so age cannot be the reason for asking again.
    ExpectTheServerAskedAgainPast(R"({"lastFetch": "yesterday"})");
}

TEST_F(LocalRemoteConfigBackendTest, ACacheFetchedOutsideTheCalendarIsDamagedAndTheServerAskedAgain) {
    // Just past either end of the years 1 to 9999, and the extremes of the number types.
    for (const char* lastFetch : {"-504911232000000001", "2650467744000000000", "-9223372036854775808",
                                  "9223372036854775807", "18446744073709551615"}) {
        SCOPED_TRACE(lastFetch);
        // Clears the files of the round before, so that the helper's count of exactly one damaged
        // cache holds in every round.
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove(entry.path());
        // Apart from the fetch time the cache is well formed. Were it accepted, "K" would read "1"
        // from the start and not the default "0.5".
        ExpectTheServerAskedAgainPast(std::string(R"({"lastFetch":)") + lastFetch +
                                      R"(,"fetched":{"K":"1"},"active":{"K":"1"}})");
    }
}

}  // namespace
}  // namespace Brisolo::Services
