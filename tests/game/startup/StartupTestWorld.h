#pragma once
// What the start-up screen tests share: a headless run whose launch scene is an empty stand-in (so
// reaching it starts no game), a record of the build scenes that loaded, and presses of the layouts'
// buttons by path.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSystem.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Button.h"
#include "game/services/privacy/PrivacySettingsHelper.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace Brisolo::startup_test {

class StartupWorld {
public:
    explicit StartupWorld(test_support::HarnessOptions options = {}) : harness(std::move(options)) {
        const std::filesystem::path launch = standIns / "launch.json";
        std::ofstream(launch) << R"({"name": "launch", "guid": "7a0e3c52-5d11-4b8e-9f3a-2c6e1d0b7a03",)"
                              << R"( "buildIndex": 3, "objects": [{"name": "LaunchStandIn"}]})";
        Mount("startup-test-launch", "scenes/launch", "scene", launch);
        recording = Scenes().SceneLoaded().Subscribe([this](engine::Scene& scene, engine::LoadSceneMode) {
            loadedBuildScenes.push_back(scene.BuildIndex());
        });
    }

    engine::Engine& Engine() { return harness.Engine(); }
    engine::SceneSystem& Scenes() { return *Engine().Service<engine::SceneSystem>(); }
    engine::AssetCatalog& Catalog() { return *Engine().Service<engine::AssetCatalog>(); }

    // Lays a file over a shipped address, as a downloaded pack would.
    void Mount(const std::string& pack, const std::string& address, const std::string& type,
               const std::filesystem::path& file) {
        engine::AssetLocation location;
        location.address = address;
        location.type = type;
        location.path = file;
        Catalog().MountPack(pack, {location});
    }

    // Loads a start-up scene alone and answers its `T` once the load is done (null when it has none).
    template <class T>
    T* LoadScene(const std::string& key) {
        auto load = Scenes().LoadSceneAsync(key, engine::LoadSceneMode::Single);
        EXPECT_TRUE(harness.RunUntil([&] { return load->IsDone(); }, 5)) << key << " never loaded";
        EXPECT_TRUE(load->Succeeded()) << key << ": " << load->Error();
        return Engine().FindObjectOfType<T>();
    }

    bool Loaded(int buildIndex) const {
        return std::find(loadedBuildScenes.begin(), loadedBuildScenes.end(), buildIndex) !=
               loadedBuildScenes.end();
    }

    // Presses the button at `path` (from a scene root) the way a finger's click does.
    void Press(const std::string& path) {
        engine::SceneObject* object = Engine().Find(path);
        ASSERT_NE(object, nullptr) << path;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        ASSERT_TRUE(button->IsInteractable()) << path;
        button->Click();
    }

    std::string StoredAnswer() {
        return Engine().Service<engine::StoredSettings>()->GetString(PrivacySettingsHelper::PRIVACY_PREFS);
    }
    void StoreAnswer(bool hasAnswered, bool acceptedPrivacy = true, bool acceptedIDFA = false) {
        Managers::PrivacySettings settings;
        settings.hasAnswered = hasAnswered;
        settings.acceptedPrivacy = acceptedPrivacy;
        settings.acceptedIDFA = acceptedIDFA;
        PrivacySettingsHelper::SetDevicePrivacySettings(settings);
    }

    test_support::TempDir standIns;
    test_support::Harness harness;
    std::vector<int> loadedBuildScenes;
    engine::Subscription recording;
};

}  // namespace Brisolo::startup_test
