#pragma once
// A headless run with what the progression managers need: a fake clock, stored settings and the save
// folder in a temp dir, the shipped asset catalog and configuration, and the managers placed from
// their prefabs in the order the gameplay base scene holds them.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimatorControllers.h"
#include "engine/assets/AssetServices.h"
#include "engine/core/Clock.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/render/RenderAssetLoaders.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/save/SaveEnvelope.h"
#include "game/frame/save/SavePaths.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/save/SaveGameManager.h"
#include "tests/game/save/SaveTestProfile.h"

namespace Brisolo::Managers::progression_test {

using save_test::LogLines;

// An engine with a fake clock alone, for rules run on records directly: new records read the clock.
class ClockOnlyRun {
public:
    ClockOnlyRun() {
        engine_.SetService<engine::Clock>(std::make_shared<engine::FakeClock>(
            engine::DateTime(2024, 3, 10, 9, 30, 0, engine::DateTimeKind::Utc), engine::TimeSpan(1, 0, 0)));
    }

private:
    engine::Engine engine_;
};

class ProgressionTestRun {
public:
    explicit ProgressionTestRun(const std::filesystem::path& dataFolder,
                                engine::DateTime utcNow = engine::DateTime(2024, 3, 10, 9, 30, 0,
                                                                           engine::DateTimeKind::Utc))
        : clock_(static_cast<engine::FakeClock&>(engine_.SetService<engine::Clock>(
              std::make_shared<engine::FakeClock>(utcNow, engine::TimeSpan(1, 0, 0))))) {
        engine_.SetService(std::make_shared<SavePaths>(SavePaths{dataFolder, ""}));
        engine_.SetService(std::make_shared<engine::StoredSettings>(dataFolder, clock_));
        engine_.SetService(std::make_shared<engine::Random>(7));
        // Documents, animators and atlases come from where the game takes them.
        services_ = engine::InstallAssetServices(
            engine_, {{BRISOLO_SOURCE_ASSETS, BRISOLO_BUILT_ASSETS},
                      dataFolder / "data",
                      {},
                      std::make_shared<engine::FolderDocumentSource>(BRISOLO_SOURCE_ASSETS)});
        engine::AnimatorControllers::RegisterLoader(*services_.catalog);
        engine::RegisterRenderLoaders(*services_.catalog);
    }

    // The power-up catalogue, the player manager and the wallet, then (when asked) the restaurant
    // manager; their starts run on the next frame.
    void PlaceManagers(bool withRestaurantManager = true) {
        Place("prefabs/PowerUpManager");
        Place("prefabs/PlayerManager");
        Place("prefabs/PlayerEconomyManager");
        if (withRestaurantManager) Place("prefabs/RestaurantManager");
        Step();
    }

    engine::SceneObject* Place(const std::string& prefab) {
        std::string error;
        auto document = engine_.Service<engine::DocumentSource>()->LoadDocument(prefab, error);
        if (!document) return nullptr;
        return engine::InstantiatePrefab(*document);
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) engine_.Step(1.0 / 60);
    }

    engine::Engine& Engine() { return engine_; }
    engine::FakeClock& Clock() { return clock_; }
    engine::StoredSettings& Settings() { return *engine_.Service<engine::StoredSettings>(); }
    engine::AssetCatalog& Catalog() { return *services_.catalog; }
    PlayerManager& Player() { return *PlayerManager::GetInstance(); }
    PlayerData& Profile() { return *PlayerManager::GetInstance()->playerData; }
    RestaurantManager& Restaurants() { return *RestaurantManager::GetInstance(); }

    // The save file's JSON text as it is on disk now.
    std::string SavedText() const {
        const std::filesystem::path path = engine_.Service<SavePaths>()->dataFolder / "saveFile.sv";
        auto bytes = engine::ReadFileBounded(path, SaveGameManager::MaxFileBytes);
        if (!bytes) return {};
        auto text = SaveEnvelope::Unwrap(bytes.Value());
        return text ? text.Value() : std::string();
    }
    engine::Json SavedJson() const {
        auto json = engine::ParseJson(SavedText());
        return json ? json.Value() : engine::Json();
    }

private:
    engine::Engine engine_;
    engine::FakeClock& clock_;
    engine::AssetServices services_;
};

}  // namespace Brisolo::Managers::progression_test
