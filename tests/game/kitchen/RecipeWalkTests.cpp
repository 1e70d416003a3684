// Every recipe of every shipped restaurant can be made, at every level that offers it, from the
// stations its layout places and the level opens, through the process rules the level allows.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/DispenseBehaviour.h"
#include "game/gameplay/stations/IngredientStorageBehaviour.h"
#include "game/gameplay/stations/InstantProcessableBehavior.h"
#include "game/gameplay/stations/MixerBehaviour.h"
#include "game/gameplay/stations/MultiStepBehaviour.h"
#include "game/gameplay/stations/TapToProduceBehaviour.h"
#include "tests/game/kitchen/ShippedKitchenTest.h"

namespace Brisolo::Gameplay {
namespace {

using Models::ProcessModel;
using Models::ProcessRequirementsModel;
using Item = std::pair<std::string, std::string>;  // ingredient id and status

// A missing id or status becomes an empty string, so that items can be keys of a set. Output and
// the wanted item of each recipe are built the same way, which lets them all be compared directly.
Item Input(const ProcessRequirementsModel& rule) {
    return {rule.ingredientId.value_or(""), rule.ingredientStatus.value_or("")};
}
Item Output(const ProcessRequirementsModel& rule) {
    return {rule.processResult.ingredientId.value_or(""), rule.processResult.ingredientStatus.value_or("")};
}

// What the open stations of one level can put on a tray, grown until nothing new comes.
class RecipeWalk {
public:
    // Only references are kept, so the content and the level must outlive the walk.
    RecipeWalk(const Models::RestaurantData& content, const GameplayManager& level)
        : content_(content), level_(level) {}

    // Sources go in once, then every station is tried in passes until a pass adds nothing. The
    // order of the stations does not matter: if one comes before the station that makes its input,
    // it gets its turn in the next pass. The loop ends because items are never removed and the
    // rules can give only a limited number of them.
    std::set<Item> Reachable(const std::vector<ObjectBehaviour*>& stations) {
        for (ObjectBehaviour* station : stations) Source(*station);
        for (bool grew = true; grew;) {
            const std::size_t before = made_.size();
            for (ObjectBehaviour* station : stations) Transform(*station);
            grew = made_.size() != before;
        }
        return made_;
    }

private:
    Models::StationsModel Record(const ObjectBehaviour& station) const {
        return content_.GetStationByType(station.interactableObject->ObjectType());
    }
    // A station that gives an item out of nothing adds it straight from its record, with no
    // process rule asked.
    void Source(ObjectBehaviour& station) {
        const bool gives = dynamic_cast<IngredientStorageBehaviour*>(&station) ||
                           dynamic_cast<DispenseBehaviour*>(&station) ||
                           dynamic_cast<TapToProduceBehaviour*>(&station);
        if (!gives) return;
        const Models::StationsModel record = Record(station);
        made_.insert({record.ingredientId.value_or(""), record.ingredientStatus.value_or("")});
    }
    // Both halves are needed: the input must already be within reach, and the level must allow
    // this step on it.
    bool Allowed(const ProcessRequirementsModel& rule) const {
        return made_.count(Input(rule)) &&
               level_.IsProcessAllowed(rule.ingredientId, rule.ingredientStatus, rule.processId);
    }
    // The first kind that fits decides, so mixers and multi-step stations never come to the
    // single-step rules below, where one item alone would be enough.
    void Transform(ObjectBehaviour& station) {
        const ProcessModel process = content_.GetProcessByName(Record(station).process);
        if (dynamic_cast<MixerBehaviour*>(&station)) return Mix(process);
        if (dynamic_cast<MultiStepBehaviour*>(&station)) return TwoSteps(process);
        // A tap-to-produce station has already given its item through Source, so it is left out
        // here even when the over-processable cast fits it.
        const bool single = dynamic_cast<InstantProcessableBehavior*>(&station) ||
                            (dynamic_cast<OverProcessableBehaviour*>(&station) &&
                             !dynamic_cast<TapToProduceBehaviour*>(&station));
        if (!single) return;
        for (const ProcessRequirementsModel& rule : process.processRequirements)
            if (Allowed(rule)) made_.insert(Output(rule));
    }
    // Two different items whose rules share a step.
    void Mix(const ProcessModel& process) {
        // The loops meet each pair in both orders, so adding only the first rule's output still
        // brings in the outputs of both. A rule cannot pair with itself, since the two ingredients
        // must differ.
        for (const ProcessRequirementsModel& first : process.processRequirements)
            for (const ProcessRequirementsModel& second : process.processRequirements)
                if (first.processId == second.processId && first.ingredientId != second.ingredientId &&
                    Allowed(first) && Allowed(second))
                    made_.insert(Output(first));
    }
    // A first step that keeps the ingredient, held on the station, then a second item joins it.
    void TwoSteps(const ProcessModel& process) {
        for (const ProcessRequirementsModel& rule : process.processRequirements) {
            // Each rule only offers its ingredient and status as a candidate; the process itself
            // says whether a first step exists for them. The result of that step stays on the
            // station, so it is not added to the items that can be carried.
            const ProcessRequirementsModel first = process.GetFirstStepProcessRequirementForMultiStepStations(
                rule.ingredientId, rule.ingredientStatus);
            if (!first.IsValid() || !Allowed(first)) continue;
            const auto& held = first.processResult;
            // The copy fixes the set of partners while the body adds to made_. An item added here
            // still gets its turn, at the latest in the next pass, because a grown set always
            // brings another one.
            for (const Item& next : std::set<Item>(made_)) {
                const ProcessRequirementsModel joining = process.GetProcessRequirementToNextIngredient(
                    held.ingredientId, held.ingredientStatus, next.first, next.second);
                if (!joining.IsValid() || !Allowed(joining)) continue;
                // The joining rule does not give the finished item, only the process to run on the
                // held one. The output comes from the rule found with that process, which must
                // exist but is not checked against the level's allowed steps.
                const ProcessRequirementsModel finishing = process.GetProcessRequirement(
                    held.ingredientId, held.ingredientStatus, joining.processResult.processId);
                if (finishing.IsValid()) made_.insert(Output(finishing));
            }
        }
    }

