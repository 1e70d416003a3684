/*
 * Moves the game from one scene to another with a coroutine that waits, frame by frame, on flags
 * set by load and unload completions. SwitchScenes starts the routine or queues the request, so
 * the single set of flags serves one switch at a time. LoadSceneAsync and UnloadScene start the
 * work, and their completions update the scene table, raise the events and set the flags. A path
 * that starts nothing must still end the wait, either by setting a flag or by a check in the
 * routine.
 */
#include "game/frame/scenes/GameSceneManager.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/config/GameConstants.h"

namespace Brisolo {
namespace {

// Kept with the engine rather than in the component, so queued actions and subscriptions do not
// depend on which manager object is alive.
struct SwitcherStatics {
    engine::Event<const std::string&> sceneLoaded;
    engine::Event<const std::string&> sceneUnloaded;
    std::deque<GameSceneManager::LoadingAction> loadingActions;
    GameSceneManager::SoundLoading soundLoading;
};

SwitcherStatics& Statics() {
    return engine::Engine::Current().GetStatics().Get<SwitcherStatics>();
}

engine::SceneSystem* Scenes() {
    return engine::Engine::Current().Service<engine::SceneSystem>();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(GameSceneManager) {}

engine::Event<const std::string&>& GameSceneManager::OnSceneLoaded() {
    return Statics().sceneLoaded;
}
engine::Event<const std::string&>& GameSceneManager::OnSceneUnloaded() {
    return Statics().sceneUnloaded;
}
std::deque<GameSceneManager::LoadingAction>& GameSceneManager::actionsToExecuteOnLoading() {
    return Statics().loadingActions;
}

void GameSceneManager::InstallSoundLoading(SoundLoading loading) {
    Statics().soundLoading = std::move(loading);
}

void GameSceneManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("Fader", Fader);
}

// Empty for an empty key, an unknown key or an engine without a scene service; callers treat an
// empty result as "no such scene".
std::string GameSceneManager::GuidOf(const std::string& sceneKey) {
    if (sceneKey.empty()) return {};
    engine::SceneSystem* scenes = Scenes();
    if (!scenes) return {};
    auto info = scenes->Documents().FindScene(sceneKey);
    return info ? info->guid : std::string{};
}

void GameSceneManager::OnInitialize() {
    Singleton::OnInitialize();
    FadeOut();
    // Stays true until the first switch begins.
    isLaunchScene = true;
    loadedScenes.clear();
    // A duplicate that is about to go must not throw away the work others queued on the instance.
    if (IsTheInstance()) actionsToExecuteOnLoading() = {};
}

// Covers the screen: the fader goes from transparent to opaque over kFadeSeconds. The tween is
// only started here, so a caller that needs full cover must wait that long itself.
void GameSceneManager::FadeIn() {
    engine::FadingGroup* fader = Fader.Get();
    if (!fader) return;
    fader->alpha = 0;
    engine::FadeTo(*fader, 1, kFadeSeconds);
}

void GameSceneManager::FadeOut() {
    engine::FadingGroup* fader = Fader.Get();
    if (!fader) return;
    fader->alpha = 1;
    engine::FadeTo(*fader, 0, kFadeSeconds);
}

// An entry in the table is not enough: its handle must still resolve to a live scene, since a
// scene can go away without UnloadScene.
bool GameSceneManager::IsSceneLoaded(const std::string& sceneToCheck) const {
    auto it = loadedScenes.find(GuidOf(sceneToCheck));
    return it != loadedScenes.end() && engine::Engine::Current().FindSceneByHandle(it->second) != nullptr;
}

// For a scene already loaded, sceneLoaded is set within the call and no event is raised. An
// unknown key returns with the flags untouched, so whoever waits on them must check the GUID
// first.
void GameSceneManager::LoadSceneAsync(const std::string& sceneToLoad, engine::LoadSceneMode loadSceneMode) {
    if (IsSceneLoaded(sceneToLoad)) {
        sceneLoaded = true;
        return;
    }
    const std::string guid = GuidOf(sceneToLoad);
    engine::SceneSystem* scenes = Scenes();
    if (guid.empty() || !scenes) return;
    currentSceneGuid = guid;
    sceneLoadFailed = false;
    currentloadedScenesOperation = scenes->LoadSceneAsync(sceneToLoad, loadSceneMode);
    // The completion files the scene it belongs to, not whichever load started last.
    engine::Ref<GameSceneManager> self(this);
    // The weak reference to the manager lets a load finish harmlessly after the manager has been
    // destroyed.
    currentloadedScenesOperation->OnCompleted([self, guid](engine::AsyncOperation& operation) {
        if (GameSceneManager* manager = self.Get()) manager->OnLoadCompleted(guid, operation);
    });
    isGameMap = false;
}

void GameSceneManager::OnLoadCompleted(const std::string& guid, engine::AsyncOperation& operation) {
    if (!operation.Succeeded()) {
        // Nothing would ever mark it loaded; the waiting switch is told so it can end.
        engine::Log::Error("Scene load failed: {} ({})", guid, operation.Error());
        sceneLoadFailed = true;
        return;
    }
    const auto& result = static_cast<engine::AsyncResult<engine::SceneLoadResult>&>(operation).Result();
    engine::Log::Info("Scene Loaded: {}", result.info.name);
    // Filed before the event, so listeners can already look the scene up; sceneLoaded follows
    // last, once they have all run.
    loadedScenes.emplace(guid, result.handle);
    OnSceneLoaded().Raise(guid);
    sceneLoaded = true;
}

// Sets sceneUnloaded on every path, at once or on completion, because SwitchRoutine waits for it
// without a time limit.
void GameSceneManager::UnloadScene(const std::string& sceneToUnload, bool launch) {
    engine::SceneSystem* scenes = Scenes();
    const std::string guid = GuidOf(sceneToUnload);
    auto it = loadedScenes.find(guid);
    const bool valid = it != loadedScenes.end() && engine::Engine::Current().FindSceneByHandle(it->second);
    if (valid && scenes) {
        // Handle and name are copied out first: the erase invalidates the iterator, and the scene
        // is gone by the time its name is logged.
        const std::uint64_t handle = it->second;
        engine::Scene* scene = engine::Engine::Current().FindSceneByHandle(handle);
        const std::string name = scene ? scene->Name() : sceneToUnload;
        loadedScenes.erase(it);
        engine::Ref<GameSceneManager> self(this);
        scenes->UnloadSceneAsync(handle)->OnCompleted([self, guid, name](engine::AsyncOperation&) {
            engine::Log::Info("Scene UnLoaded: {}", name);
            // The event belongs to the engine's statics, so it is raised even when the manager
            // itself no longer exists.
            OnSceneUnloaded().Raise(guid);
            if (GameSceneManager* manager = self.Get()) manager->sceneUnloaded = true;
        });
        // With launch set, the flag goes up immediately and the switch does not wait for the
        // unloads to complete.
        if (!launch) return;
        scenes->UnloadSceneAsync(GameConstants::LAUNCH_SCENE_ID);
        sceneUnloaded = true;
        return;
    }
    // The scene is unknown or its handle is dead, so there is nothing to wait for; a leftover
    // entry is dropped.
    if (it != loadedScenes.end()) loadedScenes.erase(it);
    if (launch && scenes) scenes->UnloadSceneAsync(GameConstants::LAUNCH_SCENE_ID);
    sceneUnloaded = true;
}

void GameSceneManager::SwitchScenes(const std::string& currentScene, const std::string& newScene,
                                    bool launch) {
    if (switching_) {
        // Queued rather than run alongside: two switches at once would unload each other's scenes.
        engine::Log::Warning("A scene switch to {} waits for the running one to end", newScene);
        pendingSwitches_.push_back({currentScene, newScene, launch});
        return;
    }
    switching_ = true;
    FadeIn();
    StartRoutine(SwitchRoutine(currentScene, newScene, launch));
}

// The names are taken by value because the coroutine outlives the call; references to the caller's
// strings could dangle after the first co_await.
engine::Routine GameSceneManager::SwitchRoutine(std::string currentScene, std::string newScene, bool launch) {
    // 1
    sceneLoaded = false;
    holdLoadingScreen = false;
    isLoadingScene = true;
    isLaunchScene = false;
    const std::string loadingScene = GameConfiguration::Get().LoadingScene;

    // 2
    LoadSceneAsync(loadingScene, engine::LoadSceneMode::Additive);
    // LoadSceneAsync starts nothing for an unknown key, so the wait below must be skipped or it
    // would never end.
    const bool hasLoadingScene = !GuidOf(loadingScene).empty();
    if (!hasLoadingScene) engine::Log::Error("Scene switch: no loading scene \"{}\"", loadingScene);
    while (hasLoadingScene && !sceneLoaded && !sceneLoadFailed) co_await engine::EndOfFrame();

    // 3
    FadeOut();
    // Cleared before the call, since UnloadScene may set it before returning.
    sceneUnloaded = false;
    UnloadScene(currentScene, launch);
    while (!sceneUnloaded) co_await engine::EndOfFrame();

    // 4, 5, 6
    sceneLoaded = false;
    // Both flags still carry the loading scene's outcome. They are cleared before the request
    // because a target that is already loaded sets sceneLoaded inside the call.
    sceneLoadFailed = false;
    const std::string newGuid = GuidOf(newScene);
    LoadSceneAsync(newScene, engine::LoadSceneMode::Additive);
    // No load was started, so no completion will report; the failure is set by hand to end the
    // wait.
    if (newGuid.empty()) {
        engine::Log::Error("Scene switch: no scene \"{}\"", newScene);
        sceneLoadFailed = true;
    }
    // Sampled each frame for the loading scene's bar, which reads it through GetLoadingPercent.
    if (currentloadedScenesOperation) loadingPercent = currentloadedScenesOperation->Progress();
    while (!sceneLoaded && !sceneLoadFailed) {
        co_await engine::EndOfFrame();
        if (currentloadedScenesOperation) loadingPercent = currentloadedScenesOperation->Progress();
    }
    const bool targetLoaded = sceneLoaded;

    // 7, 8
    const bool toMap = newGuid == GuidOf(GameConfiguration::Get().MapScene);
    // The local copy keeps the callable alive while its routine is awaited, even if another one is
    // installed meanwhile.
    if (SoundLoading loadSounds = Statics().soundLoading) co_await loadSounds(toMap);
    // Every load that starts clears isGameMap, so it can only be set after this switch's loads.
    if (toMap) isGameMap = true;

    // 9
    auto& queue = actionsToExecuteOnLoading();
    // The hold spaces the actions out: with two queued, the first runs at once and the second
    // waits until UnHoldLoadingScreen is called.
    while (!queue.empty()) {
        if (holdLoadingScreen) {
            co_await engine::EndOfFrame();
            continue;
        }
        LoadingAction action = std::move(queue.front());
        queue.pop_front();
        // Raised before the action runs, so an action that finishes immediately can release the
        // hold from within its own call.
        holdLoadingScreen = true;
        engine::Contain("a loading-time action", action);
    }

    // 10
    sceneUnloaded = false;
    FadeIn();
    // Waits out the fade, so the loading scene is removed behind a covered screen.
    co_await engine::Seconds(kFadeSeconds);

    // 11
    UnloadScene(loadingScene, false);
    while (!sceneUnloaded) co_await engine::EndOfFrame();

    // 12
    if (auto* catalog = engine::Engine::Current().Service<engine::AssetCatalog>()) catalog->ReleaseUnused();
    co_await engine::Seconds(0.5);

    // 13
    if (engine::FadingGroup* fader = Fader.Get()) fader->alpha = 1;
    FadeOut();
    isLoadingScene = false;
    // Cleared before the event, so a listener that asks for a switch gets it started right away.
    switching_ = false;
    // A failed target raises no event, yet the queue below still moves on.
    if (targetLoaded) {
        onLoadingFinished.Raise(newGuid);
    } else {
        engine::Log::Error("Scene switch to {} ended without its scene", newScene);
    }
    if (!pendingSwitches_.empty()) {
        // Copied before the pop destroys the entry. If a listener has just started a switch,
        // SwitchScenes puts this request back at the end of the queue.
        PendingSwitch next = pendingSwitches_.front();
        pendingSwitches_.pop_front();
        SwitchScenes(next.currentScene, next.newScene, next.isLaunchScene);
    }
}

}  // namespace Brisolo
