/*
 * Checks how a dish is traced back through processes and stations to its base ingredients. Small
 * kitchens supply the recipes, processes and stations, DisplaySteps or UpgradableSteps walks one
 * of them, and FromTop turns the resulting stack into strings to compare. The result is pushed
 * first and sits at the front; the deepest source ends up at the back, which is the top.
 * DisplaySteps names stations and folds a two-input process into one step with two nested stacks,
 * while UpgradableSteps names upgradables and stays flat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/RecipeStepWalk.h"
#include "tests/game/content/ContentBuilders.h"
#include "tests/game/progression/ProgressionTestRun.h"

namespace Brisolo::Managers {
namespace {

using namespace content_test;

// "Station(picture)" or "ingredient:status", from the top of the stack down.
std::vector<std::string> FromTop(const RecipeStepStack& steps) {
    std::vector<std::string> out;
    // Walks backwards because the top of the stack is its last element. Nested stacks of a
    // multi-process step are not followed, so tests pass steps1 and steps2 separately.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        // A missing name prints as "-" to set it apart from an empty one; a missing picture leaves
        // the brackets empty.
        if (step->isIngredient)
            out.push_back(step->ingredientName.value_or("-") + ":" + step->ingredientStatus.value_or("-"));
        else
            out.push_back(step->stationName.value_or("-") + "(" + step->upgradableImageName.value_or("") +
                          ")");
    }
    return out;
}

// A cake baked from dough, mixed from flour that a bin holds.
RestaurantData CakeKitchen() {
    RestaurantData data;
    data.recipes = {Recipe("cake", "cake", "baked")};
    data.process = {Process("oven", {Step("dough", "mixed", "p1", "cake", "baked")}),
                    Process("mixer", {Step("flour", "raw", "p2", "dough", "mixed")})};
    // A station is tied to a process by its second argument, or to the ingredient and status it
    // holds by the next two, with "0" in the places it does not use. Tests change the Oven by its
    // index 0, so keep it first.
    data.stations = {Station("Oven", "oven", "0", "0", "ovenUp"),
                     Station("Mixer", "mixer", "0", "0", "mixerUp"),
                     Station("FlourBin", "0", "flour", "raw", "binUp")};
    return data;
}

// The suffix lets a test tell a looked-up picture from the upgradable key itself; no key gives no
// picture.
Text PictureOf(const Text& key) {
    return key ? Text(*key + "_pic") : Text{};
}

TEST(RecipeStepWalkTest, AChainReadsFromTheBaseIngredientToTheResult) {
    // The walk goes from cake:baked through the oven to dough:mixed, through the mixer to
    // flour:raw, and ends at the bin holding the flour. Read from the top, that is cooking order.
    const RecipeStepStack steps = RecipeStepWalk::DisplaySteps(CakeKitchen(), Text("cake"), PictureOf);
    EXPECT_EQ(FromTop(steps),
              (std::vector<std::string>{"FlourBin(binUp_pic)", "flour:raw", "Mixer(mixerUp_pic)",
                                        "dough:mixed", "Oven(ovenUp_pic)", "cake:baked"}));
    EXPECT_TRUE(steps.front().isResult);
}

TEST(RecipeStepWalkTest, StationsWithoutAnUpgradableOrAPictureLeaveNoStep) {
    RestaurantData data = CakeKitchen();
    // Takes the upgradable away from the Oven, while the loop below takes the picture away from
    // the FlourBin, so both reasons for leaving out a station are tested together.
    data.stations[0].upgradable = "0";
    // Both "0" and an empty text count as no picture.
    for (const char* picture : {"0", ""}) {
        const auto pictures = [picture](const Text& key) {
            return key == "binUp" ? Text(picture) : PictureOf(key);
        };
        // Only the station steps disappear. The ingredients stay, so dough:mixed is now directly
        // followed by cake:baked.
        EXPECT_EQ(FromTop(RecipeStepWalk::DisplaySteps(data, Text("cake"), pictures)),
                  (std::vector<std::string>{"flour:raw", "Mixer(mixerUp_pic)", "dough:mixed", "cake:baked"}))
            << "holder picture \"" << picture << "\"";
    }
}

TEST(RecipeStepWalkTest, AResultADispenserYieldsIsTheDispenserAlone) {
    RestaurantData data;
    data.recipes = {Recipe("coffee", "coffee", "ready")};
    data.stations = {Station("CoffeeMachine", "0", "coffee", "ready", "machineUp")};
    // Both walks can share this loop because they have the same signature.
    for (auto walk : {RecipeStepWalk::DisplaySteps, RecipeStepWalk::UpgradableSteps}) {
        const RecipeStepStack steps = walk(data, Text("coffee"), PictureOf);
        ASSERT_EQ(steps.size(), 2u);
        // The dispenser has an upgradable and PictureOf would give it a picture, yet its step
        // carries none in either walk.
        EXPECT_EQ(steps.back().upgradableImageName, std::nullopt);
        EXPECT_TRUE(steps.front().isResult);
    }
    EXPECT_EQ(RecipeStepWalk::DisplaySteps(data, Text("coffee"), PictureOf).back().stationName,
              "CoffeeMachine");
    EXPECT_EQ(RecipeStepWalk::UpgradableSteps(data, Text("coffee"), PictureOf).back().stationName,
              "machineUp");
}

// A latte mixed from waiting milk and espresso brewed from beans.
RestaurantData LatteKitchen() {
    RestaurantData data;
    data.recipes = {Recipe("latte", "latte", "mixed")};
    // Both rules of one process yield latte:mixed, which makes it a mix of two inputs. Milk has
    // neither a process nor a station, so its chain ends there.
    data.process = {Process("blend", {Rule("milk", "wait", "mix", "latte", "mixed", "mix"),
                                      Rule("espresso", "brewed", "mix", "latte", "mixed", "mix")}),
                    Process("brew", {Step("beans", "raw", "p3", "espresso", "brewed")})};
    data.stations = {Station("Blender", "blend", "0", "0", "blenderUp"),
                     Station("Brewer", "brew", "0", "0", "brewerUp"),
                     Station("BeanSack", "0", "beans", "raw", "sackUp")};
    return data;
}

TEST(RecipeStepWalkTest, TwoInputsOfOneProcessMakeOneMultiProcessStep) {
    const RecipeStepStack steps = RecipeStepWalk::DisplaySteps(LatteKitchen(), Text("latte"), PictureOf);
    // Just the latte and the mix on top of it; everything before the mix sits in its nested
    // stacks.
    ASSERT_EQ(steps.size(), 2u);
    const RecipeSteps& mix = steps.back();
    EXPECT_TRUE(mix.multiProcess);
    EXPECT_EQ(mix.stationName, "Blender");
    EXPECT_EQ(mix.upgradableImageName, "blenderUp_pic");
    // Milk has no source, so its stack holds the Blender beneath it. The espresso stack ends at
    // the espresso without the Blender, as does the milk stack in the loop test, where a process
    // makes the milk.
    EXPECT_EQ(FromTop(mix.steps1), (std::vector<std::string>{"milk:wait", "Blender(blenderUp_pic)"}));
    EXPECT_EQ(FromTop(mix.steps2), (std::vector<std::string>{"BeanSack(sackUp_pic)", "beans:raw",
                                                             "Brewer(brewerUp_pic)", "espresso:brewed"}));
}

TEST(RecipeStepWalkTest, TheUpgradablesWalkHasNoMixStepAndNamesUpgradables) {
    // Each input gets its own blenderUp step, so it appears twice, with the espresso chain above
    // the milk. The BeanSack is left out although it has an upgradable and a picture.
    EXPECT_EQ(FromTop(RecipeStepWalk::UpgradableSteps(LatteKitchen(), Text("latte"), PictureOf)),
              (std::vector<std::string>{"beans:raw", "brewerUp(brewerUp_pic)", "espresso:brewed",
                                        "blenderUp(blenderUp_pic)", "milk:wait", "blenderUp(blenderUp_pic)",
                                        "latte:mixed"}));
}

TEST(RecipeStepWalkTest, OnlyTheDisplayWalkStopsAtAnInputThatIsADish) {
    RestaurantData data = CakeKitchen();
    // Dough in status mixed is now a dish as well as an input of the cake.
    data.recipes.push_back(Recipe("dough", "dough", "mixed"));
    // The display walk treats the dough as a finished item and drops the mixer and flour, while
    // the other walk below still goes down to flour:raw.
    EXPECT_EQ(FromTop(RecipeStepWalk::DisplaySteps(data, Text("cake"), PictureOf)),
              (std::vector<std::string>{"dough:mixed", "Oven(ovenUp_pic)", "cake:baked"}));
    EXPECT_EQ(FromTop(RecipeStepWalk::UpgradableSteps(data, Text("cake"), PictureOf)),
              (std::vector<std::string>{"flour:raw", "mixerUp(mixerUp_pic)", "dough:mixed",
                                        "ovenUp(ovenUp_pic)", "cake:baked"}));
}

TEST(RecipeStepWalkTest, AMissingRecipeIsOneResultStepWithNothingNamed) {
    const RecipeStepStack steps = RecipeStepWalk::DisplaySteps(CakeKitchen(), Text("pie"), PictureOf);
    // An unknown dish still gives one step, so callers can't use an empty stack to detect a
    // missing recipe.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].isResult);
    EXPECT_EQ(steps[0].ingredientName, std::nullopt);
}

TEST(RecipeStepWalkTest, ALoopIsCutOnlyWhereItRepeatsOnThePathAndIsLogged) {
    RestaurantData data = LatteKitchen();
    // Beans made back from espresso: a faulty loop; milk now also needs beans, on another path.
    data.process.push_back(Process("roast", {Step("espresso", "brewed", "p4", "beans", "raw")}));
    // Changes the milk input of the blend process from "wait" to "warm", so that the heat process
    // added next becomes its source.
    data.process[0].processRequirements[0].ingredientStatus = "warm";
    data.process.push_back(Process("heat", {Step("beans", "raw", "p5", "milk", "warm")}));
    data.stations.push_back(Station("Roaster", "roast", "0", "0", "roastUp"));
    data.stations.push_back(Station("Heater", "heat", "0", "0", "heatUp"));
    progression_test::LogLines logs;
    // Seven steps for the milk chain, five for the espresso chain, one blenderUp after each and
    // the latte: 7 + 1 + 5 + 1 + 1 = 15.
    EXPECT_EQ(RecipeStepWalk::UpgradableSteps(data, Text("latte"), PictureOf).size(), 15u);
    // The milk chain goes back over beans, espresso and beans again. The repeated item is still
    // written as a step, and the walk stops behind it.
    const RecipeStepStack steps = RecipeStepWalk::DisplaySteps(data, Text("latte"), PictureOf);
    // Both inputs reach beans; each chain stops at the repeat of its own path.
    EXPECT_EQ(
        FromTop(steps.back().steps1),
        (std::vector<std::string>{"beans:raw", "Brewer(brewerUp_pic)", "espresso:brewed",
                                  "Roaster(roastUp_pic)", "beans:raw", "Heater(heatUp_pic)", "milk:warm"}));
    // This chain meets espresso twice, with beans between. Beans seen on the milk path do not cut
    // it short, so visited items must be tracked per path and not for the whole walk.
    EXPECT_EQ(FromTop(steps.back().steps2),
              (std::vector<std::string>{"espresso:brewed", "Roaster(roastUp_pic)", "beans:raw",
                                        "Brewer(brewerUp_pic)", "espresso:brewed"}));
    const auto loopsAt = [&](const char* item) {
        return logs.Count(engine::LogLevel::Error, std::string("Process chain loops at ingredient ") + item);
    };
    // Both walks above run into the loops, so the test asks for at least one message per item and
    // leaves the exact number open.
    EXPECT_GE(loopsAt("\"espresso\" in status \"brewed\""), 1);
    EXPECT_GE(loopsAt("\"beans\" in status \"raw\""), 1);
}

}  // namespace
}  // namespace Brisolo::Managers
