#pragma once
// A shipped restaurant's kitchen built from its layout in a headless run: the progression managers
// with the restaurant's content loaded, the level manager from its prefab, and the stations, waypoints
// and chairs its layout places (they wake on the next frame).
#include <gtest/gtest.h>

#include <optional>

#include "game/frame/NotificationManager.h"
#include "game/gameplay/layout/MapExporter.h"
#include "tests/game/progression/ProgressionTestRun.h"
#include "tests/support/TempDir.h"

namespace Brisolo::Gameplay {

class ShippedKitchenTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        run.emplace(folder.Path());
        run->Engine().CreateObject("Bus").AddComponent<Managers::NotificationManager>();
        run->PlaceManagers();
        run->Restaurants().LoadRestaurantData(GetParam());
        const auto loaded = [&] {
            return run->Restaurants().CurrentRestaurantId() == GetParam() &&
                   !run->Restaurants().IsLoading() && run->Restaurants().CurrentRestaurantData();
        };
        for (int frame = 0; frame < 60 && !loaded(); ++frame) run->Step();
        ASSERT_TRUE(loaded());
        ASSERT_EQ(run->Restaurants().CurrentRestaurantId(), GetParam());
        run->Place("prefabs/gameplay/LevelManager");
        engine::Engine::WakeBatch batch(run->Engine());
        kitchen = &run->Engine().CreateObject("Kitchen");
        auto* exporter = kitchen->AddComponent<MapExporter::MapExporter>();
        exporter->restaurantId = GetParam();
        exporter->Nodes.Reset(&run->Engine().CreateObject("Nodes", kitchen));
        exporter->points.Reset(&run->Engine().CreateObject("Points", kitchen));
        batch.AddRoot(*kitchen);
    }

    test_support::TempDir folder;
    std::optional<Managers::progression_test::ProgressionTestRun> run;
    engine::SceneObject* kitchen = nullptr;
};

}  // namespace Brisolo::Gameplay
