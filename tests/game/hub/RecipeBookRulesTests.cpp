// The recipe book's page arithmetic and lock rule, the steps strip's signs and the card's skip rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/hub/recipes/NewRecipeView.h"
#include "game/hub/recipes/RecipeBookPages.h"
#include "game/hub/recipes/RecipePopups.h"
#include "game/hub/recipes/RecipeStep.h"

namespace Brisolo::UI {
namespace {

using Models::RecipesModel;
namespace Pages = RecipeBookPages;

// Sets only the fields that the page, order and lock rules are tested on; the others keep their
// defaults.
RecipesModel Recipe(const std::string& id, const std::string& type, int season, int level) {
    RecipesModel recipe;
    recipe.id = id;
    recipe.recipeType = type;
    recipe.recipeUnlockSeason = season;
    recipe.recipeUnlockLevel = level;
    return recipe;
}

std::vector<std::string> Ids(const std::vector<RecipesModel>& recipes) {
    std::vector<std::string> ids;
    // The id is optional. A missing one becomes an empty string, so the list keeps its length and
    // its positions still match the recipes.
    for (const RecipesModel& recipe : recipes) ids.push_back(recipe.id.value_or(""));
    return ids;
}

TEST(RecipeBookPagesTest, PagesHoldEightAndTheLastTheRest) {
    struct Case {
        int recipes;
        std::vector<PageNumber> pages;
        std::string firstLabel;
    };
    // A page is its start index and its count. 17 recipes give 0 to 7, 8 to 15 and a last page
    // with one, while 16 fill two pages exactly and must not add an empty third.
    const std::vector<Case> cases = {
        {0, {}, "00/00"},
        {1, {{0, 1}}, "01/01"},
        {8, {{0, 8}}, "01/01"},
        {9, {{0, 8}, {8, 1}}, "01/02"},
        {16, {{0, 8}, {8, 8}}, "01/02"},
        {17, {{0, 8}, {8, 8}, {16, 1}}, "01/03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipes);
        const std::vector<PageNumber> pages = Pages::Pages(c.recipes);
        EXPECT_EQ(pages, c.pages);
        // With no pages the index is -1. The label adds one to the index and pads to two digits,
        // so -1 of 0 reads "00/00" and 0 of 2 reads "01/02".
        EXPECT_EQ(Pages::PageLabel(pages.empty() ? -1 : 0, int(pages.size())), c.firstLabel);
    }
    EXPECT_EQ(Pages::PageLabel(11, 12), "12/12");
}

TEST(RecipeBookPagesTest, PagingWrapsRoundBothWays) {
    struct Case {
        int page, count, next, previous;
    };
    // From the last page, 2 of 3, next goes to 0, and from 0 previous goes to 2. A count of 0 must
    // give 0 both ways, so a plain remainder by the count would not do.
    for (const Case& c :
         std::vector<Case>{{0, 3, 1, 2}, {2, 3, 0, 1}, {1, 3, 2, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.page) + " of " + std::to_string(c.count));
        EXPECT_EQ(Pages::NextPage(c.page, c.count), c.next);
        EXPECT_EQ(Pages::PreviousPage(c.page, c.count), c.previous);
    }
}

TEST(RecipeBookPagesTest, ToppingsAreLeftOutAndSeasonsComeFirstThenLevelsKeepingTies) {
    const std::vector<RecipesModel> given = {
        Recipe("b", "dish", 2, 1), Recipe("cheese", "topping", 1, 1), Recipe("a", "beverage", 1, 5),
        Recipe("c", "dish", 1, 2), Recipe("d", "dish", 1, 5),         Recipe("e", "dish", 2, 1),
    };
    // Season decides before level, so "b" at 2/1 comes after "d" at 1/5. "a" and "d" tie at 1/5
    // and keep their given order, as do "b" and "e", so the sort must be stable. The beverage
    // stays; only the topping goes.
    EXPECT_EQ(Ids(Pages::BookRecipes(given)), (std::vector<std::string>{"c", "a", "d", "b", "e"}));
}

TEST(RecipeBookPagesTest, TheUnlockNumberCountsEverySeasonAsFullAndTheCurrentLevelIsOpen) {
    const RecipesModel cake = Recipe("cake", "dish", 2, 3);
    // Unlock season and level count from one: (2 - 1) * 10 + 3 = 13.
    EXPECT_EQ(Pages::UnlockNumber(cake, 10), 13);
    struct Case {
        int season, level;
        bool locked;
    };
    // The player's cursor counts from zero. 1/1 is level 12 and still locked, 1/2 is level 13 and
    // open. 2/0 is level 21, so it is open although its level index is below 3: the running
    // numbers are compared, not the levels alone.
    for (const Case& c :
         std::vector<Case>{{0, 0, true}, {1, 1, true}, {1, 2, false}, {1, 9, false}, {2, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.season) + "/" + std::to_string(c.level));
        EXPECT_EQ(Pages::IsLocked(cake, c.season, c.level, 10), c.locked);
    }
}

// Nine recipes that are not toppings, from the content format, fill two pages.
TEST(RecipeBookPagesTest, NineRecipesFromContentMakeTwoPages) {
    const auto json = engine::ParseJson(R"([
        {"id":"r1","recipeType":"dish","recipeUnlockSeason":1,"recipeUnlockLevel":1},
        {"id":"r2","recipeType":"beverage","recipeUnlockSeason":1,"recipeUnlockLevel":2},
        {"id":"r3","recipeType":"dish","recipeUnlockSeason":1,"recipeUnlockLevel":3},
        {"id":"t1","recipeType":"topping","recipeUnlockSeason":1,"recipeUnlockLevel":3},
        {"id":"r4","recipeType":"dish","recipeUnlockSeason":1,"recipeUnlockLevel":4},
        {"id":"r5","recipeType":"dish","recipeUnlockSeason":1,"recipeUnlockLevel":5},
        {"id":"r6","recipeType":"dish","recipeUnlockSeason":1,"recipeUnlockLevel":6},
        {"id":"r7","recipeType":"dish","recipeUnlockSeason":1,"recipeUnlockLevel":7},
        {"id":"t2","recipeType":"topping","recipeUnlockSeason":1,"recipeUnlockLevel":8},
        {"id":"r8","recipeType":"dish","recipeUnlockSeason":1,"recipeUnlockLevel":8},
        {"id":"r9","recipeType":"dish","recipeUnlockSeason":2,"recipeUnlockLevel":1}
    ])");
    ASSERT_TRUE(json.HasValue());
    std::vector<RecipesModel> recipes;
    for (const engine::Json& element : json.Value()) {
        // Reading through the content reader also checks the key names: a recipe type or unlock
        // key that no longer matches would change the book below.
        auto recipe = engine::ReadRecord<RecipesModel>(element);
        ASSERT_TRUE(recipe.HasValue());
        recipes.push_back(recipe.Value());
    }
    const std::vector<RecipesModel> book = Pages::BookRecipes(recipes);
    // Eleven entries less the two toppings. ASSERT stops here on a wrong count, before the second
    // page is indexed.
    ASSERT_EQ(book.size(), 9u);
    const std::vector<PageNumber> pages = Pages::Pages(int(book.size()));
    EXPECT_EQ(Pages::PageLabel(0, int(pages.size())), "01/02");
    EXPECT_EQ(Pages::PageLabel(Pages::NextPage(0, int(pages.size())), int(pages.size())), "02/02");
    // The second page starts at index 8. r9 is there because season 2 puts it after every season 1
    // recipe, although its level is 1.
    EXPECT_EQ(book[std::size_t(pages[1].startIndex)].id, "r9");
}

TEST(RecipeStepSignsTest, EachStepShowsTheSignBeforeWhatFollows) {
    struct Case {
        const char* name;
        bool last, penultimate, combine, hideWhenLast;
        StepSigns signs;
    };
    // An empty optional is not the same as false: a last step that is hidden leaves the second and
    // third signs unset, while a last step that is shown sets them to false. Combine is applied
    // over the rest: it turns {true, unset, unset, false} into {true, false, true, true}, keeping
    // only the first value.
    const std::vector<Case> cases = {
        {"last, hidden", true, false, false, true, {true, std::nullopt, std::nullopt, false}},
        {"last", true, false, false, false, {false, false, false, false}},
        {"penultimate", false, true, false, false, {false, false, true, false}},
        {"any other", false, false, false, false, {false, true, false, false}},
        {"combine", false, false, true, false, {false, false, true, true}},
        {"last, hidden, combine", true, false, true, true, {true, false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SignsOf(c.last, c.penultimate, c.combine, c.hideWhenLast), c.signs);
    }
}

TEST(NewRecipeCardRulesTest, OnlyCoffeeShopsFirstFourLevelsGoWithoutASkipButton) {
    struct Case {
        const char* restaurant;
        int season, level;
        bool skip;
    };
    // Season and level count from zero, so levels 0 to 3 of season 0 are the four without the
    // button. Level 4, season 1 or another restaurant is enough to show it. The restaurant is
    // given by its locale key, not by the plain id.
    const std::vector<Case> cases = {
        {"CoffeeShopLocaleKey", 0, 0, false}, {"CoffeeShopLocaleKey", 0, 3, false},
        {"CoffeeShopLocaleKey", 0, 4, true},  {"CoffeeShopLocaleKey", 1, 0, true},
        {"BurgerShopLocaleKey", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.restaurant) + " " + std::to_string(c.season) + "/" +
                     std::to_string(c.level));
        EXPECT_EQ(ShowsSkipButton(c.restaurant, c.season, c.level), c.skip);
    }
}

TEST(RemainingRecipesRulesTest, TheAmountReadsOwnedOverCost) {
    EXPECT_EQ(RemainingRecipesView::AmountText(3, 10), "3/10");
    // The text only joins the two numbers, so a cost of zero needs no special case.
    EXPECT_EQ(RemainingRecipesView::AmountText(0, 0), "0/0");
}

}  // namespace
}  // namespace Brisolo::UI
