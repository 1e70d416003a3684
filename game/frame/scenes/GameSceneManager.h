#pragma once
// The persistent scene switcher. Every scene switch of the game runs through one routine here:
// cover the screen, show the loading scene, swap the old scene for the new one, load the sound groups,
// run the work queued for the loading time one action at a time, uncover, free memory and announce
// the end of loading. Scenes are addressed by asset key; the table of loaded scenes is keyed by GUID.
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/SceneSystem.h"
#include "engine/ui/FadingGroup.h"
#include "game/frame/Singleton.h"

namespace Brisolo {

class GameSceneManager : public Singleton<GameSceneManager> {
    ENGINE_COMPONENT(GameSceneManager, engine::Component)
public:
    static constexpr const char* FullTypeName = "GameSceneManager";
    static constexpr float kFadeSeconds = 0.3f;

    using LoadingAction = std::function<void()>;
    // The sound loading of a switch, installed by the audio manager: the general sounds, then the
    // target scene's own (the map brings its own, so `toMap` skips them).
    using SoundLoading = std::function<engine::Routine(bool toMap)>;

    // Raised at the end of every switch with the GUID of its target scene.
    engine::Event<const std::string&> onLoadingFinished;
    engine::Ref<engine::FadingGroup> Fader;

    // Raised with the GUID of a scene whose load completed (listeners may leave while it is raised).
    static engine::Event<const std::string&>& OnSceneLoaded();
    static engine::Event<const std::string&>& OnSceneUnloaded();
    // The loading-time queue: other managers append before they start a switch.
    static std::deque<LoadingAction>& actionsToExecuteOnLoading();
    static void InstallSoundLoading(SoundLoading loading);

    // Starts a switch; it runs over the following frames. A switch asked for while one runs starts
    // when that one has ended.
    void SwitchScenes(const std::string& currentScene, const std::string& newScene, bool isLaunchScene);
    void LoadSceneAsync(const std::string& sceneToLoad, engine::LoadSceneMode loadSceneMode);
    void UnloadScene(const std::string& sceneToUnload, bool isLaunchScene);
    bool IsSceneLoaded(const std::string& sceneToCheck) const;
    float GetLoadingPercent() const { return loadingPercent; }
    void UnHoldLoadingScreen() { holdLoadingScreen = false; }

    bool IsLoadingScene() const { return isLoadingScene; }
    bool IsLaunchScene() const { return isLaunchScene; }
    bool IsGameMap() const { return isGameMap; }
    bool IsSwitching() const { return switching_; }

    // The GUID of a scene key; empty when the key names no scene.
    static std::string GuidOf(const std::string& sceneKey);

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialize() override;

private:
    struct PendingSwitch {
        std::string currentScene;
        std::string newScene;
        bool isLaunchScene;
    };

    engine::Routine SwitchRoutine(std::string currentScene, std::string newScene, bool launch);
    void FadeIn();
    void FadeOut();
    void OnLoadCompleted(const std::string& guid, engine::AsyncOperation& operation);

    std::map<std::string, std::uint64_t> loadedScenes;  // GUID -> scene handle
    engine::AsyncHandle<engine::SceneLoadResult> currentloadedScenesOperation;
    std::string currentSceneGuid;
    bool sceneUnloaded = false;
    bool sceneLoaded = false;
    bool sceneLoadFailed = false;
    bool holdLoadingScreen = false;
    bool isLoadingScene = false;
    bool isLaunchScene = false;
    bool isGameMap = false;
    float loadingPercent = 0;

    bool switching_ = false;
    std::deque<PendingSwitch> pendingSwitches_;
};

}  // namespace Brisolo
