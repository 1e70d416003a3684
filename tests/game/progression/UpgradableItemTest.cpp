// Decoration pictures: which items take their picture when the scene starts, and from where.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/decorations/UpgradableItem.h"
#include "tests/support/Harness.h"

namespace {

using Brisolo::Gameplay::UpgradableItem;
using Brisolo::Models::DecorationType;

class UpgradableItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& restaurants = *harness.Engine()
                                 .CreateObject("RestaurantManager")
                                 .AddComponent<Brisolo::Managers::RestaurantManager>();
        restaurants.currentRestaurantData = std::make_shared<Brisolo::Models::RestaurantData>();
        restaurants.currentRestaurantData->restaurantDecorationSpriteAddress =
            "atlases/coffeeshop_decorations";
        gameplay = harness.Engine()
                       .CreateObject("GameplayManager")
                       .AddComponent<Brisolo::Gameplay::GameplayManager>();
    }

    engine::SpriteRenderer& Item(DecorationType type, std::vector<std::string> names) {
        engine::SceneObject& object = harness.Engine().CreateObject("Decor");
        auto* renderer = object.AddComponent<engine::SpriteRenderer>();
        auto* item = object.AddComponent<UpgradableItem>();
        item->decorationType = type;
        item->imagesNames = std::move(names);
        harness.Step();  // starts
        return *renderer;
    }

    test_support::Harness harness;
    Brisolo::Gameplay::GameplayManager* gameplay = nullptr;
};

TEST_F(UpgradableItemTest, ItemsButChairsShowTheirLevelPictureAtStart) {
    // No player record: every decoration is at level 0.
    EXPECT_EQ(Item(DecorationType::BaseObjects, {"table1", "table2"}).SpriteAddress(),
              "atlases/coffeeshop_decorations[table1]");
    EXPECT_EQ(Item(DecorationType::Decoration, {"decor1", "decor2"}).SpriteAddress(),
              "atlases/coffeeshop_decorations[decor1]");
    EXPECT_EQ(Item(DecorationType::Chair, {"chair1", "chair1", "chair2"}).SpriteAddress(), "");
}

TEST_F(UpgradableItemTest, DecorationsFollowTheLevelResetAndChairsTheirStation) {
    engine::SpriteRenderer& chair = Item(DecorationType::Chair, {"chair1", "chair1", "chair2"});
    engine::SpriteRenderer& decor = Item(DecorationType::Decoration, {"decor1"});
    decor.LoadSprite("atlases/coffeeshop_decorations[decor3]");
    gameplay->onBehaviousUpdate.Raise();
    EXPECT_EQ(decor.SpriteAddress(), "atlases/coffeeshop_decorations[decor1]");
    EXPECT_EQ(chair.SpriteAddress(), "");
    chair.GetSceneObject()->GetComponent<UpgradableItem>()->UpdateImage();
    EXPECT_EQ(chair.SpriteAddress(), "atlases/coffeeshop_decorations[chair1]");
}

TEST_F(UpgradableItemTest, ALevelWithoutANameIsLoggedAndLeavesThePicture) {
    std::vector<std::string> errors;
    const auto id = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(Item(DecorationType::BaseObjects, {}).SpriteAddress(), "");
    engine::Log::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("has no picture for level 0"), std::string::npos);
}

}  // namespace
