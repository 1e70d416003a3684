// Decoration pictures: which items take their picture when the scene starts, and from where.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/decorations/UpgradableItem.h"
#include "tests/support/Harness.h"

namespace {

using Brisolo::Gameplay::UpgradableItem;
using Brisolo::Models::DecorationType;

// Each test gets a fresh harness holding what an item works with: a restaurant record with the
// atlas address of the decorations, the sprite loader and the gameplay manager.
class UpgradableItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& restaurants = *harness.Engine()
                                 .CreateObject("RestaurantManager")
                                 .AddComponent<Brisolo::Managers::RestaurantManager>();
        // The record is filled in before any item exists, because Item() steps the engine and an
        // item may begin to load its picture in that same start.
        restaurants.currentRestaurantData = std::make_shared<Brisolo::Models::RestaurantData>();
        restaurants.currentRestaurantData->restaurantDecorationSpriteAddress =
            "atlases/coffeeshop_decorations";
        harness.Engine().CreateObject("AtlasSpriteLoader").AddComponent<Brisolo::AtlasSpriteLoader>();
        gameplay = harness.Engine()
                       .CreateObject("GameplayManager")
                       .AddComponent<Brisolo::Gameplay::GameplayManager>();
    }

    // The type and names go in after the component is added but before the step, since the start
    // reads them. The step also means that one item has started before the next is made.
    engine::SpriteRenderer& Item(DecorationType type, std::vector<std::string> names) {
        engine::SceneObject& object = harness.Engine().CreateObject("Decor");
        auto* renderer = object.AddComponent<engine::SpriteRenderer>();
        auto* item = object.AddComponent<UpgradableItem>();
        item->decorationType = type;
        item->imagesNames = std::move(names);
        harness.Step();  // starts
        return *renderer;
    }

    // The name of the sprite the renderer shows once the loads are done; "" for none.
    std::string Shown(const engine::SpriteRenderer& renderer) {
        // This runs the whole engine, so loads of the other items come to an end here too, not
        // just the one asked about.
        harness.RunFor(0.5);
        return renderer.sprite ? renderer.sprite->name : "";
    }

    test_support::Harness harness;
    Brisolo::Gameplay::GameplayManager* gameplay = nullptr;
};

TEST_F(UpgradableItemTest, ItemsButChairsShowTheirLevelPictureAtStart) {
    // No player record: every decoration is at level 0.
    engine::SpriteRenderer& table = Item(DecorationType::BaseObjects, {"table1", "table2"});
    engine::SpriteRenderer& decor = Item(DecorationType::Decoration, {"decor1", "decor2"});
    engine::SpriteRenderer& chair = Item(DecorationType::Chair, {"chair1", "chair1", "chair2"});
    EXPECT_EQ(Shown(table), "table1");
    EXPECT_EQ(Shown(decor), "decor1");
    EXPECT_EQ(Shown(chair), "");
}

TEST_F(UpgradableItemTest, DecorationsFollowTheLevelResetAndChairsTheirStation) {
    engine::SpriteRenderer& chair = Item(DecorationType::Chair, {"chair1", "chair1", "chair2"});
    engine::SpriteRenderer& table = Item(DecorationType::BaseObjects, {"table1"});
    engine::SpriteRenderer& decor = Item(DecorationType::Decoration, {"decor1"});
    // The wait inside also lets the table's first load end. Otherwise that load could fill the
    // table's sprite again after it is cleared below, and the check for "" would fail.
    ASSERT_EQ(Shown(decor), "decor1");
    table.sprite = nullptr;
    decor.sprite = nullptr;
    // Only the decoration reloads here: level 0 takes the first name, decor1. The chair stays bare
    // until UpdateImage() is called on it directly.
    gameplay->ForceBehaviousUpdate();
    EXPECT_EQ(Shown(decor), "decor1");
    EXPECT_EQ(Shown(table), "");  // base objects change only when the scene loads again
    EXPECT_EQ(Shown(chair), "");
    chair.GetSceneObject()->GetComponent<UpgradableItem>()->UpdateImage();
    EXPECT_EQ(Shown(chair), "chair1");
}

TEST_F(UpgradableItemTest, ALevelWithoutANameIsLoggedAndLeavesThePicture) {
    std::vector<std::string> errors;
    // The listener must be in place before Item() runs, since the error can come from the start
    // inside it. It holds a reference to errors, so it is removed before that list goes away.
    const auto id = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(Shown(Item(DecorationType::BaseObjects, {})), "");
    engine::Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("has no picture for level 0"), std::string::npos);
}

}  // namespace
