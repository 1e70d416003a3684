#pragma once
// A CoffeeShop kitchen in a headless run for station tests: the progression managers with the
// content loaded, the event bus, the level manager and the cook from their prefabs, and stations
// built in code. A test moves the level cursor and edits the loaded content to lay out the case it
// looks at.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/CronometerBehaviour.h"
#include "game/gameplay/stations/IngredientPlateImage.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/stations/InteractionCheck.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/gameplay/tutorial/TutorialStep.h"
#include "tests/game/kitchen/BusRecorder.h"
#include "tests/game/kitchen/TutorialStepFixture.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Gameplay::station_test {

class StationKitchen : public ::testing::Test {
protected:
    using Item = std::shared_ptr<Models::IngredientItem>;

    void SetUp() override {
        run.emplace(folder.Path());
        run->Engine().CreateObject("Bus").AddComponent<Managers::NotificationManager>();
        run->PlaceManagers();
        for (int frame = 0; frame < 60 && !run->Restaurants().CurrentRestaurantData(); ++frame) run->Step();
        ASSERT_NE(run->Restaurants().CurrentRestaurantData(), nullptr);
        run->Place("prefabs/gameplay/LevelManager");
        level = GameplayManager::GetInstance();
        ASSERT_NE(level, nullptr);
        // The stations' probes are read here without the level's tutorial manager, which holds them
        // back outside a tutorial; a test that plays a tutorial brings its own.
        if (TutorialManager* placed = TutorialManager::GetInstance())
            run->Engine().Destroy(&placed->gameObject());
        run->Place("prefabs/gameplay/Character");
        run->Step();
        cook = Character::GetInstance();
        ASSERT_NE(cook, nullptr);
        ASSERT_EQ(cook->GetAllTrays().size(), 2u);
        AtLevel(1, 9);            // every recipe open
        level->isPaused = false;  // the level manager starts paused until a level runs
        Managers::NotificationManager::GetInstance()->Subscribe(&bus);
    }
    void TearDown() override {
        if (auto* manager = Managers::NotificationManager::GetInstance()) manager->UnSubscribe(&bus);
    }

    Models::RestaurantData& Content() { return *run->Restaurants().currentRestaurantData; }

    // The level cursor (season and level from 0) with its unlocked stations and allowed processes.
    void AtLevel(int season, int levelIndex) {
        run->Restaurants().currentSeason = season;
        run->Restaurants().currentLevel = levelIndex;
        level->UnlockStations();
        level->GetRecipeForLevel();
    }

    // The player's level of an upgradable, with the times and slots the content gives that level.
    void UpgradeTo(const std::string& key, int upgradeLevel, int processTime, int overProcessTime,
                   int slots) {
        for (Models::Upgradable& upgradable : Content().upgradables) {
            if (upgradable.key != key) continue;
            Models::UpgradableLevelInfo& info = upgradable.upgradeLevelInfos.at(upgradeLevel);
            info.processTime = processTime;
            info.overProcessTime = overProcessTime;
            info.slotsUnlocked = slots;
        }
        run->Player().SaveUpgradeData(run->Restaurants().CurrentRestaurantId(), key, upgradeLevel, false);
    }

    // A station object with its tap target, a timer dial and a plate; it starts on the next frame.
    template <class Behaviour>
    Behaviour& Station(const std::string& type, int orderIndex = 1) {
        engine::SceneObject& object = run->Engine().CreateObject(type + std::to_string(orderIndex));
        auto* station = object.AddComponent<InteractableObject>();
        station->interactibleObjectsType = type;
        station->orderIndex = orderIndex;
        run->Engine().CreateObject("timer", &object).AddComponent<CronometerBehaviour>();
        engine::SceneObject& plate = run->Engine().CreateObject("plate", &object);
        plate.AddComponent<engine::SpriteRenderer>();
        plate.AddComponent<IngredientPlateImage>();
        return *object.AddComponent<Behaviour>();
    }

    Item Make(const std::string& id, const std::string& status, int processCount = 0, bool burnt = false) {
        Item item = run->Restaurants().GetIngredientItem(id);
        item->ingredientStatus = status;
        item->processCount = processCount;
        item->itemOverProcessed = burnt;
        return item;
    }

    CharacterTray& Tray(int index) { return *cook->GetAllTrays().at(index); }
    void Hold(int tray, Item item) { Tray(tray).trayOrder.push_back(std::move(item)); }
    // The count of the tray's first item; -1 for an empty tray.
    int Count(int tray) { return Tray(tray).IsEmpty() ? -1 : Tray(tray).GetTrayContent()->processCount; }
    std::string TrayItem(int tray, std::size_t at = 0) {
        const auto& items = Tray(tray).GetTrayContents();
        if (at >= items.size()) return "";
        return items[at]->ingredientsModel.ingredientId.value_or("") + ":" +
               items[at]->ingredientStatus.value_or("") + (items[at]->itemOverProcessed ? ":burnt" : "");
    }

    TutorialManager& StartTutorial() {
        auto* tutorial = LevelTutorial(run->Engine());
        tutorial->IsTutorialActive = true;
        run->Step();
        return *tutorial;
    }

    void RunFor(double seconds) { run->Step(static_cast<int>(seconds * 60 + 0.5)); }

    test_support::TempDir folder;
    std::optional<Managers::progression_test::ProgressionTestRun> run;
    GameplayManager* level = nullptr;
    Character* cook = nullptr;
    BusRecorder bus;
};

}  // namespace Brisolo::Gameplay::station_test
