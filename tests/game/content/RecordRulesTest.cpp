/*
 * Checks the rules that content records answer from their own fields: whether they are valid, how
 * a type text becomes an enum value, which image name they give, and what a clone shares with its
 * source. Most tests walk a table of inputs and build a fresh record for each row, so no row can
 * affect the next. Much of it turns on the difference between an absent text (std::nullopt) and an
 * empty one, which the records do not treat alike.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/IngredientItem.h"
#include "game/content/IngredientTypeRule.h"
#include "tests/game/content/ContentBuilders.h"

namespace {

using namespace content_test;

TEST(RecordValidity, StationsNeedARealObjectType) {
    // The text "0" is refused along with the absent and the empty one, yet "00" passes. The rule
    // therefore compares the whole text and does not read it as a number.
    const std::vector<std::pair<Text, bool>> cases = {
        {std::nullopt, false}, {"0", false}, {"", false}, {"oven", true}, {"00", true}};
    for (const auto& [type, valid] : cases) {
        StationsModel station;
        station.objectType = type;
        EXPECT_EQ(station.IsValid(), valid) << type.value_or("(absent)");
    }
}

TEST(RecordValidity, EmptyTextsCountAsPresentWhereOnlyAbsenceMarksAMiss) {
    struct Case {
        Text id;
        Text status;
        bool valid;
    };
    // One absent text is enough to make the ingredient invalid, whichever of the two it is, while
    // a pair of empty texts is still valid.
    const std::vector<Case> cases = {
        {"", "", true}, {"a", std::nullopt, false}, {std::nullopt, "", false}, {"a", "b", true}};
    for (const Case& c : cases) {
        IngredientsModel ingredient;
        ingredient.ingredientId = c.id;
        ingredient.ingredientStatus = c.status;
        EXPECT_EQ(ingredient.IsValid(), c.valid);
    }
    UpgradableLevelInfo info;
    EXPECT_FALSE(info.IsValid());
    info.upgradableImageName = "";
    EXPECT_TRUE(info.IsValid());
}

TEST(RecordValidity, RecipesAndRulesNeedANonEmptyId) {
    // Here an empty id counts as missing, unlike for ingredients above, and "0" is an ordinary id,
    // unlike for stations.
    const std::vector<std::pair<Text, bool>> cases = {
        {std::nullopt, false}, {"", false}, {"0", true}, {"a", true}};
    for (const auto& [id, valid] : cases) {
        RecipesModel recipe;
        recipe.id = id;
        ProcessRequirementsModel rule;
        rule.ingredientId = id;
        EXPECT_EQ(recipe.IsValid(), valid);
        EXPECT_EQ(rule.IsValid(), valid);
    }
}

TEST(RecordRules, TypeTextsMapExactlyWithDishAsTheFallBack) {
    // Neither case nor blanks are normalised: "Beverage" and "beverage " both miss the exact text
    // "beverage" and end up as Dish, just like an absent text.
    const std::vector<std::pair<Text, IngredientType>> cases = {
        {"dish", IngredientType::Dish},       {"beverage", IngredientType::Beverage},
        {"topping", IngredientType::Topping}, {"Beverage", IngredientType::Dish},
        {"beverage ", IngredientType::Dish},  {"", IngredientType::Dish},
        {std::nullopt, IngredientType::Dish},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Brisolo::Util::GetIngredientType(text), expected) << text.value_or("(absent)");
        RecipesModel recipe;
        recipe.recipeType = text;
        EXPECT_EQ(recipe.RecipeType(), expected);
    }
}

TEST(RecordRules, IngredientImageNameLooksAtThisRecordsImagesOnly) {
    IngredientsModel ingredient;
    EXPECT_EQ(ingredient.GetIngredientImageName("cake", "whole"), std::nullopt) << "no images at all";
    // Two entries match cake and whole, named "first" and "cake", so the answer shows which of
    // them wins.
    ingredient.ingredientsImages = {
        {"cake", "whole", "first", {}}, {"cake", "cut", "cake_cut", {}}, {"cake", "whole", "cake", {}}};
    EXPECT_EQ(ingredient.GetIngredientImageName("cake", "whole"), "cake") << "the last matching entry";
    // With images present, a pair of texts that matches nothing gives an empty name. No name at
    // all is kept for a record without images or a question with an absent text.
    EXPECT_EQ(ingredient.GetIngredientImageName("cake", "burnt"), "");
    EXPECT_EQ(ingredient.GetIngredientImageName("pie", "whole"), "");
    EXPECT_EQ(ingredient.GetIngredientImageName("cake", std::nullopt), std::nullopt);
    EXPECT_EQ(ingredient.GetIngredientImageName(std::nullopt, "whole"), std::nullopt);
}

TEST(RecordRules, AClonedItemChangesOnItsOwn) {
    IngredientItem item;
    item.ingredientsModel.ingredientId = "cake";
    item.ingredientsModel.ingredientsImages = {{"cake", "whole", "cake", {}}};
    item.ingredientStatus = "whole";
    item.processCount = 2;
    item.upgradableLevel.ingredientBaseSC = 7;

    const auto clone = item.Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->ingredientsModel.ingredientsImages.size(), 1u);
    EXPECT_EQ(clone->upgradableLevel.ingredientBaseSC, 7);
    // These writes go to the clone after the copy was checked, so the source must still show
    // "whole", false and 2 below.
    clone->ingredientStatus = "cut";
    clone->itemOverProcessed = true;
    clone->processCount = 3;
    EXPECT_EQ(item.ingredientStatus, "whole");
    EXPECT_FALSE(item.itemOverProcessed);
    EXPECT_EQ(item.processCount, 2);
}

}  // namespace
