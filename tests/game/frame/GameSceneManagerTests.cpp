/*
 * Runs scene switches from start to end on an engine whose scenes are small JSON files in a
 * temporary folder. The fixture installs the scene services and the configuration, obtains the
 * switcher and advances time by hand, frame by frame. The switcher announces a finished load
 * through onLoadingFinished, which fills `finishedWith`, and the tests wait on that list. Each
 * scene file holds one root object named after the scene, so finding that object tells whether the
 * scene is loaded.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneSystem.h"
#include "engine/tween/TweenSystem.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "tests/support/TempDir.h"

namespace Brisolo {
namespace {

// Called with "map", "g-map" and the default index, it writes scenes/map.json with the build index
// -1 and one object, "mapRoot". The stream is a temporary, so the file is closed by the end of the
// statement and ready to be read. Names go in unescaped and must not contain quotes.
void WriteScene(const std::filesystem::path& root, const std::string& name, const std::string& guid,
                int index = -1) {
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / (name + ".json"))
        << R"({"name":")" << name << R"(","guid":")" << guid << R"(","buildIndex":)" << index
        << R"(,"objects":[{"name":")" << name << R"(Root"}]})";
}

class SwitchTest : public ::testing::Test {
protected:
    // The order matters: the scene files, the services and the configuration are in place before
    // GetInstance is called, so whatever the switcher looks up from then on is there.
    SwitchTest() {
        for (auto [name, guid, index] :
             std::vector<std::tuple<std::string, std::string, int>>{{"launch", "g-launch", 3},
                                                                    {"loading", "g-loading", -1},
                                                                    {"map", "g-map", -1},
                                                                    {"gameplay", "g-gameplay", -1},
                                                                    {"coffee", "g-coffee", -1}}) {
            WriteScene(dir.Path(), name, guid, index);
        }
        auto documents = std::make_shared<engine::FolderDocumentSource>(dir.Path());
        engine.SetService<engine::DocumentSource>(documents);
        engine.SetService(std::make_shared<engine::SceneSystem>(engine, documents));
        engine::TweenSystem::Install(engine);
        BrisoloConfiguration configuration;
        configuration.MapScene = "scenes/map";
        configuration.LoadingScene = "scenes/loading";
        configuration.GameplayScene = "scenes/gameplay";
        configuration.LaunchScene = "scenes/launch";
        GameConfiguration::Set(configuration);
        switcher = GameSceneManager::GetInstance();
        fader = switcher->gameObject().AddComponent<engine::FadingGroup>();
        switcher->Fader = fader;
        // The handle is kept in a member declared after `finishedWith`, so it is destroyed before
        // the vector its callback writes to.
        finished = switcher->onLoadingFinished.Subscribe(
            [this](const std::string& guid) { finishedWith.push_back(guid); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
    }
    // Stops at the first announcement, or returns false after maxFrames; the default 600 frames
    // are 10 simulated seconds. It does not clear `finishedWith`, so a second call after a
    // finished switch returns true at once without stepping.
    bool RunUntilFinished(int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !finishedWith.size(); ++i) engine.Step(1.0 / 60);
        return !finishedWith.empty();
    }
    bool Loaded(const std::string& rootName) { return engine.Find(rootName) != nullptr; }

    // Declared before the engine and therefore destroyed after it, so the scene folder outlasts
    // the engine that loads from it.
    test_support::TempDir dir;
    engine::Engine engine;
    GameSceneManager* switcher = nullptr;
    engine::FadingGroup* fader = nullptr;
    std::vector<std::string> finishedWith;
    engine::Subscription finished;
};

TEST_F(SwitchTest, SwitchIntoTheMapSwapsScenesAndAnnouncesTheTarget) {
    switcher->LoadSceneAsync("scenes/coffee", engine::LoadSceneMode::Additive);
    Frames(2);
    ASSERT_TRUE(switcher->IsSceneLoaded("scenes/coffee"));
    switcher->SwitchScenes("scenes/coffee", "scenes/map", false);
    // True straight after the call, before a frame has run.
    EXPECT_TRUE(switcher->IsLoadingScene());
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(finishedWith, std::vector<std::string>{"g-map"});
    EXPECT_TRUE(Loaded("mapRoot"));
    EXPECT_FALSE(Loaded("coffeeRoot"));
    EXPECT_FALSE(Loaded("loadingRoot"));
    EXPECT_TRUE(switcher->IsGameMap());
    EXPECT_FALSE(switcher->IsLoadingScene());
    EXPECT_FLOAT_EQ(switcher->GetLoadingPercent(), 1.0f);
    // Half a second more, to let the fade reach its end after the announcement.
    Frames(30);
    EXPECT_FLOAT_EQ(fader->alpha, 0.0f);  // uncovered again
}

TEST_F(SwitchTest, ASwitchIntoARestaurantLeavesTheMapFlagClear) {
    switcher->SwitchScenes("", "scenes/coffee", false);
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_FALSE(switcher->IsGameMap());
    EXPECT_EQ(finishedWith, std::vector<std::string>{"g-coffee"});
}

TEST_F(SwitchTest, ATargetAlreadyLoadedIsNotLoadedAgainAndIsStillAnnounced) {
    switcher->LoadSceneAsync("scenes/gameplay", engine::LoadSceneMode::Additive);
    Frames(2);
    switcher->SwitchScenes("", "scenes/gameplay", false);
    ASSERT_TRUE(RunUntilFinished());
    int gameplayScenes = 0;
    // The comparison adds 1 for each scene with that name, so a second load of the target would
    // give 2.
    for (const auto& scene : engine.Scenes()) gameplayScenes += scene->Name() == "gameplay";
    EXPECT_EQ(gameplayScenes, 1);
    EXPECT_EQ(finishedWith, std::vector<std::string>{"g-gameplay"});
}

TEST_F(SwitchTest, QueuedActionsRunOneAtATimeAndTheLastIsNotAwaited) {
    std::vector<std::string> ran;
    auto& queue = GameSceneManager::actionsToExecuteOnLoading();
    queue.push_back([&] { ran.push_back("first"); });
    queue.push_back([&] { ran.push_back("second"); });
    switcher->SwitchScenes("", "scenes/coffee", false);
    // Twenty frames are ample for both actions to run if nothing held the second one back.
    Frames(20);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});  // held until the first clears the hold
    // Stands in for what the first action would do when its work is done: clearing the hold lets
    // the next action start.
    switcher->UnHoldLoadingScreen();
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // The second never clears the hold, yet the switch goes on to its end.
    ASSERT_TRUE(RunUntilFinished());
}

TEST_F(SwitchTest, ALaunchSwitchUnloadsBuildSceneThree) {
    auto* scenes = engine.Service<engine::SceneSystem>();
    // Loads by build index instead of by path; 3 is the index the fixture wrote into the launch
    // scene's file.
    scenes->LoadSceneAsync(3, engine::LoadSceneMode::Additive);
    Frames(2);
    ASSERT_TRUE(Loaded("launchRoot"));
    // The first argument does not name the launch scene, so its removal comes from the last
    // argument being true.
    switcher->SwitchScenes("", "scenes/map", true);
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_FALSE(Loaded("launchRoot"));
}

TEST_F(SwitchTest, AFailedTargetLoadEndsTheSwitchWithoutAnnouncingIt) {
    // Failures are keyed by the scene's guid, not by the path given to SwitchScenes.
    engine.Service<engine::SceneSystem>()->FailLoadsOf("g-coffee");
    bool actionRan = false;
    GameSceneManager::actionsToExecuteOnLoading().push_back([&] { actionRan = true; });
    switcher->SwitchScenes("", "scenes/coffee", false);
    // A failed load is not announced, so there is nothing to wait for and a fixed 5 seconds are
    // run instead. By then the queued action has run, the loading scene is gone and both busy
    // flags are clear.
    Frames(300);
    EXPECT_FALSE(switcher->IsLoadingScene());
    EXPECT_FALSE(switcher->IsSwitching());
    EXPECT_TRUE(finishedWith.empty());
    EXPECT_TRUE(actionRan);
    EXPECT_FALSE(Loaded("loadingRoot"));
}

TEST_F(SwitchTest, ASecondSwitchWaitsForTheFirst) {
    switcher->SwitchScenes("", "scenes/coffee", false);
    switcher->SwitchScenes("scenes/coffee", "scenes/map", false);
    // RunUntilFinished would stop at the first announcement. The second switch leaves the coffee
    // scene that the first one loads, so it gives this result just when the two run one after the
    // other.
    Frames(600);
    EXPECT_EQ(finishedWith, (std::vector<std::string>{"g-coffee", "g-map"}));
    EXPECT_TRUE(Loaded("mapRoot"));
    EXPECT_FALSE(Loaded("coffeeRoot"));
}

TEST_F(SwitchTest, ADuplicateSwitcherGoesWithoutEmptyingTheQueue) {
    GameSceneManager::actionsToExecuteOnLoading().push_back([] {});
    engine::SceneObject& other = engine.CreateObject("AnotherSwitcher");
    other.AddComponent<GameSceneManager>();
    // The queue is static and shared by both switchers, so a duplicate that cleared it on waking
    // would lose actions queued for the real one.
    EXPECT_EQ(GameSceneManager::actionsToExecuteOnLoading().size(), 1u);
    // Turns false once the object is destroyed, which makes the check possible after `other` has
    // become a dangling reference.
    engine::Ref<engine::SceneObject> duplicate(&other);
    Frames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(GameSceneManager::GetInstance(), switcher);
}

TEST_F(SwitchTest, TheSwitcherCreatedOnFirstUseHasNoFaderAndStillSwitches) {
    // Takes away the fader that the fixture added, leaving the switcher as GetInstance alone would
    // provide it.
    switcher->Fader = nullptr;
    switcher->SwitchScenes("", "scenes/coffee", false);
    ASSERT_TRUE(RunUntilFinished());
}

}  // namespace
}  // namespace Brisolo

#include "engine/ui/RectTransform.h"
#include "game/flow/startup/IntroLoadingScene.h"

namespace Brisolo {
namespace {

TEST_F(SwitchTest, TheLoadingBarCreepsTowardTheProgressAndNeverMovesDown) {
    engine::SceneObject& barObject = engine.CreateObject("Bar");
    barObject.AddComponent<engine::RectTransform>();
    auto* slider = barObject.AddComponent<engine::Slider>();
    engine::SceneObject& widgetObject = engine.CreateObject("Widget");
    // Kept inactive until `bar` is assigned, so the widget does not wake without its slider.
    widgetObject.SetActive(false);
    auto* widget = widgetObject.AddComponent<IntroLoadingScene>();
    widget->bar = slider;
    widgetObject.SetActive(true);

    slider->SetValue(0.4f);
    Frames(30);  // no switch has run: the progress is 0, below the bar
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);

    switcher->SwitchScenes("", "scenes/coffee", false);
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_FLOAT_EQ(switcher->GetLoadingPercent(), 1.0f);
    const float before = slider->value();
    Frames(12);  // 0.2 s at 0.5 a second
    // 12 frames are 0.2 s, and at 0.5 a second that is 0.1. Near the end there is less room: from
    // 0.95 the bar can move just 0.05, hence the min. The tolerance allows for about two frames of
    // movement, each worth roughly 0.008.
    EXPECT_NEAR(slider->value() - before, std::min(0.1f, 1 - before), 0.02f);
    // Two seconds at 0.5 a second cover the whole range, so the bar is full wherever it started.
    Frames(120);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);  // the slider keeps it in range
}

}  // namespace
}  // namespace Brisolo
