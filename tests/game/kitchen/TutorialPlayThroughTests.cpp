// Every shipped recipe tutorial played through in the whole game, headless: a player whose cursor
// stands on the tutorial's level starts it, starts the tutorial on the new-recipe card, then taps
// whatever the spotlight shows, presses the balloon's buttons and collects the coins, until normal
// play begins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/save/SavePaths.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/save/SaveProfile.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Gameplay {
namespace {

// Plays the shipped recipe tutorials in the booted game, one test for each recipe that
// ShippedTutorials reads from the content files. For a recipe, ProfileAt builds a save that stands
// on its season and level, WriteProfile stores it in a temporary folder, and only then does the
// harness boot from that folder. The test starts the level and polls the game, answering the open
// view and the current step, until the tutorial is over and normal play has begun.
struct Played {
    std::string restaurant;
    TutorialRecipe tutorial;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the parameter with it
// when a test fails.
void PrintTo(const Played& played, std::ostream* out) {
    *out << played.restaurant << " " << played.tutorial.recipeID;
}

engine::Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, malformed text gives a discarded value and not a throw.
    return engine::Json::parse(in, nullptr, false);
}

// Runs while the tests are being registered, where no assertion belongs to a test yet, so a file
// that does not read is passed over.
std::vector<Played> ShippedTutorials() {
    std::vector<Played> all;
    for (const char* restaurant : {"CoffeeShop", "BurgerShop", "Japanese"}) {
        const engine::Json data =
            ReadJson(std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "content/tutorials" /
                     (std::string(restaurant) + "TutorialRecipes.json"));
        auto record = engine::ReadRecord<TutorialRecipesData>(data);
        if (!record) continue;  // the data test names what does not read
        for (const TutorialRecipe& tutorial : record.Value().tutorialRecipeList)
            all.push_back({restaurant, tutorial});
    }
    return all;
}

// A player of a few levels whose cursor in `restaurant` stands on the tutorial's level, with every
// level before it won; no coins, so no upgrade is suggested as the restaurant opens.
engine::Json ProfileAt(const Played& played) {
    engine::Json profile = ReadJson(std::filesystem::path(BRISOLO_SOURCE_ASSETS) /
                                    "../tests/fixtures/profiles/burgershop-burgers.json");
    engine::Json& player = profile["playerData"];
    player["currentRestaurant"] = played.restaurant;
    player["upgradeTutorialComplete"] = true;
    player["scAmount"] = 0;
    engine::Json& restaurants = player["restaurantSaveDataList"];
    // Copied and not referenced, because the erase and the push_back below change the array it
    // comes from.
    const engine::Json burgerShop = restaurants[1];
    // Burger Shop's record is the template for a restaurant the fixture lacks. A record of the
    // restaurant's own replaces it and leaves the list, so that it is not stored twice.
    engine::Json record = burgerShop;
    for (auto it = restaurants.begin(); it != restaurants.end(); ++it) {
        if ((*it)["restaurantId"] == played.restaurant) {
            record = *it;
            restaurants.erase(it);
            // The erase invalidates the iterator, so the loop must not go on.
            break;
        }
    }
    record["restaurantId"] = played.restaurant;
    record["currentSeason"] = played.tutorial.season;
    record["currentLevel"] = played.tutorial.level;
    record["unlocked"] = true;
    record["upgradeSaveData"] = burgerShop["upgradeSaveData"];
    engine::Json won = engine::Json::array();
    for (int season = 0; season <= played.tutorial.season; ++season) {
        // Earlier seasons get ten won levels and the current one those before the cursor: season
        // 1, level 3 gives 10 + 3 = 13 results, and season 0, level 0 gives none.
        for (int level = 0; level < (season < played.tutorial.season ? 10 : played.tutorial.level); ++level) {
            engine::Json result = burgerShop["levelSaveDatas"][0];
            result["season"] = season;
            result["level"] = level;
            won.push_back(result);
        }
    }
    record["levelSaveDatas"] = won;
    restaurants.push_back(record);
    return profile;
}

// Writes the profile as the game's save, as the profile tool does.
bool WriteProfile(const engine::Json& profile, const std::filesystem::path& dataDir) {
    // This engine lives only for the write. The clock is registered first because the stored
    // settings take it.
    engine::Engine engine;
    engine::Clock& clock = engine.SetService<engine::Clock>(std::make_shared<engine::SystemClock>());
    engine.SetService(std::make_shared<Managers::SavePaths>(Managers::SavePaths{dataDir, ""}));
    engine.SetService(std::make_shared<engine::StoredSettings>(dataDir, clock));
    return static_cast<bool>(Managers::WriteSaveProfile(profile));
}

class TutorialPlayThroughTest : public ::testing::TestWithParam<Played> {};

TEST_P(TutorialPlayThroughTest, TheTutorialPlaysToItsEndAndHandsTheLevelToNormalPlay) {
    const Played& played = GetParam();
    const TutorialRecipe& tutorial = played.tutorial;
    // Declared before the harness and so destroyed after it: the folder outlives the game that
    // uses it.
    test_support::TempDir data;
    ASSERT_TRUE(WriteProfile(ProfileAt(played), data.Path()));
    test_support::HarnessOptions options;
    options.bootGame = true;
    options.seed = 7;
    options.dataDir = data.Path();
    test_support::Harness harness(options);
    // Asks for the instance on each poll, since the manager may not exist yet when the wait
    // begins.
    const auto restaurants = [] { return Managers::RestaurantManager::GetInstance(); };
    ASSERT_TRUE(harness.RunUntil(
        [&] {
            auto* switcher = GameSceneManager::GetInstance();
            return GameplayManager::GetInstance() && switcher && !switcher->IsSwitching() && restaurants() &&
                   restaurants()->CurrentRestaurantData();
        },
        60));
    ASSERT_TRUE(restaurants()->HasRecipeData()) << played.restaurant << " has its tutorial data switched off";
    const ViewManager* views = ViewManager::GetInstance();
    // A restaurant's very first level starts by itself on the first visit.
    if (tutorial.season != 0 || tutorial.level != 0) {
        ASSERT_EQ(harness.Call("GameplayManager.StartGame"), "");
    }

    const auto tutorialNow = [] { return TutorialManager::GetInstance(); };
    // No step has the index -1, so the first step is not taken for one already acted on.
    int actedOn = -1;
    bool confirmed = false;
    const bool ended = harness.RunUntil(
        [&] {
            TutorialManager* manager = tutorialNow();
            // A season's first level opens with the owner's dialogue, whose own tests read its lines.
            if (views && views->IsViewOpened(ViewType("TutorialDialogueViewController")))
                harness.Click("TutorialDialogueView.skipButton");
            if (!confirmed && views && views->IsViewOpened(ViewType("NewRecipeViewController")))
                confirmed = harness.Click("NewRecipeView.confirmButton").empty();
            if (!manager || !manager->activeTutorialRecipe || !manager->IsTutorialActive) {
                // A tutorial is also inactive before it begins, so the end needs the confirmed
                // card, a counter past the last step (at least 4 for four steps) and a level in
                // normal play.
                return confirmed && manager &&
                       manager->currentStep >= static_cast<int>(tutorial.steps.size()) &&
                       GameplayManager::GetInstance()->IsGameInited();
            }
            const TutorialStep* step = manager->GetCurrentStep();
            // After a successful action nothing more is pressed until the counter moves, so a slow
            // step is not tapped twice.
            if (!step || manager->currentStep == actedOn) return false;
            // Not empty at the start, so a step that needs no input is never marked as acted on
            // and the polling just goes on.
            std::string missed = "nothing to do";
            if (step->tutorialStepType == EStepType::ShowText && step->ballonLocalization.hasButton) {
                missed = harness.Click("TutorialManager.rightConversationButton");
            } else if (step->tutorialStepType == EStepType::InteractObject) {
                // Chairs carry their number in the name: a customerChair step with order 2 taps
                // "customerChair2".
                missed = harness.Tap(step->objectId == "customerChair"
                                         ? "customerChair" + std::to_string(step->orderID)
                                         : step->objectId);
            } else if (step->tutorialStepType == EStepType::GetCoin) {
                missed = harness.Tap("CoinPile");  // the pile comes a moment after the meal
            }
            if (missed.empty()) actedOn = manager->currentStep;
            return false;
        },
        240);
    TutorialManager* manager = tutorialNow();
    ASSERT_TRUE(ended) << played.restaurant << " " << tutorial.recipeID << " stopped at step "
                       << (manager ? manager->currentStep : -1) << " of " << tutorial.steps.size()
                       << (confirmed ? "" : " (the card was never confirmed)");
    // The step count alone would not tell two recipes of equal length apart.
    EXPECT_EQ(manager->activeTutorialRecipe->recipeID, tutorial.recipeID);
}

std::string Name(const ::testing::TestParamInfo<Played>& info) {
    return info.param.restaurant + "_" + info.param.tutorial.recipeID;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TutorialPlayThroughTest, ::testing::ValuesIn(ShippedTutorials()), Name);

}  // namespace
}  // namespace Brisolo::Gameplay
