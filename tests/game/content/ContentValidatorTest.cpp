/*
 * Checks the content and configuration validators by starting from data that passes, breaking one
 * thing at a time and looking for the matching problem line. The restaurant is parsed from JSON
 * text through the normal loader, so the validators see records in the form the loader produces.
 * Each table case pairs an edit with a fragment of the message it must cause, and a loop applies
 * it to a newly built record. The configuration test works the same way, with two restaurants that
 * have equal content under different ids.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/ContentValidator.h"
#include "game/content/RestaurantDataLoader.h"
#include "game/frame/config/BrisoloConfiguration.h"

namespace {

using namespace Brisolo::Models;
using Brisolo::BrisoloConfiguration;
using engine::Json;

// A small restaurant that passes every check; each case below breaks one thing.
const char* const kCafe = R"({
  "restaurantConfig": { "restaurantId": "Cafe" },
  "ingredients": [
    { "ingredientId": "coffee", "ingredientStatus": "ready", "ingredientType": "beverage", "ingredientTypeEnum": 1,
      "upgradableId": "coffeeUp",
      "ingredientsImages": [ { "ingredientID": "coffee", "ingredientStatus": "ready", "name": "coffee" } ] },
    { "ingredientId": "dough", "ingredientStatus": "cooked", "ingredientType": "dish", "ingredientTypeEnum": 0,
      "upgradableId": "breadUp",
      "ingredientsImages": [ { "ingredientID": "dough", "ingredientStatus": "cooked", "name": "bread" },
                             { "ingredientID": "dough", "ingredientStatus": "raw", "name": "dough" } ] },
    { "ingredientId": "dough", "ingredientStatus": "raw", "ingredientType": "dish", "ingredientTypeEnum": 0,
      "upgradableId": "breadUp",
      "ingredientsImages": [ { "ingredientID": "dough", "ingredientStatus": "cooked", "name": "bread" },
                             { "ingredientID": "dough", "ingredientStatus": "raw", "name": "dough" } ] },
    { "ingredientId": "jam", "ingredientStatus": "ready", "ingredientType": "topping", "ingredientTypeEnum": 2,
      "upgradableId": "0",
      "ingredientsImages": [ { "ingredientID": "jam", "ingredientStatus": "ready", "name": "jam" } ] }
  ],
  "recipes": [
    { "id": "coffeeRecipe", "ingredientId": "coffee", "ingredientStatus": "ready", "recipeType": "beverage",
      "recipeUnlockSeason": 1, "recipeUnlockLevel": 1 },
    { "id": "breadRecipe", "ingredientId": "dough", "ingredientStatus": "cooked", "recipeType": "dish",
      "recipeUnlockSeason": 1, "recipeUnlockLevel": 2 },
    { "id": "jamRecipe", "ingredientId": "jam", "ingredientStatus": "ready", "recipeType": "topping",
      "recipeUnlockSeason": 2, "recipeUnlockLevel": 1 }
  ],
  "stations": [
    { "objectType": "coffeeMachine", "behavior": "dispenser", "upgradable": "machineUp", "process": "0",
      "ingredientId": "coffee", "ingredientStatus": "ready" },
    { "objectType": "shelf", "behavior": "ingredientStorage", "upgradable": "0", "ingredientId": "dough",
      "ingredientStatus": "raw" },
    { "objectType": "jar", "behavior": "ingredientStorage", "upgradable": "jam", "ingredientId": "jam",
      "ingredientStatus": "ready" },
    { "objectType": "oven", "behavior": "overProcessable", "upgradable": "ovenUp", "process": "baking" },
    { "objectType": "warmer", "behavior": "warmingStation", "upgradable": "ovenUp", "unlockSeason": 2, "unlockLevel": 2 },
    { "objectType": "trash", "behavior": "trash", "upgradable": "0" },
    { "objectType": "customerChair", "behavior": "customerChair" }
  ],
  "process": [
    { "process": "baking", "processRequirements": [
      { "ingredientId": "dough", "ingredientStatus": "raw", "processId": "bake",
        "processResult": { "ingredientId": "dough", "ingredientStatus": "cooked", "processId": "bake" } } ] }
  ],
  "upgradables": [
    { "key": "machineUp", "maxLevel": 1, "upgradableType": 0,
      "upgradeLevelInfos": [ { "upgradableImageName": "m0" }, { "upgradableImageName": "m1" } ],
      "upgradeCurrencyCredits": [ { "softCurrency": 100 } ] },
    { "key": "ovenUp", "maxLevel": 0, "upgradableType": 0, "upgradeLevelInfos": [ { "upgradableImageName": "o0" } ] },
    { "key": "coffeeUp", "maxLevel": 0, "upgradableType": 3,
      "upgradeLevelInfos": [ { "upgradableImageName": "c0", "ingredientBaseSC": 10 } ] },
    { "key": "breadUp", "maxLevel": 1, "upgradableType": 1,
      "upgradeLevelInfos": [ { "upgradableImageName": "b0", "ingredientBaseSC": 10 }, { "upgradableImageName": "b1" } ],
      "upgradeCurrencyCredits": [ { "softCurrency": 100 } ] }
  ],
  "plateImage": [ "plate_0", "plate_1" ],
  "seasons": [
    { "levels": [
        { "customerOrder": [ { "clientId": 1, "beverage": [ "coffeeRecipe" ] } ],
          "starTierNormalMode": { "firstTier": 7, "secondTier": 9, "thirdTier": 11 } },
        { "customerOrder": [ { "clientId": 1, "dish": [ "breadRecipe" ], "beverage": [ "coffeeRecipe" ] },
                             { "clientId": 2, "dish": [ "breadRecipe" ] } ],
          "starTierNormalMode": { "firstTier": 7, "secondTier": 9, "thirdTier": 11 } } ] },
    { "levels": [
        { "customerOrder": [ { "clientId": 1, "dish": [ "breadRecipe", "breadRecipe" ], "topping": [ "jamRecipe" ] } ],
          "starTierNormalMode": { "firstTier": 7, "secondTier": 9, "thirdTier": 11 } },
        { "customerOrder": [ { "clientId": 1, "beverage": [ "coffeeRecipe" ] } ],
          "starTierNormalMode": { "firstTier": 7, "secondTier": 7, "thirdTier": 7 } } ] }
  ],
  "prestigeValues": [ 4, 8 ],
  "prestigeRewads": [ { "softCurrency": 100 } ],
  "levelObjectives": [ { "level": 2, "greateService": true, "greatServideClientsWithMaxHumorCount": 2 },
                       { "level": 4, "noTrash": true } ],
  "levelRewards": [ { "levels": 5, "rewards": [ { "rewardType": 0, "amount": 100 } ] } ]
})";

// Each call parses the text again instead of copying a cached record. Parts of a record are held
// by pointer, so a plain copy would share them, and an edit made for one case could leak into the
// next.
RestaurantData Cafe() {
    auto loaded = LoadRestaurantData(Json::parse(kCafe));
    EXPECT_TRUE(loaded) << loaded.Error();
    // A failed load has already been recorded above. The empty record merely lets the calling test
    // run on to its own checks.
    return loaded ? *loaded.Value() : RestaurantData{};
}

// This is the baseline for the table below: since the unbroken restaurant yields no lines at all,
// a fragment found there must come from the edit.
TEST(ContentValidator, AConsistentRestaurantHasNoProblems) {
    EXPECT_EQ(FindContentProblems(Cafe()), std::vector<std::string>{});
}

// The edits address kCafe by position, so inserting or reordering entries in that text changes
// what a case breaks. The order of the dough records matters in itself: the last one, at index 2,
// is raw, which matches what the shelf gives. Swapping indexes 1 and 2 makes the cooked record
// last, and the shelf is then reported. For the same reason the missing picture is removed from
// index 2.
TEST(ContentValidator, EachBrokenRuleIsReported) {
    struct Case {
        const char* name;
        // The edit changes the record in place. It receives one built for this case alone, so it
        // need not undo anything.
        std::function<void(RestaurantData&)> breakIt;
        // Many fragments carry numbers taken from kCafe, so changing its level counts, tiers or
        // prices means changing these too. The first level has tiers 7, 9 and 11, for example, and
        // lowering the third to 8 must be reported as "star tiers 7, 9, 8".
        const char* expected;  // a fragment of the problem line
    };
    // Goals count levels across seasons: two seasons of two levels give 1 to 4, so a goal at 5 is
    // out of range. Goal level 2 is season 1 level 2, which has two customers, so great service of
    // 3 is too many. Upgrade levels count from 0, so maxLevel 2 needs three level infos where
    // "machineUp" has two. The early jam order is added to a customer who also has a dish, and the
    // jam without a dish to a level where jam is unlocked, so each edit aims at its own rule.
    const std::vector<Case> cases = {
        {"uneven seasons", [](RestaurantData& d) { d.seasons[1].levels.pop_back(); },
         "Cafe: season 2 has 1 levels but"},
        {"no seasons", [](RestaurantData& d) { d.seasons.clear(); }, "no seasons"},
        {"no restaurant id", [](RestaurantData& d) { d.restaurantConfig.reset(); },
         "restaurantId is missing"},
        {"recipe of an unknown item", [](RestaurantData& d) { d.recipes[0].ingredientStatus = "cold"; },
         "recipe \"coffeeRecipe\" names the item (\"coffee\", \"cold\")"},
        {"recipe nobody makes", [](RestaurantData& d) { d.stations[0].ingredientStatus = "hot"; },
         "no station gives and no process makes"},
        {"recipe of the wrong type", [](RestaurantData& d) { d.recipes[2].recipeType = "dish"; },
         "another type"},
        {"recipe beyond the seasons", [](RestaurantData& d) { d.recipes[1].recipeUnlockLevel = 3; },
         "unlocks at season 1 level 3"},
        {"rule input unknown",
         [](RestaurantData& d) { d.process[0].processRequirements[0].ingredientId = "flour"; },
         "input names the item (\"flour\", \"raw\")"},
        {"step without a station",
         [](RestaurantData& d) { d.process[0].processRequirements[0].processId = "roast"; },
         "no station makes its step"},
        {"process run by nobody", [](RestaurantData& d) { d.stations[3].process = "roasting"; },
         "process \"baking\" is run by no station"},
        {"station of an unknown upgradable", [](RestaurantData& d) { d.stations[3].upgradable = "grillUp"; },
         "station \"oven\" names the upgradable \"grillUp\""},
        {"station without upgradable", [](RestaurantData& d) { d.stations[0].upgradable = "0"; },
         "needs an upgradable"},
        {"unknown keyword", [](RestaurantData& d) { d.stations[3].behavior = "overprocessable"; },
         "unknown behavior \"overprocessable\""},
        {"storage that never unlocks", [](RestaurantData& d) { d.stations[1].upgradable = "breadUp"; },
         "it never unlocks"},
        {"source of a status items do not start in",
         [](RestaurantData& d) { std::swap(d.ingredients[1], d.ingredients[2]); },
         "gives \"dough\" in status \"raw\""},
        {"picture missing from the last record",
         [](RestaurantData& d) { d.ingredients[2].ingredientsImages.pop_back(); },
         "ingredient (\"dough\", \"raw\") has no picture"},
        {"type text and enum disagree", [](RestaurantData& d) { d.ingredients[0].ingredientType = "dish"; },
         "ingredientType \"dish\" but another"},
        {"states of one ingredient of two types",
         [](RestaurantData& d) {
             // The enum and the text change together so that they still agree with each other.
             // What remains is the disagreement with the last dough record, which is still a dish.
             d.ingredients[1].ingredientTypeEnum = IngredientType::Topping;
             d.ingredients[1].ingredientType = "topping";
         },
         "ingredient (\"dough\", \"cooked\") has another type than the last record"},
        {"ingredient of an unknown upgradable",
         [](RestaurantData& d) { d.ingredients[0].upgradableId = "beanUp"; },
         "names the upgradable \"beanUp\""},
        {"level infos short of maxLevel", [](RestaurantData& d) { d.upgradables[0].maxLevel = 2; },
         "maxLevel 2 but 2 level infos"},
        {"missing upgrade price", [](RestaurantData& d) { d.upgradables[0].upgradeCurrencyCredits.clear(); },
         "0 upgrade prices for 1 upgrades"},
        {"level without picture",
         [](RestaurantData& d) { d.upgradables[1].upgradeLevelInfos[0].upgradableImageName = ""; },
         "a level without a picture"},
        {"plates short of an ingredient's levels", [](RestaurantData& d) { d.plateImage.pop_back(); },
         "plateImage has 1 entries"},
        {"order of an unknown recipe",
         [](RestaurantData& d) { d.seasons[0].levels[0].customerOrder[0].beverage = {"tea"}; },
         "orders the unknown beverage \"tea\""},
        {"dish ordered as a drink",
         [](RestaurantData& d) { d.seasons[0].levels[1].customerOrder[1].beverage = {"breadRecipe"}; },
         "\"breadRecipe\" as a beverage"},
        {"order before the unlock",
         [](RestaurantData& d) { d.seasons[0].levels[1].customerOrder[1].topping = {"jamRecipe"}; },
         "orders \"jamRecipe\" before it unlocks"},
        {"topping without a dish",
         [](RestaurantData& d) { d.seasons[1].levels[1].customerOrder[0].topping = {"jamRecipe"}; },
         "topping without a dish"},
        {"four dishes",
         [](RestaurantData& d) { d.seasons[1].levels[0].customerOrder[0].dish.resize(4, "breadRecipe"); },
         "more than three dishes"},
        {"two drinks",
         [](RestaurantData& d) {
             // The order already holds one coffee. Adding the same id again makes two, which shows
             // that the limit counts entries and not different drinks.
             d.seasons[0].levels[0].customerOrder[0].beverage.push_back("coffeeRecipe");
         },
         "more than one beverage"},
        {"empty order", [](RestaurantData& d) { d.seasons[0].levels[0].customerOrder[0].beverage.clear(); },
         "orders nothing"},
        {"falling tiers", [](RestaurantData& d) { d.seasons[0].levels[0].starTierNormalMode.thirdTier = 8; },
         "star tiers 7, 9, 8"},
        {"zero first tier",
         [](RestaurantData& d) { d.seasons[0].levels[0].starTierNormalMode.firstTier = 0; },
         "star tiers 0, 9, 11"},
        {"goal beyond the levels", [](RestaurantData& d) { d.levelObjectives[1]->level = 5; },
         "the content has levels 1 to 4"},
        {"great service of more customers than come",
         [](RestaurantData& d) { d.levelObjectives[0]->greatServideClientsWithMaxHumorCount = 3; },
         "great service of 3 customers out of 2"},
        {"goal listed twice", [](RestaurantData& d) { d.levelObjectives[1]->level = 2; }, "listed twice"},
        {"no prestige thresholds", [](RestaurantData& d) { d.prestigeValues.clear(); },
         "prestigeValues is empty"},
        {"unknown reward",
         [](RestaurantData& d) { d.levelRewards[0]->rewards[0].rewardType = Brisolo::RewardType{9}; },
         "unknown or empty reward"},
    };
    // The cases run independently, and a failed one does not stop the rest because the check at
    // the end is non-fatal.
    for (const Case& c : cases) {
        RestaurantData data = Cafe();
        c.breakIt(data);
        const auto problems = FindContentProblems(data);
        // One edit may upset several rules, so the case asks for one matching line somewhere in
        // the list and accepts others beside it. The match is on a substring, which leaves the
        // rest of the wording free to change.
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
            return line.find(c.expected) != std::string::npos;
        });
        // Printing the whole list shows whether the rule stayed silent or only worded its message
        // differently.
        EXPECT_TRUE(found) << c.name << ": expected \"" << c.expected << "\" among:\n"
                           << testing::PrintToString(problems);
    }
}

// The validator is given the content records by id, as the shipped content test does. The test
// first shows that a fitting list passes, then breaks the list, and last breaks the content map
// while the list stays intact.
TEST(ConfigurationValidator, ChecksTheListAgainstTheContentRecords) {
    const auto cafe = std::make_shared<const RestaurantData>(Cafe());
    auto bistroData = Cafe();
    // Bistro is the same restaurant under another id. Its new configuration object carries only
    // that id, and its seasons and levels still equal those of Cafe.
    bistroData.restaurantConfig = std::make_shared<RestaurantConfig>();
    bistroData.restaurantConfig->restaurantId = "Bistro";
    const auto bistro = std::make_shared<const RestaurantData>(bistroData);
    const std::map<std::string, std::shared_ptr<const RestaurantData>> contents = {{"Cafe", cafe},
                                                                                   {"Bistro", bistro}};

    // A function rather than a value, so every case starts from its own unbroken configuration.
    const auto configuration = [] {
        BrisoloConfiguration c;
        // All four scene references need some text, because an empty one is a problem. The value
        // itself is only a filler.
        c.MapScene = c.LaunchScene = c.GameplayScene = c.LoadingScene = "scenes/x";
        c.restaurants.resize(2);
        // The first restaurant names itself as the one that unlocks it, and the validator accepts
        // this. The second may name Cafe because Cafe stands before it in the list.
        c.restaurants[0].restaurantId = c.restaurants[0].restaurantToUnlock = "Cafe";
        c.restaurants[1].restaurantId = "Bistro";
        c.restaurants[1].restaurantToUnlock = "Cafe";
        for (auto& entry : c.restaurants) {
            // These numbers must equal the content: kCafe has two seasons with two levels each,
            // and both restaurants use it.
            entry.seasons = 2;
            entry.levelsPerSeason = 2;
        }
        return c;
    };
    // The unbroken list must pass, or the cases below would prove nothing about their edits.
    EXPECT_EQ(FindConfigurationProblems(configuration(), contents), std::vector<std::string>{});

    struct Case {
        const char* name;
        std::function<void(BrisoloConfiguration&)> breakIt;
        const char* expected;
    };
    // Each edit contradicts either the content or the order of the list. Asking for 3 seasons
    // conflicts with the 2 in the content, and naming Bistro as the unlocker of Cafe fails because
    // Bistro comes later. Renaming the second entry to Cafe makes a duplicate.
    const std::vector<Case> cases = {
        {"no content", [](BrisoloConfiguration& c) { c.restaurants[1].restaurantId = "Diner"; },
         "\"Diner\" has no content record"},
        {"other seasons", [](BrisoloConfiguration& c) { c.restaurants[0].seasons = 3; }, "has 3 seasons but"},
        {"other season length", [](BrisoloConfiguration& c) { c.restaurants[1].levelsPerSeason = 10; },
         "has 10 levels per season"},
        {"unlocked by a later one",
         [](BrisoloConfiguration& c) { c.restaurants[0].restaurantToUnlock = "Bistro"; },
         "unlocked by \"Bistro\", which is not listed before it"},
        {"listed twice", [](BrisoloConfiguration& c) { c.restaurants[1].restaurantId = "Cafe"; },
         "\"Cafe\" is listed twice"},
        {"empty scene", [](BrisoloConfiguration& c) { c.LoadingScene.clear(); }, "scene reference is empty"},
    };
    for (const Case& c : cases) {
        // The edit is applied to a new configuration, while the content map is shared by all cases
        // and stays const.
        auto broken = configuration();
        c.breakIt(broken);
        const auto problems = FindConfigurationProblems(broken, contents);
        const bool found = std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
            return line.find(c.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << c.name << ": " << testing::PrintToString(problems);
    }

    auto renamed = std::map(contents);
    // The key "Bistro" now leads to a record that calls itself Cafe. Since both records have the
    // same number of seasons and levels, the mismatched id is the only thing left to report, which
    // is why exactly one problem is expected.
    renamed["Bistro"] = cafe;
    const auto problems = FindConfigurationProblems(configuration(), renamed);
    EXPECT_EQ(problems.size(), 1u);
    // at() throws on an empty list, where an index would be undefined. This matters because the
    // size check above does not stop the test.
    EXPECT_NE(problems.at(0).find("the content record of \"Bistro\" names another restaurant"),
              std::string::npos);
}

}  // namespace
