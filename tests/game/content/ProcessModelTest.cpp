/*
 * Pins down how a process answers questions about its rules, using small hand-built rule lists in
 * which several rules compete. Most of the cases turn on which rule wins: some lookups take the
 * last match, the pair lookup takes the first, and list lookups keep the authored order. Rules
 * therefore carry distinct step ids or result statuses, so that an assertion can tell which one
 * was chosen. Reordering the rules in a test changes its meaning.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/content/ContentBuilders.h"

namespace {

using namespace content_test;

// Reduces rules to their step ids so that a whole result, including its order, can be compared at
// once.
std::vector<std::string> StepIds(const std::vector<ProcessRequirementsModel>& rules) {
    std::vector<std::string> ids;
    for (const auto& rule : rules) ids.push_back(rule.processId.value_or("(absent)"));
    return ids;
}

TEST(ProcessRules, SingleRuleFindersAnswerTheLastMatchAndListsAnswerAllInOrder) {
    // The first two rules take the same input and differ only in their step, which makes it
    // visible which of them a lookup returns.
    const ProcessModel process = Process("bake", {
                                                     Step("dough", "raw", "first", "bread", "baked"),
                                                     Step("dough", "raw", "second", "bread", "baked"),
                                                     Step("dough", "cold", "third", "bread", "baked"),
                                                 });

    EXPECT_EQ(process.GetProcessRequirement("dough", "raw").processId, "second");
    EXPECT_EQ(process.GetProcessRequirement("dough", "raw", "first").processId, "first");
    // The "third" step exists, but for cold dough. Ingredient, status and step must all match the
    // same rule, otherwise the answer is an invalid rule.
    EXPECT_FALSE(process.GetProcessRequirement("dough", "raw", "third").IsValid());
    EXPECT_FALSE(process.GetProcessRequirement("bread", "baked").IsValid()) << "results are not inputs";
    EXPECT_EQ(StepIds(process.GetProcessRequirementList("dough", "raw")),
              (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(process.GetProcessRequirementList("dough", "warm").empty());
    EXPECT_TRUE(process.HasProcessWithThisItem("dough", "cold"));
    // Ids are compared with case, so "Dough" is not "dough".
    EXPECT_FALSE(process.HasProcessWithThisItem("Dough", "cold"));
}

TEST(ProcessRules, RequirementsForRecipeMatchTheResultWithTheStatusFirst) {
    const ProcessModel process = Process("bake", {
                                                     Step("dough", "raw", "p1", "bread", "baked"),
                                                     Step("bread", "baked", "p2", "toast", "done"),
                                                     Step("seed", "raw", "p3", "bread", "baked"),
                                                 });
    // The match is on what a rule results in, not on what it takes. That picks p1 and p3 and
    // leaves out p2, which takes baked bread but makes toast.
    EXPECT_EQ(StepIds(process.GetRequirementsForRecipe("baked", "bread")),
              (std::vector<std::string>{"p1", "p3"}));
    EXPECT_TRUE(process.GetRequirementsForRecipe("bread", "baked").empty()) << "the status comes first";
}

TEST(ProcessRules, AStepNeedsTwoRecipesOnlyWithMoreThanTwoResultingRules) {
    // Two rules result in step "m", which is an ordinary pair and not yet enough.
    ProcessModel process =
        Process("mix", {Rule("a", "x", "m", "r", "x", "m"), Rule("b", "x", "m", "r", "x", "m")});
    EXPECT_FALSE(process.CheckIfProcessNeedTwoRecipe("m"));
    // This rule's own step is "other" but its result carries "m". It still brings the count from
    // two to three, so the count goes by the step in the result.
    process.processRequirements.push_back(Rule("c", "x", "other", "r", "x", "m"));
    EXPECT_TRUE(process.CheckIfProcessNeedTwoRecipe("m"));
}

TEST(ProcessRules, FirstMultiStepRuleKeepsTheIngredientAndNeedsAPairStep) {
    // Each ingredient covers one outcome: noodle has two fitting rules, egg changes into soup, and
    // rice shares its step with two further rules.
    const ProcessModel process = Process("pot", {
                                                    Rule("noodle", "raw", "boil", "noodle", "soft", "boil"),
                                                    Rule("noodle", "raw", "late", "noodle", "wet", "late"),
                                                    Rule("egg", "raw", "turn", "soup", "done", "turn"),
                                                    Rule("rice", "raw", "crowd", "rice", "soft", "crowd"),
                                                    Rule("x", "raw", "crowd", "y", "done", "crowd"),
                                                    Rule("z", "raw", "crowd", "y", "done", "crowd"),
                                                });
    // Both noodle rules keep the ingredient, and each step is the result of a single rule. The
    // later one is returned.
    EXPECT_EQ(process.GetFirstStepProcessRequirementForMultiStepStations("noodle", "raw").processId, "late");
    EXPECT_FALSE(process.GetFirstStepProcessRequirementForMultiStepStations("egg", "raw").IsValid())
        << "a rule that turns the item into another ingredient does not start a multi-step";
    EXPECT_FALSE(process.GetFirstStepProcessRequirementForMultiStepStations("tea", "raw").IsValid());
    EXPECT_FALSE(process.GetFirstStepProcessRequirementForMultiStepStations("rice", "raw").IsValid())
        << "three rules result in its step";
}

TEST(ProcessRules, NextIngredientJoinsOnlyTheStepOfTheFirst) {
    // The hot bowl has a rule in stepA and another in stepB, and broth has a partner rule in both.
    // That leaves two candidates for the same pair of items.
    const ProcessModel process =
        Process("multi", {
                             Rule("bowl", "hot", "stepA", "bowl", "full", "stepA"),
                             Rule("broth", "ready", "stepA", "bowl", "full", "stepA"),
                             Rule("bowl", "hot", "stepB", "bowl", "done", "stepB"),
                             Rule("egg", "boiled", "stepB", "bowl", "done", "stepB"),
                             Rule("broth", "ready", "stepB", "bowl", "rich", "stepB"),
                             Rule("fish", "raw", "stepC", "plate", "done", "stepC"),
                         });
    // Broth matches with "full" in stepA and with "rich" in stepB. The result status shows that
    // the later rule was taken, and that it is the joining item's rule.
    EXPECT_EQ(process.GetProcessRequirementToNextIngredient("bowl", "hot", "broth", "ready")
                  .processResult.ingredientStatus,
              "rich")
        << "the last of the collected step mates";
    EXPECT_EQ(process.GetProcessRequirementToNextIngredient("bowl", "hot", "egg", "boiled").processId,
              "stepB");
    EXPECT_FALSE(process.GetProcessRequirementToNextIngredient("bowl", "hot", "fish", "raw").IsValid())
        << "an item of another step does not join";
    // No rule takes a cup, so there is no step for the broth to join, although broth has rules of
    // its own.
    EXPECT_FALSE(process.GetProcessRequirementToNextIngredient("cup", "hot", "broth", "ready").IsValid());
}

TEST(ProcessRules, PairAnswersTheFirstRuleOfTheFirstItemThatSharesAStep) {
    const ProcessModel process =
        Process("mixer", {
                             Rule("coffee", "ready", "espresso", "shot", "done", "espresso"),
                             Rule("coffee", "ready", "latte", "latte", "done", "latte"),
                             Rule("milk", "cold", "latte", "latte", "done", "latte"),
                             Rule("milk", "cold", "shake", "shake", "done", "shake"),
                             Rule("ice", "cubes", "frappe", "frappe", "done", "frappe"),
                         });

    // The arguments are grouped by kind: both ingredients first, then both statuses in the same
    // order. Coffee's espresso rule has no milk partner, so the search moves on to latte.
    const auto pair = process.GetProcessRequirementByPair("coffee", "milk", "ready", "cold");
    // Both assertions are fatal because the lines after them dereference the optional and read its
    // first element.
    ASSERT_TRUE(pair.has_value());
    ASSERT_EQ(pair->size(), 1u);
    EXPECT_EQ((*pair)[0].ingredientId, "coffee") << "the first item's rule, not its partner";
    EXPECT_EQ((*pair)[0].processId, "latte") << "the second rule of the first item is the one that pairs";

    EXPECT_FALSE(process.GetProcessRequirementByPair("coffee", "ice", "ready", "cubes").has_value())
        << "none when the two share no step";
    // Milk has rules only when cold. A wrong status for one item is enough to leave the pair
    // without an answer, and that is an empty optional rather than an empty list.
    EXPECT_FALSE(process.GetProcessRequirementByPair("coffee", "milk", "ready", "warm").has_value());
}

}  // namespace
