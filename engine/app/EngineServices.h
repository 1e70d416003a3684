#pragma once
// The engine services every run needs, installed the same way by the executable and by the test
// harness: clock, randomness, data folder and settings, assets and documents, scenes, tweens,
// animation, sound, screen, input queue and reachability.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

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
    // The locale variables (LC_ALL, LC_MESSAGES, LANG) the device language is read from.
    std::map<std::string, std::string> localeEnvironment;
    // Where drawing goes: the window's backend; none (headless) draws nowhere.
    std::unique_ptr<RenderBackend> renderBackend;
};

void InstallEngineServices(Engine& engine, EngineServiceSetup& setup);

}  // namespace engine
