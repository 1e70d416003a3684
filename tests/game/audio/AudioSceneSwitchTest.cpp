/*
 * Runs whole scene switches against small scenes written to a temp folder and checks which sound
 * groups are loaded on the way. The fixture puts its own document source and scene system in
 * place, spawns the manager through them, and records the guid announced at the end of each
 * switch. The tests then count log lines to see how often each group was loaded, in what order
 * queued work ran, and that failed loads do not hold the switch up.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/DocumentSource.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace Brisolo::audio_test {
namespace {

// The scene switch with its sound-group steps: small scenes in a temp folder, the shipped sound
// groups through the harness's catalog.
class AudioSwitchWorld : public AudioWorld {
protected:
    void SetUp() override {
        // Each scene gets the guid "g-" plus its name, such as "g-map", and one root object; the
        // tests recognise a finished switch by that guid.
        for (const char* name : {"loading", "map", "coffee"}) {
            std::filesystem::create_directories(scenes.Path() / "scenes");
            std::ofstream(scenes.Path() / "scenes" / (std::string(name) + ".json"))
                << R"({"name":")" << name << R"(","guid":"g-)" << name << R"(","objects":[{"name":")" << name
                << R"(Root"}]})";
        }
        std::filesystem::create_directories(scenes.Path() / "prefabs");
        // The new scene system reads from the temp folder only, so the manager's prefab has to be
        // there before it can be spawned.
        std::filesystem::copy_file(
            std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "prefabs" / "AudioManager.json",
            scenes.Path() / "prefabs" / "AudioManager.json");
        auto documents = std::make_shared<engine::FolderDocumentSource>(scenes.Path());
        Engine().SetService<engine::DocumentSource>(documents);
        Engine().SetService(std::make_shared<engine::SceneSystem>(Engine(), documents));
        BrisoloConfiguration configuration;
        configuration.MapScene = "scenes/map";
        configuration.LoadingScene = "scenes/loading";
        GameConfiguration::Set(configuration);

        // Must come after the services and the configuration are set, because it spawns the
        // manager through the scene system just installed.
        AudioWorld::SetUp();
        switcher = GameSceneManager::GetInstance();
        finished = switcher->onLoadingFinished.Subscribe(
            [this](const std::string& guid) { finishedWith.push_back(guid); });
    }

    // Runs one switch to its end; false when it never announced its end.
    bool Switch(const std::string& from, const std::string& to) {
        // The list grows over the whole test, so the end of this switch is seen as growth past the
        // earlier count.
        const std::size_t before = finishedWith.size();
        switcher->SwitchScenes(from, to, false);
        return harness.RunUntil([&] { return finishedWith.size() > before; }, 20);
    }

    test_support::TempDir scenes;
    GameSceneManager* switcher = nullptr;
    std::vector<std::string> finishedWith;
    // Declared after finishedWith and so destroyed before it, since the callback writes to that
    // vector.
    engine::Subscription finished;
};

TEST_F(AudioSwitchWorld, TheGeneralGroupLoadsOncePerRunAndARestaurantGroupWithEverySwitchOutsideTheMap) {
    audio->SetCurrentAudioReferencesLabel("CoffeeShop");
    ASSERT_TRUE(Switch("", "scenes/coffee"));
    ASSERT_TRUE(Switch("scenes/coffee", "scenes/map"));
    EXPECT_NE(audio->CurrentLoadedAudios().Find("kBGMCoffeeShop"), nullptr)
        << "the map keeps the last restaurant group";
    ASSERT_TRUE(Switch("scenes/map", "scenes/coffee"));

    EXPECT_EQ(finishedWith, (std::vector<std::string>{"g-coffee", "g-map", "g-coffee"}));
    EXPECT_EQ(log.Count("AUDIOMANAGER - GENERAL LOADING"), 1);
    // Three switches but two loads: both trips to the coffee scene load the group, and the trip to
    // the map loads none.
    EXPECT_EQ(log.Count("AUDIOMANAGER - LOADING kCoffeeShopSoundGroup AUDIOS"), 2);
    EXPECT_NE(audio->GeneralLoadedAudios().Find("kBGMMap"), nullptr);
}

TEST_F(AudioSwitchWorld, AGeneralLoadQueuedForTheLoadingTimeReleasesTheHoldWhenItEnds) {
    // Stays -1 if the queued action never runs, which differs from running with no load finished.
    int generalLoadsDoneWhenNextActionRan = -1;
    auto& queue = GameSceneManager::actionsToExecuteOnLoading();
    queue.push_back([this] { audio->StartRoutine(audio->LoadGeneralAudioReferences()); });
    queue.push_back(
        [&] { generalLoadsDoneWhenNextActionRan = log.Count("-GENERAL AUDIO LOADED SUCCESSFULLY"); });
    audio->SetCurrentAudioReferencesLabel("CoffeeShop");

    ASSERT_TRUE(Switch("", "scenes/coffee"));
    // Two successes already logged show that the second action waited for the routine started by
    // the first; had it not waited, the count would be 1.
    EXPECT_EQ(generalLoadsDoneWhenNextActionRan, 2) << "the switch's own load, then the queued one";
}

TEST_F(AudioSwitchWorld, GroupsThatFailToLoadAreLoggedAndTheSwitchGoesOn) {
    Engine().Service<engine::AssetCatalog>()->FailLoadsOf("kGeneralSoundGroup");
    audio->SetCurrentAudioReferencesLabel("Nowhere");
    ASSERT_TRUE(Switch("", "scenes/coffee"));
    EXPECT_EQ(finishedWith, std::vector<std::string>{"g-coffee"});
    EXPECT_EQ(log.CountErrors("sound group \"kGeneralSoundGroup\" could not be read"), 1);
    EXPECT_EQ(log.CountErrors("no sound group labelled \"kNowhereSoundGroup\""), 1);
    // The flag says that the load has ended, not that it worked; the empty set beside it is what
    // shows the failure.
    EXPECT_TRUE(audio->GeneralAudioLoaded());
    EXPECT_TRUE(audio->GeneralLoadedAudios().Empty());
    EXPECT_TRUE(audio->CurrentLoadedAudios().Empty());
}

}  // namespace
}  // namespace Brisolo::audio_test
