/*
 * Feeds JSON texts to the restaurant loader and checks both outcomes: a filled data record, or an
 * error that is returned and also logged. One large sample record serves the tests of successful
 * loading, each of which parses and loads it anew. The failure tests use short texts with one
 * fault each and listen to the log while the loader runs. Loading is all or nothing here: one
 * wrong value deep inside a member fails the whole load.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/content/RestaurantDataLoader.h"

namespace {

using Brisolo::Models::LoadRestaurantData;
using engine::Json;

// Collects the error lines logged during its lifetime. The listener keeps a pointer to this
// object, so the object must stay where it was built until its destructor removes the listener.
// Declare it before the call under test, or the lines are missed.
class CapturedErrors {
public:
    CapturedErrors() {
        // Lines of other levels are dropped, so a warning or an info line cannot upset the exact
        // comparisons in the tests. The text is copied because a string_view does not own its
        // characters.
        id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) lines.emplace_back(line);
        });
    }
    ~CapturedErrors() { engine::Log::RemoveListener(id_); }
    std::vector<std::string> lines;

private:
    std::uint64_t id_;
};

// The odd spellings, such as "sheetInfot" and "prestigeRewads", are the keys the loader looks for,
// so correcting one here would make its value go unread. The record also holds a null list entry,
// an empty object, a null text, an empty text and a key that belongs to no member, and it must
// load in spite of them all.
const char* const kRecord = R"({
  "restaurantScene": "scenes/cafe",
  "restaurantIngredientSpritesAddress": "atlases/cafe_food",
  "restaurantConfig": { "restaurantId": "Cafe", "name": null, "bgmSound": "" },
  "ingredients": [ { "ingredientId": "cake", "ingredientStatus": "whole", "sheetInfot": "x", "ingredientTypeEnum": 2,
                     "ingredientsImages": [ { "ingredientID": "cake", "ingredientStatus": "whole", "name": "cake" } ] } ],
  "seasons": [ { "key": "S1", "seassonCustomerParameter": { "customerSpawnMinDelay": 4,
                                                            "customerItemDeliverBonusPercentage": 0.25 },
                 "levels": [ { "stageTimeNormalMode": 90, "starTierNormalMode": { "firstTier": 10 },
                               "customerOrder": [ { "clientId": 7, "dish": ["cakeRecipe"] } ] } ] } ],
  "upgradables": [ { "key": "oven", "maxLevel": 1, "upgradableType": 3, "decorationType": 1,
                     "unlockInfo": { "level": 5 },
                     "upgradeLevelInfos": [ { "AB_upgradeTimeLong": 9, "upgradableImageName": "oven_0" } ] } ],
  "prestigeRewads": [ { "infinityLifesNumber": 15 } ],
  "levelObjectives": [ { "level": 3, "greateService": true, "greatServideClientsWithMaxHumorCount": 2 }, null ],
  "levelRewards": [ {}, { "levels": 5, "rewards": [ { "rewardType": 4, "amount": 1 } ] } ],
  "stationUnlockInfos": { "oven": { "level": 1 } },
  "somethingNew": [1, 2, 3]
})";

TEST(RestaurantDataLoading, ReadsTheFileKeysIntoTheRecords) {
    const auto loaded = LoadRestaurantData(Json::parse(kRecord));
    // The value is dereferenced on the next line, so a failed load has to end the test here and
    // print its error.
    ASSERT_TRUE(loaded) << loaded.Error();
    const auto& data = *loaded.Value();

    EXPECT_EQ(data.restaurantScene, "scenes/cafe");
    EXPECT_EQ(data.restaurantIngredientSpritesAddress, "atlases/cafe_food");
    ASSERT_NE(data.restaurantConfig, nullptr);
    EXPECT_EQ(data.restaurantConfig->restaurantId, "Cafe");
    ASSERT_EQ(data.ingredients.size(), 1u);
    EXPECT_EQ(data.ingredients[0].sheetInfot, "x");
    // Enum members are given as numbers in the file: 2 becomes Topping here, and further down 3
    // becomes Beverage and 1 becomes Chair.
    EXPECT_EQ(data.ingredients[0].ingredientTypeEnum, Brisolo::Models::IngredientType::Topping);
    EXPECT_EQ(data.ingredients[0].GetIngredientImageName("cake", "whole"), "cake");
    const auto& season = data.seasons.at(0);
    EXPECT_EQ(season.seassonCustomerParameter.customerSpawnMinDelay, 4);
    EXPECT_DOUBLE_EQ(season.seassonCustomerParameter.customerItemDeliverBonusPercentage, 0.25);
    // The file says 90 and the stage time adds 30 to it, which gives 120.
    EXPECT_EQ(season.levels.at(0).GetStageTime(), 120);
    EXPECT_EQ(season.levels.at(0).starTierNormalMode.firstTier, 10);
    EXPECT_EQ(season.levels.at(0).customerOrder.at(0).clientId, 7);
    EXPECT_EQ(season.levels.at(0).customerOrder.at(0).dish, std::vector<std::string>{"cakeRecipe"});
    const auto& oven = data.upgradables.at(0);
    EXPECT_EQ(oven.upgradableType, Brisolo::Models::UpgradableType::Beverage);
    EXPECT_EQ(oven.decorationType, Brisolo::Models::DecorationType::Chair);
    EXPECT_EQ(oven.upgradeLevelInfos.at(0).AB_upgradeTimeLong, 9);
    EXPECT_EQ(data.prestigeRewads.at(0).infinityLifesNumber, 15);
    // The null entry keeps its place in the list, so the size is 2 and not 1. Later entries would
    // otherwise shift to other indexes.
    ASSERT_EQ(data.levelObjectives.size(), 2u);
    ASSERT_NE(data.levelObjectives[0], nullptr);
    EXPECT_EQ(data.levelObjectives[0]->greatServideClientsWithMaxHumorCount, 2);
    ASSERT_EQ(data.levelRewards.size(), 2u);
    EXPECT_EQ(data.levelRewards[1]->rewards.at(0).rewardType, Brisolo::RewardType::PatiencePowerUp);
}

TEST(RestaurantDataLoading, AbsentAndEmptyStayDistinct) {
    const auto loaded = LoadRestaurantData(Json::parse(kRecord));
    ASSERT_TRUE(loaded);
    const auto& data = *loaded.Value();
    EXPECT_EQ(data.restaurantConfig->name, std::nullopt) << "null is absent";
    EXPECT_EQ(data.restaurantConfig->soundGroup, std::nullopt) << "a missing key is absent";
    EXPECT_EQ(data.restaurantConfig->bgmSound, "") << "an empty text is present";
    EXPECT_EQ(data.levelObjectives[1], nullptr) << "a shared record may be absent";
    // The first reward step is an empty object and takes the default of 20, whereas the second one
    // states 5 in the file.
    EXPECT_EQ(data.levelRewards[0]->levels, 20) << "a step without its count gets the new record's";
    EXPECT_TRUE(data.recipes.empty());
}

TEST(RestaurantDataLoading, RunTimeMembersAreNeverReadFromAFile) {
    const auto loaded = LoadRestaurantData(Json::parse(kRecord));
    ASSERT_TRUE(loaded);
    // The sample does contain "stationUnlockInfos" and an "unlockInfo" for the oven, so these
    // empty members show that the loader passes over the keys, not that the keys were absent.
    EXPECT_FALSE(loaded.Value()->stationUnlockInfos.has_value());
    EXPECT_EQ(loaded.Value()->upgradables.at(0).unlockInfo, nullptr);
}

TEST(RestaurantDataLoading, AMalformedRecordIsAnErrorNamingTheMember) {
    struct Case {
        const char* json;
        const char* member;
    };
    // The error names the top-level member even when the fault lies deeper: the text "ninety" sits
    // in a level of a season, and "seasons" is reported. The number rows cover a fraction, 2.5,
    // and 4294967296, which is 2 to the power of 32 and does not fit in 32 bits.
    const std::vector<Case> cases = {
        {R"({"seasons": [ { "levels": [ { "stageTimeNormalMode": "ninety" } ] } ]})", "seasons"},
        {R"({"recipes": { "id": "cake" }})", "recipes"},
        {R"({"plateImage": [ "plate_0", 1 ]})", "plateImage"},
        {R"({"restaurantConfig": { "restaurantId": 12 }})", "restaurantConfig"},
        {R"({"upgradables": [ { "maxLevel": 2.5 } ]})", "upgradables"},
        {R"({"prestigeValues": [ 4294967296 ]})", "prestigeValues"},
    };
    for (const Case& c : cases) {
        // A new listener for each row keeps the errors of earlier rows out of the comparison at
        // the end.
        CapturedErrors errors;
        const auto loaded = LoadRestaurantData(Json::parse(c.json), "Cafe.json");
        ASSERT_FALSE(loaded) << c.json;
        EXPECT_NE(loaded.Error().find("Cafe.json"), std::string::npos) << loaded.Error();
        // The quotes are part of the searched text, so a longer name that merely contains the
        // member's name does not pass.
        EXPECT_NE(loaded.Error().find(std::string("\"") + c.member + "\""), std::string::npos)
            << loaded.Error();
        // Exactly one line may be logged, and it must equal the returned error, so a second report
        // of the same fault would fail here.
        EXPECT_EQ(errors.lines, std::vector<std::string>{loaded.Error()});
    }
}

TEST(RestaurantDataLoading, JsonThatIsNoObjectIsAnError) {
    // All four texts are well-formed JSON, so parsing succeeds and the refusal comes from the
    // loader. The empty array matters because it could pass for a record without members.
    for (const char* text : {"[]", "null", "\"CoffeeShop\"", "3"}) {
        CapturedErrors errors;
        const auto loaded = LoadRestaurantData(Json::parse(text));
        EXPECT_FALSE(loaded) << text;
        EXPECT_EQ(errors.lines.size(), 1u);
    }
}

}  // namespace