    const Models::RestaurantData& content_;
    const GameplayManager& level_;
    // Grows only, which is why Reachable can tell from the size alone whether a pass found
    // something new.
    std::set<Item> made_;
};

class RecipeWalkTest : public ShippedKitchenTest {
protected:
    void SetUp() override {
        ShippedKitchenTest::SetUp();
        level = GameplayManager::GetInstance();
        ASSERT_NE(level, nullptr);
    }

    // The level's stations that the refresh leaves open.
    std::vector<ObjectBehaviour*> OpenStations() const {
        std::vector<ObjectBehaviour*> open;
        // A station without its interactable object is skipped, because Record reads the object
        // type through that pointer.
        for (ObjectBehaviour* station : kitchen->GetComponentsInChildren<ObjectBehaviour>(true))
            if (!station->IsLocked() && station->interactableObject) open.push_back(station);
        return open;
    }

    GameplayManager* level = nullptr;
};

TEST_P(RecipeWalkTest, EveryRecipeOfEveryLevelCanBeMadeFromTheOpenStations) {
    run->Step(2);
    // Stops here with one clear message, since an empty kitchen would otherwise fail once for each
    // recipe.
    ASSERT_FALSE(kitchen->GetComponentsInChildren<ObjectBehaviour>(true).empty()) << "the kitchen was built";
    const Models::RestaurantData& content = *run->Restaurants().CurrentRestaurantData();
    int levelsWalked = 0;
    for (std::size_t season = 0; season < content.seasons.size(); ++season) {
        for (std::size_t index = 0; index < content.seasons[season].levels.size(); ++index) {
            // Season and level are set first, as the calls below work for the current level. The
            // stations are unlocked, the recipes taken and the behaviours refreshed before
            // OpenStations reads the locks; read earlier, they could still be those of the level
            // before.
            run->Restaurants().currentSeason = static_cast<int>(season);
            run->Restaurants().currentLevel = static_cast<int>(index);
            level->UnlockStations();
            level->GetRecipeForLevel();
            level->ForceBehaviousUpdate();
            // A new walk for each level, so that nothing made in an earlier one counts here.
            const std::set<Item> made = RecipeWalk(content, *level).Reachable(OpenStations());
            const std::string where = std::string(GetParam()) + " season " + std::to_string(season + 1) +
                                      " level " + std::to_string(index + 1);
            // The loops count from zero but this lookup counts from one, so index 0 of season 0
            // asks for level 1 of season 1.
            const auto offered =
                content.GetAllRecipesByLevel(static_cast<int>(index) + 1, static_cast<int>(season) + 1);
            for (const Models::RecipesModel& recipe : offered) {
                const Item wanted{recipe.ingredientId.value_or(""), recipe.ingredientStatus.value_or("")};
                // An EXPECT lets the walk go on after a failure, so one run names all the recipes
                // that cannot be made.
                EXPECT_TRUE(made.count(wanted))
                    << where << ": " << recipe.id.value_or("") << " cannot be made";
            }
            // Every order asks only for recipes the level offers.
            for (const auto& order : content.seasons[season].levels[index].customerOrder) {
                // Dishes, beverages and toppings are separate lists of recipe ids, and each id
                // must be among the recipes offered at this very level, not just somewhere in the
                // restaurant.
                for (const auto* list : {&order.dish, &order.beverage, &order.topping}) {
                    for (const std::string& id : *list) {
                        const bool known =
                            std::any_of(offered.begin(), offered.end(),
                                        [&](const Models::RecipesModel& r) { return r.id == id; });
                        EXPECT_TRUE(known) << where << ": an order asks for " << id;
                    }
                }
            }
            ++levelsWalked;
        }
    }
    // With no seasons or levels in the content, the loops would pass without checking anything;
    // this count rules that out.
    EXPECT_GE(levelsWalked, 10);
}

// The whole walk runs once for each name, and the name also opens the failure messages through
// GetParam.
INSTANTIATE_TEST_SUITE_P(ShippedRestaurants, RecipeWalkTest,
                         ::testing::Values("CoffeeShop", "BurgerShop", "Japanese"));

}  // namespace
}  // namespace Brisolo::Gameplay
