#pragma once
// The engine services every run needs, installed the same way by the executable and by the test
// harness: clock, randomness, data folder and settings, assets and documents, scenes, tweens,
// animation, sound, screen, input queue and reachability.
#include <cstdint>
#include <filesystem>
#include <memory>

namespace engine {

class Clock;
class Engine;

struct EngineServiceSetup {
    bool headless = true;
    std::uint64_t seed = 1;
    std::shared_ptr<Clock> clock;  // the system clock in a window run, a virtual one headless
    std::filesystem::path authoredAssets;
    std::filesystem::path builtAssets;
    std::filesystem::path dataDir;     // must exist
    std::filesystem::path remoteRoot;  // remote-content packs; empty: everything ships locally
    bool offline = false;
};

void InstallEngineServices(Engine& engine, const EngineServiceSetup& setup);

}  // namespace engine
