#pragma once
// The whole game booted headless for the level screens: consent answered, CoffeeShop entered and its
// first level (which a first visit starts by itself) running past its tutorial, with helpers that end the
// level, read the level events and answer the local store.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace Brisolo::level_screens_test {

using Services::AnalyticsSink;
using Services::LoggedCall;

class LevelScreensWorld : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::HarnessOptions options;
        options.bootGame = true;
        options.dataDir = data.Path();
        harness.emplace(options);
        ASSERT_TRUE(harness->RunUntil(
            [] { return engine::Engine::Current().FindObjectOfType<UI::PrivacyIDFAView>() != nullptr; }, 5));
        ASSERT_EQ(harness->Call("PrivacyIDFAView.AcceptTerms"), "");
        ASSERT_TRUE(harness->RunUntil(
            [] {
                auto* switcher = GameSceneManager::GetInstance();
                return switcher && switcher->IsSceneLoaded("scenes/map") && !switcher->IsSwitching();
            },
            60));
        ASSERT_EQ(harness->Call("GameManager.SwitchToGamePlayScene"), "");
        PassTheTutorial(60);
        ASSERT_TRUE(harness->RunUntil([] { return Level() && Level()->IsGameInited(); }, 60));
    }

    // The owner's dialogue and the new-recipe card come first at each start of the first level; the
    // world passes on the tutorial as the card's skip does, so the level plays as it would without one.
    void PassTheTutorial(double secondsToDialogue = 5) {
        ASSERT_TRUE(
            harness->RunUntil([] { return IsOpen("TutorialDialogueViewController"); }, secondsToDialogue));
        ASSERT_EQ(harness->Call("TutorialDialogueView.SkipConversation"), "");
        ASSERT_TRUE(harness->RunUntil([] { return IsOpen("NewRecipeViewController"); }, 5));
        ASSERT_EQ(harness->Call("NewRecipeView.SkipTutorial"), "");
    }

    static Gameplay::GameplayManager* Level() { return Gameplay::GameplayManager::GetInstance(); }
    static Managers::PlayerManager& Player() { return *Managers::PlayerManager::GetInstance(); }
    static Managers::PlayerData& Profile() { return *Player().playerData; }
    static bool IsOpen(const std::string& view) {
        const ViewManager* views = ViewManager::GetInstance();
        return views && views->IsViewOpened(ViewType(view));
    }
    bool RunUntilOpen(const std::string& view, bool open = true) {
        return harness->RunUntil([&] { return IsOpen(view) == open; }, 5);
    }

    // Ends the running level: a win serves every order and reaches the one-star coins, a loss serves
    // nobody. The end screen has finished opening when it returns.
    void EndLevel(bool win) {
        Gameplay::GameplayManager& level = *Level();
        if (win) {
            auto* customers = Gameplay::CustomerManager::GetInstance();
            customers->customersServed = static_cast<int>(level.Level().customerOrder.size());
            level.AddCoins(static_cast<float>(level.Level().starTierNormalMode.firstTier) + 4.5f);
        }
        level.GameOver(true);
        ASSERT_TRUE(RunUntilOpen("StageOverviewViewController"));
        harness->RunFor(1);
    }

    // The keys of each "name" event the attribution sink heard, in order.
    std::vector<std::vector<std::string>> EventKeys(const std::string& name) const {
        std::vector<std::vector<std::string>> found;
        for (const LoggedCall& call : harness->Events(AnalyticsSink::Attribution)) {
            if (call.kind != "event" || call.name != name) continue;
            std::vector<std::string> keys;
            for (const auto& value : call.parameters) keys.push_back(value.key);
            found.push_back(keys);
        }
        return found;
    }
    // Parameter `key` of the last "name" event.
    engine::Json EventValue(const std::string& name, const std::string& key) const {
        engine::Json value;
        for (const LoggedCall& call : harness->Events(AnalyticsSink::Attribution)) {
            if (call.kind != "event" || call.name != name) continue;
            for (const auto& parameter : call.parameters)
                if (parameter.key == key) value = parameter.value;
        }
        return value;
    }

    // The CoffeeShop levels the save file on disk records.
    std::vector<Managers::LevelSaveData> SavedLevels() const {
        std::vector<Managers::LevelSaveData> levels;
        const auto save = harness->ReadSave();
        if (!save || !save->playerData || !save->playerData->restaurantSaveDataList) return levels;
        for (const auto& restaurant : *save->playerData->restaurantSaveDataList)
            if (restaurant.restaurantId == std::string("CoffeeShop") && restaurant.levelSaveDatas)
                levels = *restaurant.levelSaveDatas;
        return levels;
    }

    test_support::TempDir data;
    std::optional<test_support::Harness> harness;
};

}  // namespace Brisolo::level_screens_test
