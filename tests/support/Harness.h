#pragma once
// Runs the engine (and, once booted, the game) headless for a test: a temp data folder, a fake clock
// that moves with the frames, seeded randomness, and frame stepping.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"
#include "game/progression/save/SaveFile.h"
#include "game/services/clients/local/AnalyticsLogReader.h"
#include "tests/support/TempDir.h"

namespace test_support {

struct HarnessOptions {
    std::uint64_t seed = 12345;
    // A weekday morning, so daily timers are well away from midnight.
    engine::DateTime startUtc = engine::DateTime(2026, 3, 4, 9, 0, 0, engine::DateTimeKind::Utc);
    engine::TimeSpan utcOffset{};
    bool offline = false;
    std::filesystem::path authoredAssets = BRISOLO_SOURCE_ASSETS;
    std::filesystem::path builtAssets = BRISOLO_BUILT_ASSETS;
    // Reuse a data folder (a second start of the same player); empty: a fresh temp folder.
    std::filesystem::path dataDir;
    // Install the game's services and start from build scene 0, as the executable does.
    bool bootGame = false;
    // The locale variables the device language is read from.
    std::map<std::string, std::string> localeEnvironment;
};

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& Engine() { return *engine_; }
    engine::FakeClock& Clock() { return *clock_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    // One frame of 1/60 s; the fake clock moves with it.
    void Step(int frames = 1);
    void RunFor(double seconds);
    // Steps until `done` answers true; false when `timeoutSeconds` of frames pass first.
    bool RunUntil(const std::function<bool()>& done, double timeoutSeconds = 30);

    // The input script's actions, at once; each answers what went wrong (empty when it worked).
    std::string Tap(const std::string& nameOrPath);
    std::string Click(const std::string& typeDotField);
    std::string Call(const std::string& typeDotMethod, engine::MethodArg arg = {});

    // The type names of the screens open now.
    std::vector<std::string> OpenViews() const;
    // The save file as a new start would read it; empty when there is none or it does not read.
    std::optional<Brisolo::Managers::SaveFile> ReadSave() const;
    // What the local analytics clients wrote for one sink, in order.
    std::vector<Brisolo::Services::LoggedCall> Events(Brisolo::Services::AnalyticsSink sink) const;

private:
    std::unique_ptr<TempDir> ownDataDir_;
    std::filesystem::path dataDir_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::optional<engine::Engine> engine_;
};

}  // namespace test_support
