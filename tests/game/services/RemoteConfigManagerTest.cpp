/*
 * Checks how remote values reach the game: the table of built-in defaults, the manager that serves
 * them, and what it sends to analytics. The fixture tests first write an optional server file,
 * then wake the manager, then step frames until the result of the threaded fetch shows. Before
 * that point, and for a key outside the defaults, a number reads as -1 and a text as empty. The
 * last test swaps in a backend whose dependency check fails, and expects the manager to ask it for
 * nothing more, send nothing and log one error.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/content/ContentRemoteValues.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/clients/local/AnalyticsLogReader.h"
#include "game/services/clients/local/LocalServiceClients.h"
#include "game/services/remote/RemoteConfigDefaults.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "tests/game/services/RecordingClients.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Managers {
namespace {

using Services::AnalyticsSink;

// The built-in defaults as the server's dashboard knows them, in registration order.
struct DefaultEntry {
    const char* key;
    float value;
    // True when the default must be registered as a 32-bit integer instead of a float. The
    // expected number is kept as a float either way.
    bool wholeNumber;
};
// The order matters here, because the table test compares by index. A key added to or moved in the
// registered table needs the same change in this list.
const std::vector<DefaultEntry> kDefaults = {
    {"GachaTier1EnergyPercentage", 20, false},
    {"GachaTier1EnergyMinValue", 10, false},
    {"GachaTier2SoftCoinPercentage", 10, false},
    {"GachaTier2SoftCoinMinValue", 100, false},
    {"GachaTier3HardCoinPercentage", 10, false},
    {"GachaTier3HardCoinMinValue", 3, false},
    {"GachaTier4SoftCoinPercentage", 10, false},
    {"GachaTier4SoftCoinMinValue", 1500, false},
    {"GachaTier4HardCoinPercentage", 10, false},
    {"GachaTier4HardCoinMinValue", 6, false},
    {"GachaTier5SoftCoinPercentage", 10, false},
    {"GachaTier5SoftCoinMinValue", 2500, false},
    {"GachaTier5HardCoinPercentage", 10, false},
    {"GachaTier5HardCoinMinValue", 10, false},
    {"Ad_General_Inter_Active", 1, false},
    {"Ad_General_Inter_Cooldown", 1, false},
    {"Ad_General_Inter_Countdown_For_First_Show", 1, false},
    {"Ad_General_Inter_Show_Prob", 100, false},
    {"Ad_Map~FreeDiamond_Activate", 1, false},
    {"Ad_Map~FreeDiamond_Cooldown", 1, false},
    {"Ad_Map~FreeDiamond_Amount_Offered", 1, false},
    {"Ad_Map~FreeDiamond_Credits", 1, false},
    {"AB_Test_Process_Time", 30, true},
};

TEST(RemoteConfigDefaultsTest, RegistersTheTwentyThreeKeysInOrderWithTheirTypes) {
    const Services::RemoteDefaults table = RemoteConfigDefaultsTable();
    // Stops the test on a size mismatch, because the loop indexes both lists with the same
    // counter.
    ASSERT_EQ(table.size(), kDefaults.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(kDefaults[i].key);
        EXPECT_EQ(table[i].first, kDefaults[i].key);
        if (kDefaults[i].wholeNumber) {
            // The cast makes the expected default from an integer, so 30 has to be registered as
            // an integer and not as 30.0f.
            EXPECT_EQ(table[i].second,
                      Services::RemoteDefaultValue(static_cast<std::int32_t>(kDefaults[i].value)));
        } else {
            EXPECT_EQ(table[i].second, Services::RemoteDefaultValue(kDefaults[i].value));
        }
    }
}

// A game run on a temp data dir with the local clients; the backend's workers are real threads.
class RemoteConfigManagerTest : public ::testing::Test {
protected:
    // The clock is set in the constructor, before a test can call Wake, so the manager starts with
    // the fake clock already in place.
    RemoteConfigManagerTest() { engine.SetService<engine::Clock>(std::make_shared<engine::FakeClock>()); }

    // The temporary stream closes at the end of the statement, so the whole text is on disk when
    // it returns. Call this before Wake, so that the file is there when the fetch runs.
    void WriteServerValues(const std::string& json) { std::ofstream(dir / "remote-config.json") << json; }

    // Installs the clients before adding the component, so the manager finds them when it starts.
    // The engine owns the returned manager, and the reference is good only until its object is
    // destroyed.
    RemoteConfigManager& Wake() {
        Services::InstallLocalServiceClients(engine, dir.Path());
        return *engine.CreateObject("RemoteConfig").AddComponent<RemoteConfigManager>();
    }

    // Steps frames until `done` holds; the bound only keeps a broken start from hanging the run.
    bool StepUntil(const std::function<bool()>& done) {
        // The limit is in real time because the fetch runs on real threads, whose progress has no
        // fixed relation to the number of frames stepped.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine.Step(1.0 / 60);
            // Gives the worker threads time to run between frames instead of spinning through
            // thousands of steps.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    test_support::TempDir dir;
    engine::Engine engine;
};

TEST_F(RemoteConfigManagerTest, AnswersNothingBeforeTheFetchAndTheDefaultsOnceReady) {
    RemoteConfigManager& remote = Wake();
    EXPECT_EQ(Models::ContentRemoteValues::Get(), &remote);
    // The fetch starts on the main thread, so before any frame the values cannot be ready.
    EXPECT_FALSE(remote.IsRemoteConfigReady());
    EXPECT_EQ(remote.GetRemoteValue("GachaTier2SoftCoinPercentage"), -1.0f);
    EXPECT_EQ(remote.GetRemoteValueString("AB_Test_Process_Time"), "");

    ASSERT_TRUE(StepUntil([&] { return remote.IsRemoteConfigReady(); }));
    // With no server file written, each key must answer with its built-in number, including the
    // one registered as an integer.
    for (const DefaultEntry& entry : kDefaults) {
        EXPECT_EQ(remote.GetRemoteValue(entry.key), entry.value) << entry.key;
    }
    // Whole numbers come back as text without a decimal part, whether registered as an integer
    // (30) or as a float (1500).
    EXPECT_EQ(remote.GetRemoteValueString("AB_Test_Process_Time"), "30");
    EXPECT_EQ(remote.GetRemoteValueString("GachaTier4SoftCoinMinValue"), "1500");
    // Being ready does not change the answer for a key that has no default.
    EXPECT_EQ(remote.GetRemoteValue("Ad_Shop~FreeCoins_Activate"), -1.0f);
    EXPECT_EQ(remote.GetRemoteValueString("Ad_Shop~FreeCoins_Activate"), "");
    EXPECT_EQ(Models::ContentRemoteValues::Get()->GetStringValue("AB_Test_Process_Time"), "30");
}

TEST_F(RemoteConfigManagerTest, ServerValuesOverrideDefaultsButNeverAddKeys) {
    WriteServerValues(R"({"GachaTier4SoftCoinMinValue": 2000, "AB_Test_Process_Time": "short",
                          "Ad_Shop~FreeCoins_Activate": 1})");
    RemoteConfigManager& remote = Wake();
    // Waits for the server's text itself rather than for readiness, so the checks below are sure
    // to run with the fetched values in place.
    ASSERT_TRUE(StepUntil([&] { return remote.GetRemoteValueString("AB_Test_Process_Time") == "short"; }));
    EXPECT_EQ(remote.GetRemoteValue("GachaTier4SoftCoinMinValue"), 2000.0f);
    // A key the server file leaves out keeps its default.
    EXPECT_EQ(remote.GetRemoteValue("GachaTier2SoftCoinPercentage"), 10.0f);
    EXPECT_EQ(remote.GetRemoteValue("AB_Test_Process_Time"), 0.0f);  // a text that is no number
    // The server sends 1 for this key, but it has no default, so it still reads as unknown.
    EXPECT_EQ(remote.GetRemoteValue("Ad_Shop~FreeCoins_Activate"), -1.0f);
    EXPECT_EQ(Models::ContentRemoteValues::Get()->GetStringValue("AB_Test_Process_Time"), "short");
}

TEST_F(RemoteConfigManagerTest, AFailedFetchStillBecomesReadyOnTheDefaults) {
    // Broken JSON makes the fetch fail. The manager must still become ready, or whatever waits for
    // readiness would wait forever.
    WriteServerValues("{ not json");
    RemoteConfigManager& remote = Wake();
    ASSERT_TRUE(StepUntil([&] { return remote.IsRemoteConfigReady(); }));
    EXPECT_EQ(remote.GetRemoteValue("GachaTier5SoftCoinMinValue"), 2500.0f);
}

TEST_F(RemoteConfigManagerTest, TheStartSendsTheAppOpenToTheBackendAndTheDefaultsEventToAttribution) {
    RemoteConfigManager& remote = Wake();
    ASSERT_TRUE(StepUntil([&] { return remote.IsRemoteConfigReady(); }));
    // Sent after readiness, so it has to follow the app-open in the backend's log and must not
    // appear in the attribution log.
    remote.SendEvent("level_started", {{"stage", std::int64_t{2}}});

    const auto backend = Services::ReadAnalyticsLog(dir.Path(), AnalyticsSink::Backend);
    // The size is asserted first because the next lines index into the list.
    ASSERT_EQ(backend.size(), 2u);
    EXPECT_EQ(backend[0].kind, "appOpen");
    EXPECT_EQ(backend[1].name, "level_started");
    const auto attribution = Services::ReadAnalyticsLog(dir.Path(), AnalyticsSink::Attribution);
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0].name, "vm_remote_config");
    EXPECT_TRUE(attribution[0].parameters.empty());
    EXPECT_TRUE(Services::ReadAnalyticsLog(dir.Path(), AnalyticsSink::UsageAnalytics).empty());
}

TEST_F(RemoteConfigManagerTest, OnlyTheLiveInstanceServesContentAndItTakesItselfBackWhenItGoes) {
    RemoteConfigManager& remote = Wake();
    // The second manager must not take over the content values, neither when it is added nor when
    // it goes away in the next frame.
    engine.CreateObject("Duplicate").AddComponent<RemoteConfigManager>();
    EXPECT_EQ(Models::ContentRemoteValues::Get(), &remote);
    engine.Step(1.0 / 60);  // the duplicate removes itself
    EXPECT_EQ(Models::ContentRemoteValues::Get(), &remote);
    // Destroying takes effect with the next step. After that the content side must see null and
    // not a pointer to the dead manager.
    engine.Destroy(&remote.gameObject());
    engine.Step(1.0 / 60);
    EXPECT_EQ(Models::ContentRemoteValues::Get(), nullptr);
}

// A backend whose dependencies are missing; it records whether anything else was asked of it.
class MissingDependenciesBackend final : public Services::IRemoteConfigBackend {
public:
    void CheckDependencies(std::function<void(Services::BackendDependencyStatus)> onDone) override {
        // The answer comes from another thread, as it may from a real backend. The callback is
        // copied into the thread, so it outlives this call.
        worker = std::jthread([onDone] { onDone(Services::BackendDependencyStatus::Missing); });
    }
    void SetDefaults(Services::RemoteDefaults, std::function<void()>) override { ++otherCalls; }
    void Fetch(engine::TimeSpan, std::function<void(bool)>) override { ++otherCalls; }
    void Activate() override { ++otherCalls; }
    // An answer unlike both the defaults and the "unknown" values, so a manager that asked this
    // backend by mistake would show 42.
    double GetDouble(const std::string&) const override { return 42; }
    std::string GetString(const std::string&) const override { return "42"; }

    // Atomic, since a call could come from either the worker or the main thread.
    std::atomic<int> otherCalls{0};
    // Declared after the counter, so it is destroyed first, and its destructor joins the thread
    // while the other members still exist.
    std::jthread worker;
};

TEST(RemoteConfigUnavailableTest, MissingDependenciesLeaveEveryValueUnansweredAndSendNothing) {
    std::vector<std::string> errors;
    std::mutex errorsMutex;
    const auto listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        // Log lines can arrive from the worker thread as well as from the main thread, so the list
        // needs the lock.
        std::lock_guard lock(errorsMutex);
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Created outside the inner scope, so the backend outlives the engine and the manager that use
    // it.
    auto backend = std::make_shared<MissingDependenciesBackend>();
    {
        engine::Engine engine;
        auto log = Services::testing::InstallRecordingSinks(engine);
        // Must happen before the component is added, because the manager asks for the dependency
        // check as it starts.
        Services::ServiceClients::Of(engine).remoteConfig = backend;
        auto& remote = *engine.CreateObject("RemoteConfig").AddComponent<RemoteConfigManager>();
        // Once this returns, the failure has been reported, so the frames below cannot run ahead
        // of it. It also needs the check to have started already: joining a thread that never ran
        // throws.
        backend->worker.join();
        // A few frames let work handed over to the main thread run before the test claims that
        // nothing happened.
        for (int frame = 0; frame < 5; ++frame) engine.Step(1.0 / 60);

        EXPECT_FALSE(remote.IsRemoteConfigReady());
        EXPECT_EQ(remote.GetRemoteValue("GachaTier4SoftCoinMinValue"), -1.0f);
        EXPECT_EQ(remote.GetRemoteValueString("AB_Test_Process_Time"), "");
        EXPECT_EQ(backend->otherCalls, 0);
        EXPECT_TRUE(log->Calls().empty());  // no app-open, no "vm_remote_config"
    }
    // Removed only after the engine is gone, so errors logged while it shuts down count too. The
    // listener refers to local variables and must not outlive them.
    engine::Log::RemoveListener(listener);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("missing"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Brisolo::Managers
