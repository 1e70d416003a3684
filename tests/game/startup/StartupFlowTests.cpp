/*
 * Boots the whole game on a temporary data directory and follows it from the consent question to
 * the first playable scene. Each Harness is one launch: the tests advance it with RunUntil, then
 * check the loaded scenes, the save file and the logged analytics calls. What a launch leaves for
 * the next one passes through the data directory, so launches that belong together get the same
 * path and run one after another. On a first launch the tests answer the consent view before they
 * wait for the map.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/storage/StoredSettings.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/progression/PlayerManager.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "game/services/privacy/PrivacySettingsHelper.h"
#include "tests/support/Harness.h"

namespace Brisolo {
namespace {

using Services::AnalyticsSink;
using Services::LoggedCall;

test_support::HarnessOptions Boot(const std::filesystem::path& dataDir) {
    test_support::HarnessOptions options;
    options.bootGame = true;
    options.dataDir = dataDir;
    return options;
}

bool SceneLoaded(test_support::Harness& harness, const std::string& name) {
    const auto& scenes = harness.Engine().Scenes();
    return std::any_of(scenes.begin(), scenes.end(),
                       [&](const auto& scene) { return scene->Name() == name; });
}

// Runs until the first switch has ended in `scene` (the map or a restaurant).
bool ReachFirstScene(test_support::Harness& harness, const std::string& scene) {
    return harness.RunUntil(
        [&] {
            // Fetched again on each poll, since a null manager early in the boot just counts as
            // not there yet. The scene alone is not enough: it can be listed while the switch is
            // still under way, and checks that the old scene is gone would then come too early.
            auto* switcher = GameSceneManager::GetInstance();
            return SceneLoaded(harness, scene) && switcher && !switcher->IsSwitching();
        },
        60);
}

// An empty `name` matches calls of any name, so a test can count a whole kind or narrow it to one
// event.
int CountKind(const std::vector<LoggedCall>& calls, const std::string& kind, const std::string& name = {}) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const LoggedCall& call) {
        return call.kind == kind && (name.empty() || call.name == name);
    }));
}

TEST(StartupFlowTest, ANewPlayerAnswersTheConsentAndReachesTheMapWithASavedProfile) {
    test_support::TempDir data;
    test_support::Harness harness(Boot(data.Path()));
    ASSERT_TRUE(
        harness.RunUntil([] { return engine::Engine::Current().FindObjectOfType<UI::PrivacyIDFAView>(); }, 5))
        << "the consent question never came up";
    EXPECT_EQ(harness.Call("PrivacyIDFAView.AcceptTerms"), "");
    ASSERT_TRUE(ReachFirstScene(harness, "map"));
    EXPECT_FALSE(SceneLoaded(harness, "launch"));
    EXPECT_TRUE(SceneLoaded(harness, "gameplay"));
    EXPECT_TRUE(SceneLoaded(harness, "hub"));

    // The answer must arrive in two places: the device settings read here and the privacySettings
    // of the save file checked below.
    EXPECT_TRUE(PrivacySettingsHelper::GetDevicePrivacySettings().hasAnswered);
    std::optional<Managers::SaveFile> save = harness.ReadSave();
    ASSERT_TRUE(save && save->playerData);
    EXPECT_EQ(save->playerData->playerStars, 0);
    EXPECT_EQ(save->playerData->currentRestaurant.value_or(""), "CoffeeShop");
    ASSERT_TRUE(save->privacySettings);
    EXPECT_TRUE(save->privacySettings->hasAnswered);

    // The new save reports level 1 once; the remote configuration announced its defaults.
    const auto usage = harness.Events(AnalyticsSink::UsageAnalytics);
    EXPECT_EQ(CountKind(usage, "playerLevel"), 1);
    const auto attribution = harness.Events(AnalyticsSink::Attribution);
    EXPECT_EQ(CountKind(attribution, "event", "vm_remote_config"), 1);
    EXPECT_EQ(CountKind(harness.Events(AnalyticsSink::Backend), "appOpen"), 1);
}

TEST(StartupFlowTest, ASecondStartNeedsNoAnswerAndAPlayerWithStarsStartsInTheRestaurant) {
    // Declared outside the blocks so that the directory outlives all three launches, while each
    // block's harness is destroyed before the next one starts.
    test_support::TempDir data;
    {
        test_support::Harness first(Boot(data.Path()));
        ASSERT_TRUE(first.RunUntil(
            [] { return engine::Engine::Current().FindObjectOfType<UI::PrivacyIDFAView>(); }, 5));
        EXPECT_EQ(first.Call("PrivacyIDFAView.DeclineTerms"), "");
        ASSERT_TRUE(ReachFirstScene(first, "map"));
    }
    {
        test_support::Harness second(Boot(data.Path()));
        ASSERT_TRUE(ReachFirstScene(second, "map"));
        EXPECT_FALSE(second.Engine().FindObjectOfType<UI::PrivacyIDFAView>(true));
        // Every start after the declined answer limits the attribution client's data sharing.
        const auto attribution = second.Events(AnalyticsSink::Attribution);
        // The log also holds calls from the first launch, as the playerLevel count below relies
        // on, so the search runs from the back to judge the latest call.
        const auto last = std::find_if(attribution.rbegin(), attribution.rend(), [](const LoggedCall& call) {
            return call.kind == "limitDataSharing";
        });
        ASSERT_NE(last, attribution.rend());
        // The fallback is false, so an entry without the field fails the check instead of passing
        // unnoticed.
        EXPECT_EQ(last->line.value("value", false), true);
        EXPECT_EQ(CountKind(second.Events(AnalyticsSink::UsageAnalytics), "playerLevel"),
                  1);  // still only the first save's

        auto* player = Managers::PlayerManager::GetInstance();
        ASSERT_TRUE(player && player->playerData);
        // The profile had 0 stars and led to the map. With 3 stars written to disk, the third
        // launch has to read them back and choose the restaurant.
        player->playerData->playerStars = 3;
        ASSERT_TRUE(player->SaveGame());
    }
    test_support::Harness third(Boot(data.Path()));
    ASSERT_TRUE(ReachFirstScene(third, "coffeeshop"));
    EXPECT_FALSE(SceneLoaded(third, "map"));
}

}  // namespace
}  // namespace Brisolo
