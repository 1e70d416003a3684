#pragma once
// A headless game world for the flow tests: the harness's engine with the shipped catalog (the map and
// restaurant scenes among it), stand-in launch, gameplay base and loading scenes, recording analytics
// sinks, and the managers of the permanent scenes: the profile and wallet, the restaurant manager, the
// view manager, the hub display, analytics and the game manager.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "game/flow/GameManager.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewController.h"
#include "game/hub/hud/HUDView.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "tests/game/services/RecordingClients.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace Brisolo::flow_test {

// A screen that counts how often it opened.
class CountingView : public ViewController {
    ENGINE_COMPONENT(CountingView, ViewController)
public:
    int opens = 0;
    void OnOpen() override { ++opens; }
};

struct WorldOptions {
    std::filesystem::path dataDir;  // empty: a fresh one
    bool failRestaurantContent = false;
};

class FlowWorld {
public:
    static constexpr const char* kCoffeeShop = "CoffeeShop";

    explicit FlowWorld(WorldOptions options = {});

    test_support::Harness& Run() { return *harness_; }
    engine::Engine& Engine() { return harness_->Engine(); }
    engine::AssetCatalog& Catalog() { return *Engine().Service<engine::AssetCatalog>(); }

    // The managers' starts run and the current restaurant's content arrives.
    void StartAndLoadContent();

    GameManager& Game() { return *GameManager::GetInstance(); }
    GameSceneManager& Switcher() { return *GameSceneManager::GetInstance(); }
    Managers::PlayerManager& Player() { return *Managers::PlayerManager::GetInstance(); }
    Managers::PlayerData& Profile() { return *Player().playerData; }
    Managers::RestaurantManager& Restaurants() { return *Managers::RestaurantManager::GetInstance(); }
    Models::RestaurantData& Content() { return *Restaurants().currentRestaurantData; }
    Managers::RestaurantSaveData& Record(const std::string& id) {
        return *Player().GetRestaurantSaveData(id);
    }
    UI::HUDView& Hud() { return *UI::HUDView::GetInstance(); }

    // Replaces the loaded content's seasons: `seasons` of `levels` levels, each won at 100 coins with
    // four customers; no objectives.
    void ShapeContent(int seasons, int levels);
    void SetTiers(const std::vector<int>& levels);

    std::string Guid(const std::string& sceneKey) const { return GameSceneManager::GuidOf(sceneKey); }
    bool SceneLoaded(const std::string& sceneKey) { return Switcher().IsSceneLoaded(sceneKey); }
    // Runs until the switcher reports the scene loaded once more; false on a timeout.
    bool RunUntilLoaded(const std::string& sceneKey, double timeoutSeconds = 30);
    bool RunUntilSwitchEnds(double timeoutSeconds = 30);

    CountingView& MakeView(const std::string& name);
    // A prefab placed in the loaded scenes; null (a failed expectation) when it does not load.
    engine::SceneObject* PlacePrefab(const std::string& prefab);
    // Every level of the first three seasons won in `restaurantId`, so every item is open.
    void WinFirstSeasons(const std::string& restaurantId);

    const std::vector<std::string>& LoadedGuids() const { return loadedGuids_; }
    const std::vector<std::string>& FinishedGuids() const { return finishedGuids_; }
    std::vector<Services::testing::RecordedCall> UsageCalls() const { return sinks_->Calls("U"); }
    std::vector<Services::testing::RecordedCall> AttributionCalls() const { return sinks_->Calls("A"); }
    // The restaurant's record as the save file on disk holds it; null when it holds none.
    engine::Json SavedRestaurant(const std::string& id) const;

private:
    void MountStandInScenes();

    test_support::TempDir scenesDir_;
    std::unique_ptr<test_support::Harness> harness_;
    std::shared_ptr<Services::testing::CallLog> sinks_;
    std::vector<std::string> loadedGuids_;
    std::vector<std::string> finishedGuids_;
    engine::Subscription loaded_;
    engine::Subscription finished_;
};

}  // namespace Brisolo::flow_test
