#pragma once
// One run of the program: builds the engine and its services, starts the first scene, steps frames
// (fixed steps and a virtual clock when headless) until quit, and reports an exit code.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/AppOptions.h"

namespace engine {

class Engine;

struct AppSetup {
    std::filesystem::path authoredAssets;  // scenes, prefabs, layouts, content
    std::filesystem::path builtAssets;     // atlases, sounds, fonts made by the build
    std::string firstScene;                // used when --scene is not given ("#0": build scene 0)
    // The game's own services and clients, installed once the engine's are in place.
    std::function<void(Engine&, const AppOptions&)> installGame;
};

class Application {
public:
    explicit Application(AppOptions options);
    ~Application();

    // Returns the process exit code: 0, 1 for a failed run (script, first scene), 2 for bad usage.
    int Run(const AppSetup& setup);

    static constexpr double kHeadlessStep = 1.0 / 60;

private:
    struct Session;  // what one run builds, torn down in reverse

    // Each step that can fail returns the exit code to end with, 0 to go on.
    int LoadInputScript(Session& session) const;
    int OpenDataDir(Session& session) const;
    int OpenPlatform(Session& session) const;
    void InstallServices(Session& session, const AppSetup& setup) const;
    void StartFirstScene(Session& session, const AppSetup& setup) const;
    void RunFrames(Session& session) const;
    int Finish(Session& session) const;

    AppOptions options_;
};

// Waits on the main thread; a headless run advances its virtual clock instead of sleeping.
void BlockMainThread(Engine& engine, double seconds);

}  // namespace engine
