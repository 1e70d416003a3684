/*
 * Decides which scene follows the splash. Start launches a routine that asks the content service
 * for the size of what is missing, waiting without blocking the frames. Nothing missing leads
 * straight to the consent or launch scene; a positive size or a failed query opens the download
 * screen on top, which then takes over the same hand-off. LoadConsentOrLaunchScene is a free
 * function so that both screens can share it.
 */
#include "game/flow/startup/SplashScreen.h"

#include "engine/app/Application.h"
#include "engine/assets/RemoteContent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSystem.h"
#include "game/frame/config/GameConstants.h"
#include "game/flow/startup/PopUpDLCView.h"
#include "game/services/privacy/PrivacySettingsHelper.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(SplashScreen) {}

std::vector<std::string> SplashScreen::ProbeKeys() {
    return {GameConstants::REMOTE_CONTENT_PROBE_KEYS.begin(), GameConstants::REMOTE_CONTENT_PROBE_KEYS.end()};
}

// The division is done in floating point, so fractions survive: 13107200 bytes give 12.5.
float SplashScreen::ToMegabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / 1024.0f / 1024.0f;
}

void LoadConsentOrLaunchScene() {
    auto* scenes = engine::Engine::Current().Service<engine::SceneSystem>();
    if (!scenes) return;
    // The stored privacy answer is read at the moment of the switch, so the choice reflects what
    // is saved on the device by then.
    const bool answered = PrivacySettingsHelper::GetDevicePrivacySettings().hasAnswered;
    scenes->LoadSceneAsync(answered ? GameConstants::LAUNCH_SCENE_ID : GameConstants::PRIVACY_INFO_SCENE_ID,
                           engine::LoadSceneMode::Single);
}

void SplashScreen::Start() {
    StartRoutine(StartupRoutine());
}

engine::Routine SplashScreen::StartupRoutine() {
    engine::Engine& engine = engine::Engine::Current();
    engine::BlockMainThread(engine, kBlockSeconds);
    auto* remote = engine.Service<engine::RemoteContent>();
    if (!remote) {
        engine::Log::Error("No remote content service: starting without the download check");
        // A missing service does not stop the game from starting; the check is skipped as if
        // nothing were missing.
        LoadConsentOrLaunchScene();
        co_return;
    }
    engine::AsyncHandle<std::int64_t> size = remote->GetDownloadSizeAsync(ProbeKeys());
    // A plain pointer in the wait: the handle itself stays in this frame.
    const engine::AsyncOperation* query = size.get();
    auto done = engine::Until([query] { return query->IsDone(); });
    co_await done;
    const bool failed = !size->Succeeded();
    // The result is read only after a success, and it is copied out before the handle is released
    // below.
    const std::int64_t bytes = failed ? 0 : size->Result();
    remote->Release(size);
    if (!failed) engine::Log::Info("Remote content to download: {} bytes", bytes);
    if (failed) {
        // Without an answer there is no telling what is missing: the download screen offers a retry.
        engine::Log::Error("The download size could not be found: {}", size->Error());
        // The size is passed as 0 only as a placeholder; the flag makes the screen show its error
        // in place of the size message.
        co_await OpenDownloadScreen(0, true);
    } else if (bytes > 0) {
        co_await OpenDownloadScreen(ToMegabytes(bytes), false);
    } else {
        LoadConsentOrLaunchScene();
    }
}

engine::Routine SplashScreen::OpenDownloadScreen(float sizeInMegabytes, bool sizeUnknown) {
    engine::Engine& engine = engine::Engine::Current();
    auto* scenes = engine.Service<engine::SceneSystem>();
    if (!scenes) co_return;
    engine::AsyncHandle<engine::SceneLoadResult> load =
        scenes->LoadSceneAsync(GameConstants::DOWNLOAD_DLC_SCENE_ID, engine::LoadSceneMode::Additive);
    const engine::AsyncOperation* loading = load.get();
    auto loaded = engine::Until([loading] { return loading->IsDone(); });
    co_await loaded;
    // The view exists only once the additive load has finished, so the search has to come after
    // the wait. A failed load and a scene without the view end the same way, with the splash left
    // in place.
    PopUpDLCView* view = engine.FindObjectOfType<PopUpDLCView>();
    if (!load->Succeeded() || !view) {
        engine::Log::Error("The download screen could not be opened");
        co_return;
    }
    // These are the same keys the size was asked for, so the download covers exactly what was
    // measured.
    view->StartConfig(sizeInMegabytes, ProbeKeys());
    // Must follow StartConfig, which writes the size message and would otherwise overwrite the
    // error.
    if (sizeUnknown) view->ShowDownloadError();
}

}  // namespace Brisolo
