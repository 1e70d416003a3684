#pragma once
// A restaurant kitchen in a headless run: the progression managers with CoffeeShop loaded (without its
// tutorial data), the event bus, the level manager and the cook from their prefabs, and a small
// waypoint graph with stations built in code, so each test lays out only what it looks at.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/cook/NavigationAgent.h"
#include "game/gameplay/cook/NavigationIndexer.h"
#include "game/gameplay/cook/NavigationNode.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/InteractableObject.h"
#include "game/gameplay/stations/NotificationHandler.h"
#include "tests/game/kitchen/BusRecorder.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Gameplay::kitchen_test {

class KitchenTestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        run.emplace(folder.Path());
        run->Engine().CreateObject("Bus").AddComponent<Managers::NotificationManager>();
        run->PlaceManagers();
        for (int frame = 0; frame < 60 && !run->Restaurants().CurrentRestaurantData(); ++frame) run->Step();
        ASSERT_NE(run->Restaurants().CurrentRestaurantData(), nullptr);
        // CoffeeShop's first level would start through its tutorial; the kitchen's tests play the level
        // itself, and the tutorial's own tests author the tutorials they play.
        run->Restaurants().currentRestaurantData->tutorialRecipesData.reset();
        Managers::NotificationManager::GetInstance()->Subscribe(&bus);
    }
    void TearDown() override {
        if (auto* manager = Managers::NotificationManager::GetInstance()) manager->UnSubscribe(&bus);
    }

    GameplayManager& PlaceLevel() {
        run->Place("prefabs/gameplay/LevelManager");
        return *GameplayManager::GetInstance();
    }

    // Waypoints under one indexer, in this order.
    NavigationNode& Node(const std::string& name, engine::Vec2 at) {
        if (!indexer) indexer = &run->Engine().CreateObject("Waypoints");
        engine::SceneObject& object = run->Engine().CreateObject(name, indexer);
        object.SetWorldPosition(at);
        return *object.AddComponent<NavigationNode>();
    }
    static void Connect(NavigationNode& from, NavigationNode& to) { from.connections.emplace_back(&to); }
    static void Link(NavigationNode& a, NavigationNode& b) {
        Connect(a, b);
        Connect(b, a);
    }
    void FinishGraph() {
        if (indexer && !indexer->GetComponent<NavigationIndexer>())
            indexer->AddComponent<NavigationIndexer>();
    }

    InteractableObject& Station(const std::string& name, const std::string& type, NavigationNode* node,
                                engine::Vec2 at, int orderIndex = 1) {
        engine::SceneObject& object = run->Engine().CreateObject(name);
        object.SetWorldPosition(at);
        object.AddComponent<engine::BoxCollider2D>();
        auto* station = object.AddComponent<InteractableObject>();
        station->interactibleObjectsType = type;
        station->orderIndex = orderIndex;
        station->SetNavigationNode(node);
        return *station;
    }

    // The cook on a waypoint; the graph must be complete, since he takes the list when he starts.
    Character& PlaceCook(NavigationNode* start) {
        FinishGraph();
        engine::SceneObject* cook = run->Place("prefabs/gameplay/Character");
        cook->GetComponent<NavigationAgent>()->actualPoint.Reset(start);
        run->Step();
        return *cook->GetComponent<Character>();
    }

    // Steps frames until the predicate holds; false after `seconds` of frames.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            run->Step();
        }
        return done();
    }
    void RunFor(double seconds) { run->Step(static_cast<int>(seconds * 60 + 0.5)); }

    // A corridor of waypoints A - B - C with an oven at B, the tap marks, the cook on A and a level
    // running.
    void PlaceRunningCorridor() {
        level = &PlaceLevel();
        NavigationNode& a = Node("A", {0, 0});
        NavigationNode& b = Node("B", {2, 0});
        NavigationNode& c = Node("C", {4, 0});
        Link(a, b);
        Link(b, c);
        oven = &Station("oven_1", "oven", &b, {2, 1});
        marks = run->Place("prefabs/gameplay/NotificationHandler")->GetComponent<NotificationHandler>();
        cook = &PlaceCook(&a);
        level->gameTime = 1000;
        level->isGameInited = true;
        level->isPaused = false;
    }

    test_support::TempDir folder;
    std::optional<Managers::progression_test::ProgressionTestRun> run;
    engine::SceneObject* indexer = nullptr;
    BusRecorder bus;
    GameplayManager* level = nullptr;
    InteractableObject* oven = nullptr;
    NotificationHandler* marks = nullptr;
    Character* cook = nullptr;
};

}  // namespace Brisolo::Gameplay::kitchen_test
