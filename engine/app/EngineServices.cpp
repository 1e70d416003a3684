#include "engine/app/EngineServices.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/app/AppControl.h"
#include "engine/assets/AssetServices.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSystem.h"
#include "engine/device/DeviceLanguage.h"
#include "engine/device/LoggingUrlOpener.h"
#include "engine/device/Reachability.h"
#include "engine/device/Screen.h"
#include "engine/device/SdlUrlOpener.h"
#include "engine/input/RawInput.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/sound/AudioClipLoader.h"
#include "engine/sound/SoundDevice.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Takes the setup by non-const reference because the render backend is moved out of it; the other
// settings are only read.
void InstallEngineServices(Engine& engine, EngineServiceSetup& setup) {
    engine.SetService(std::make_shared<AppControl>());
    engine.SetService(std::make_shared<Screen>());
    engine.SetService(std::make_shared<RawInputQueue>());
    engine.SetService(std::make_shared<Reachability>(!setup.offline));
    engine.SetService(std::make_shared<DeviceLanguage>(setup.localeEnvironment));
    if (setup.headless)
        engine.SetService<UrlOpener>(std::make_shared<LoggingUrlOpener>());
    else
        engine.SetService<UrlOpener>(std::make_shared<SdlUrlOpener>());
    engine.SetService(std::make_shared<Random>(setup.seed));
    // A null clock in the setup means real time. The reference returned here is the installed
    // clock, whichever was chosen, so the settings below share it with the engine.
    Clock& clock = engine.SetService<Clock>(setup.clock ? setup.clock : std::make_shared<SystemClock>());
    engine.SetService(std::make_shared<DataDirectory>(DataDirectory{setup.dataDir}));
    engine.SetService(std::make_shared<StoredSettings>(setup.dataDir, clock));

    AssetServicesSetup assets;
    assets.roots = {setup.authoredAssets, setup.builtAssets};
    assets.dataDir = setup.dataDir;
    assets.remoteRoot = setup.remoteRoot;
    assets.fallbackDocuments = std::make_shared<FolderDocumentSource>(setup.authoredAssets);
    AssetServices installed = InstallAssetServices(engine, assets);
    RegisterAudioLoader(*installed.catalog);
    AnimatorControllers::RegisterLoader(*installed.catalog);
    RegisterRenderLoaders(*installed.catalog);
    engine.SetService(std::make_shared<SceneSystem>(engine, installed.documents));

    // Ownership passes to the renderer, which leaves the setup without a backend: using the same
    // setup again would draw nowhere.
    std::unique_ptr<RenderBackend> backend = std::move(setup.renderBackend);
    if (!backend) {
        const Screen& screen = *engine.Service<Screen>();
        backend = std::make_unique<NullRenderBackend>(screen.Width(), screen.Height(),
                                                      NullRenderBackend::Recording::Nothing);
    }
    engine.SetService(std::make_shared<Renderer>(engine, std::move(backend), setup.builtAssets / "fonts"));

    UiSystem::Install(engine);  // with the input it reads
    TweenSystem::Install(engine);
    AnimationSystem::Of(engine);
    SoundDevice::Install(engine, {.headless = setup.headless});
}

}  // namespace engine
