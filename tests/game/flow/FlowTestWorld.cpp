#include "tests/game/flow/FlowTestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/AtomicFile.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/save/SaveEnvelope.h"
#include "game/frame/save/SavePaths.h"
#include "game/frame/views/ViewManager.h"
#include "game/progression/records/LevelSaveData.h"
#include "game/progression/save/SaveGameManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace Brisolo::flow_test {

ENGINE_REGISTER_COMPONENT(CountingView) {}

namespace {

// The key is the address under which the configuration and the catalog know the scene. The name
// serves for the file and its root object, and the guid is written into the scene file to identify
// it.
struct StandIn {
    const char* key;
    const char* name;
    const char* guid;
};
// The start-up scenes are not the flow's to author; these stand in for them.
constexpr StandIn kStandIns[] = {
    {"tests/flow/launch", "flow-launch", "flow-test-launch"},
    {"tests/flow/gameplay", "flow-gameplay", "flow-test-gameplay"},
    {"tests/flow/loading", "flow-loading", "flow-test-loading"},
};

test_support::HarnessOptions HarnessOptionsFor(const WorldOptions& options) {
    test_support::HarnessOptions harness;
    harness.dataDir = options.dataDir;
    return harness;
}

// A failed ASSERT leaves only this function. The constructor goes on with the next prefab, so one
// bad prefab can bring further failures after it.
void Place(engine::Engine& engine, const std::string& prefab) {
    std::string error;
    auto document = engine.Service<engine::DocumentSource>()->LoadDocument(prefab, error);
    ASSERT_TRUE(document) << error;
    ASSERT_TRUE(engine::InstantiatePrefab(*document)) << prefab;
}

}  // namespace

FlowWorld::FlowWorld(WorldOptions options)
    : harness_(std::make_unique<test_support::Harness>(HarnessOptionsFor(options))) {
    engine::Engine& engine = Engine();
    // Services, scenes and the configuration are put in place before any manager is created, so
    // that the managers meet the test's versions from their first moment. Moving a prefab above
    // this part would let it start with the defaults.
    engine.SetService(std::make_shared<Managers::SavePaths>(Managers::SavePaths{Run().DataDir(), ""}));
    sinks_ = Services::testing::InstallRecordingSinks(engine);
    MountStandInScenes();
    // The failure has to be arranged before the managers exist, since they may ask for the
    // restaurant as soon as they run.
    if (options.failRestaurantContent) Catalog().FailLoadsOf(kCoffeeShop);

    GameSceneManager& switcher = *GameSceneManager::GetInstance();
    // Both handlers keep a pointer to this world, and the handles are stored in members.
    // Subscribing ahead of the managers means that the very first scene load is counted as well.
    finished_ = switcher.onLoadingFinished.Subscribe(
        [this](const std::string& guid) { finishedGuids_.push_back(guid); });
    loaded_ = GameSceneManager::OnSceneLoaded().Subscribe(
        [this](const std::string& guid) { loadedGuids_.push_back(guid); });

    for (const char* prefab :
         {"prefabs/PowerUpManager", "prefabs/PlayerManager", "prefabs/PlayerEconomyManager",
          "prefabs/RestaurantManager", "prefabs/ViewManager"})
        Place(engine, prefab);
    engine.CreateObject("HUD").AddComponent<UI::HUDView>();
    engine.CreateObject("AnalyticsManager").AddComponent<Managers::AnalyticsManager>();
    // The GameManager comes last, when the other managers, the HUD and the analytics it may turn
    // to already exist.
    engine.CreateObject("GameManager").AddComponent<GameManager>();
}

void FlowWorld::MountStandInScenes() {
    std::vector<engine::AssetLocation> entries;
    for (const StandIn& scene : kStandIns) {
        // The stream is a temporary that closes at the end of its statement, so the file is
        // complete on disk before the pack that points to it is mounted.
        const std::filesystem::path file = scenesDir_.Path() / (std::string(scene.name) + ".json");
        std::ofstream(file) << R"({"name":")" << scene.name << R"(","guid":")" << scene.guid
                            << R"(","objects":[{"name":")" << scene.name << R"(-root"}]})";
        engine::AssetLocation location;
        location.address = scene.key;
        location.type = "scene";
        location.path = file;
        entries.push_back(location);
    }
    Catalog().MountPack("flow-test-scenes", std::move(entries));

    BrisoloConfiguration configuration = GameConfiguration::Get();  // the shipped map and restaurants
    // The indexes rely on the order of the table: launch, gameplay, loading. Reordering it would
    // swap the scenes without any error.
    configuration.LaunchScene = kStandIns[0].key;
    configuration.GameplayScene = kStandIns[1].key;
    configuration.LoadingScene = kStandIns[2].key;
    GameConfiguration::Set(configuration);
}

