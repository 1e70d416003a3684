// The layout loader: a prefab document built into a scene (not woken, as the layout check does),
// with the game's component types and the authored prefabs it may place.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/app/EngineServices.h"
#include "engine/core/Clock.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/SceneSystem.h"
#include "fuzz/FuzzTarget.h"

namespace {

// The engine and its services that the inputs are built in, headless and offline, with a data
// folder of its own that is deleted at the end.
struct World {
    // The process id keeps fuzzers running side by side out of each other's folders.
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("brisolo-fuzz-layout-" + std::to_string(::getpid()));
    engine::Engine engine;
    engine::FolderDocumentSource documents{BRISOLO_SOURCE_ASSETS};

    World() {
        std::filesystem::create_directories(dataDir);
        engine::EngineServiceSetup setup;
        setup.dataDir = dataDir;
        setup.headless = true;
        setup.clock = std::make_shared<engine::FakeClock>();
        setup.authoredAssets = BRISOLO_SOURCE_ASSETS;
        setup.builtAssets = BRISOLO_BUILT_ASSETS;
        setup.offline = true;
        engine::InstallEngineServices(engine, setup);
    }
    ~World() {
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code error;
        std::filesystem::remove_all(dataDir, error);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto json = engine::ParseJson(fuzz::Text(data, size));
    if (!json) return 0;
    // Created at the first input that parses and shared by the later ones, so each input has to
    // clear away its own objects and scene below.
    static World world;
    engine::Scene& scratch = world.engine.CreateScene("fuzz");
    {
        engine::Engine::WakeBatch batch(world.engine);
        engine::BuildResult built =
            engine::ObjectBuilder(&world.documents).BuildPrefab(json.Value(), scratch, nullptr);
        // The roots are destroyed while the batch is still open, so they are gone before its end
        // could wake them.
        for (engine::SceneObject* root : built.roots) world.engine.DestroyImmediate(root);
    }
    world.engine.UnloadSceneNow(scratch);
    return 0;
}
