/*
 * Puts the debug prefabs into the hub by wrapping the application's install step. AddDebugTools
 * swaps in a function that runs the game's own installer and then InstallDebugTools, which listens
 * for loaded scenes and, on each hub load, instantiates the prefabs under the hub's screens
 * object.
 */
#include "game/debug/DebugTools.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"

namespace Brisolo::Debug {
namespace {

// Keeps the scene-loaded listener for the engine's lifetime.
struct DebugToolsHook {
    engine::Subscription sceneLoaded;
};

void AddTo(engine::SceneSystem& scenes, engine::Scene& hub) {
    engine::SceneObject* screens = hub.FindRoot(kScreensRoot);
    if (!screens) {
        engine::Log::Error("Debug tools: the hub scene has no \"{}\" object; no debug menu", kScreensRoot);
        return;
    }
    for (const char* prefab : {kMenuPrefab, kTestScreenPrefab}) scenes.InstantiateAsync(prefab, screens);
    engine::Log::Info("Debug tools added to the hub");
}

}  // namespace

void InstallDebugTools(engine::Engine& engine) {
    auto* scenes = engine.Service<engine::SceneSystem>();
    if (!scenes) return;
    auto hook = std::make_shared<DebugToolsHook>();
    hook->sceneLoaded =
        scenes->SceneLoaded().Subscribe([scenes](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.Name() == kHubScene) AddTo(*scenes, scene);
        });
    engine.SetService(std::move(hook));
}

void AddDebugTools(engine::AppSetup& setup) {
    // The existing installer moves into the capture before the field is overwritten, so it is
    // kept. It may be empty, and it runs before the debug tools look up the scene system.
    setup.installGame = [game = std::move(setup.installGame)](engine::Engine& engine,
                                                              const engine::AppOptions& options) {
        if (game) game(engine, options);
        InstallDebugTools(engine);
    };
}

}  // namespace Brisolo::Debug