void FlowWorld::StartAndLoadContent() {
    // The manager is looked up again on each pass and may still be null at first. Content can be
    // changed only after this has succeeded.
    ASSERT_TRUE(Run().RunUntil([this] {
        auto* restaurants = Managers::RestaurantManager::GetInstance();
        return restaurants && restaurants->CurrentRestaurantData() != nullptr;
    })) << "the current restaurant's content never arrived";
}

// Replaces the seasons of the loaded content in place, so call it after StartAndLoadContent. With
// 2 seasons and 3 levels there are 6 levels, all alike, each with four default customer orders.
// Neither count may be negative, as the cast would turn -1 into a huge size.
void FlowWorld::ShapeContent(int seasons, int levels) {
    Models::RestaurantData& content = Content();
    content.seasons.assign(static_cast<std::size_t>(seasons), {});
    for (Models::SeasonModel& season : content.seasons) {
        season.levels.assign(static_cast<std::size_t>(levels), {});
        for (Models::SeasonLevel& level : season.levels) {
            level.starTierNormalMode = {100, 200, 300};
            level.starTierHardMode = {1, 1, 1};  // must never decide a win
            level.customerOrder.assign(4, {});
        }
    }
    // Objectives that came with the content could otherwise still refer to the levels just
    // replaced.
    content.levelObjectives.clear();
}

// Earlier tiers are dropped, so the list given is the complete set and an empty one leaves no
// tiers. Only the level count is filled in, and other fields keep their defaults.
void FlowWorld::SetTiers(const std::vector<int>& levels) {
    Content().levelRewards.clear();
    for (int count : levels) {
        auto tier = std::make_shared<Models::LevelRewards>();
        tier->levels = count;
        Content().levelRewards.push_back(tier);
    }
}

// Waits for a new load of the scene. The loads so far are counted first: if the scene has been
// loaded once already, the wait ends at the second load. A load that finished before the call does
// not count, so call this before running the engine any further.
bool FlowWorld::RunUntilLoaded(const std::string& sceneKey, double timeoutSeconds) {
    const std::string guid = Guid(sceneKey);
    const auto loadsOf = [&] { return std::count(loadedGuids_.begin(), loadedGuids_.end(), guid); };
    const auto before = loadsOf();
    return Run().RunUntil([&] { return loadsOf() > before; }, timeoutSeconds);
}

bool FlowWorld::RunUntilSwitchEnds(double timeoutSeconds) {
    return Run().RunUntil([this] { return !Switcher().IsSwitching(); }, timeoutSeconds);
}

// Reads what was really written to disk, not the state in memory. An unreadable file, a damaged
// envelope, invalid JSON and an unknown id all give the same null value, so a test cannot tell
// these cases apart.
engine::Json FlowWorld::SavedRestaurant(const std::string& id) const {
    auto bytes =
        engine::ReadFileBounded(harness_->DataDir() / "saveFile.sv", Managers::SaveGameManager::MaxFileBytes);
    if (!bytes) return {};
    auto text = Managers::SaveEnvelope::Unwrap(bytes.Value());
    if (!text) return {};
    auto json = engine::ParseJson(text.Value());
    if (!json) return {};
    for (const engine::Json& record : json.Value()["playerData"]["restaurantSaveDataList"])
        if (record.value("restaurantId", std::string{}) == id) return record;
    return {};
}

engine::SceneObject* FlowWorld::PlacePrefab(const std::string& prefab) {
    std::string error;
    auto document = Engine().Service<engine::DocumentSource>()->LoadDocument(prefab, error);
    // This function returns a value, which rules out ASSERT, so a failed load is recorded and the
    // caller receives null.
    EXPECT_TRUE(document) << prefab << ": " << error;
    return document ? engine::InstantiatePrefab(*document) : nullptr;
}

void FlowWorld::WinFirstSeasons(const std::string& restaurantId) {
    // emplace throws away any list the record already had, leaving exactly 3 x 10 = 30 completed
    // levels, with seasons 0 to 2 and levels 0 to 9.
    auto& levels = Record(restaurantId).levelSaveDatas.emplace();
    for (int season = 0; season < 3; ++season)
        for (int level = 0; level < 10; ++level)
            levels.push_back({.season = season, .level = level, .completed = true});
}

CountingView& FlowWorld::MakeView(const std::string& name) {
    engine::Engine& engine = Engine();
    CountingView* view = nullptr;
    {
        // The inner block closes the batch before the view is handed out. The child object is
        // created and viewContent is set while the batch is still open, so the view is fully wired
        // by the time it ends.
        engine::Engine::WakeBatch batch(engine);
        engine::SceneObject& root = engine.CreateObject(name);
        engine.CreateObject("Content", &root);
        view = root.AddComponent<CountingView>();
        view->viewContent = root.FindChild("Content");
        batch.AddRoot(root);
    }
    return *view;
}

}  // namespace Brisolo::flow_test
