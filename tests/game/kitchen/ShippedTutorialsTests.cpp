// Every shipped recipe tutorial can be played through in its restaurant: each recipe-introducing
// level has one, its steps name stations the layout places, its texts exist in every language, and
// following its taps in order with the cook's two hands makes the order its customer asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/DispenseBehaviour.h"
#include "game/gameplay/stations/IngredientStorageBehaviour.h"
#include "game/gameplay/stations/MixerBehaviour.h"
#include "game/gameplay/tutorial/TutorialRecipesData.h"
#include "tests/game/kitchen/ShippedKitchenTest.h"

namespace Brisolo::Gameplay {
namespace {

using Item = std::pair<std::string, std::string>;  // ingredient id and status
using Tray = std::vector<Item>;
constexpr const char* kChair = "customerChair";
constexpr int kProbeChair = 2;  // customers' probes always name the third chair's index
// BuildKitchen fills KitchenRules::texts in this order, and CheckTexts uses one index for both, so
// texts[2] has to be the French table.
const char* const kLanguages[] = {"en", "es", "fr", "pt"};

// An absent text becomes an empty string, so unset ids compare as "" instead of throwing.
std::string Id(const Models::Text& text) {
    return text.value_or("");
}

// What the kitchen holds for the walk: the stations by (type, order index) and the content's rules.
struct KitchenRules {
    // Not owned, and null until BuildKitchen sets it. IsTopping, RecipeItem and the walk
    // dereference it without a check.
    const Models::RestaurantData* content = nullptr;
    std::map<std::pair<std::string, int>, ObjectBehaviour*> stations;
    std::vector<std::set<std::string>> texts;  // the keys of each language's table

    // Tests for the key and not the pointer, so a chair counts as present although its stored
    // behaviour is null.
    bool Has(const std::string& type, int order) const { return stations.count({type, order}) != 0; }
    // The station's behaviour; null for a station without one (a chair) or none at all.
    ObjectBehaviour* Find(const std::string& type, int order) const {
        const auto found = stations.find({type, order});
        return found == stations.end() ? nullptr : found->second;
    }
    bool IsTopping(const Item& item) const {
        return content->GetIngredientByIdAndStatus(item.first, item.second).ingredientTypeEnum ==
               Models::IngredientType::Topping;
    }
    // The first recipe with the id wins. An unknown id gives a pair of empty strings instead of an
    // error. No item with a real id can match that pair, so the order stays open and the walk
    // reports it.
    Item RecipeItem(const std::string& recipeId) const {
        for (const Models::RecipesModel& recipe : content->recipes)
            if (Id(recipe.id) == recipeId) return {Id(recipe.ingredientId), Id(recipe.ingredientStatus)};
        return {};
    }
};

// One tutorial rules step by step; each problem names the step where it shows.
class TutorialWalk {
public:
    // Both arguments are kept as references, so they must outlive the walk.
    TutorialWalk(const KitchenRules& kitchen, const TutorialRecipe& tutorial)
        : kitchen_(kitchen), tutorial_(tutorial) {}

    // Call it once per object, because hands, stations and flags carry over from step to step and
    // are not reset. The list is returned as a copy, which lets callers loop over the result of a
    // temporary walk.
    std::vector<std::string> Problems() {
        const auto& seasons = kitchen_.content->seasons;
        // The order of these tests matters: each index is proved to be in range before the next
        // operand uses it, and front() below needs a non-empty order. Season and level count from
        // zero here.
        if (tutorial_.season < 0 || tutorial_.season >= static_cast<int>(seasons.size()) ||
            tutorial_.level < 0 ||
            tutorial_.level >= static_cast<int>(seasons[tutorial_.season].levels.size()) ||
            seasons[tutorial_.season].levels[tutorial_.level].customerOrder.empty()) {
            return {Where() + "no such level, or it has no order"};
        }
        // Only the level's first customer counts. Recipe ids are turned into (ingredient, status)
        // pairs, since that is what the hands hold.
        for (const std::string& id :
             Wanted(seasons[tutorial_.season].levels[tutorial_.level].customerOrder.front()))
            wanted_.push_back(kitchen_.RecipeItem(id));
        // The counter is a member so that Where() can name the current step. After the loop it
        // equals the number of steps, so the two closing checks report a step one past the last.
        for (index_ = 0; index_ < tutorial_.steps.size(); ++index_) Walk(tutorial_.steps[index_]);
        if (!paid_) Fail("the tutorial ends before the customer has paid");
        // The empty() test comes first because back() on an empty list is undefined.
        if (tutorial_.steps.empty() || tutorial_.steps.back().tutorialStepType != EStepType::LastStep)
            Fail("the last step is not a LastStep");
        return problems_;
    }

private:
    // Repeated ids are kept, so a customer who orders the same drink twice must be handed two.
    static std::vector<std::string> Wanted(const Models::CustomerOrder& order) {
        std::vector<std::string> ids = order.dish;
        ids.insert(ids.end(), order.beverage.begin(), order.beverage.end());
        ids.insert(ids.end(), order.topping.begin(), order.topping.end());
        return ids;
    }
    std::string Where() const { return tutorial_.recipeID + " step " + std::to_string(index_) + ": "; }
    void Fail(const std::string& problem) { problems_.push_back(Where() + problem); }

    // Order matters here: the step's own effect is applied first and started_ is cleared
    // afterwards, so a wait still sees which station was set to work before it. A problem is
    // recorded and the walk goes on, so one run can list several.
    void Walk(const TutorialStep& step) {
        const int type = static_cast<int>(step.tutorialStepType);
        // The value comes from data, so it may match no enumerator. DispenseBeverage is taken as
        // the highest type, and a step outside the range is reported and otherwise skipped.
        if (type < 0 || type > static_cast<int>(EStepType::DispenseBeverage))
            return Fail("unknown step type");
        CheckTexts(step);
        // An empty object id is allowed. The recipe book is exempt from the station lookup, and so
        // is the probe chair's index, which may be absent from the layout.
        if (!step.objectId.empty() && step.objectId != "recipeBook" &&
            !kitchen_.Has(step.objectId, step.orderID) &&
            !(step.objectId == kChair && step.orderID == kProbeChair))
            Fail("the kitchen has no " + step.objectId + " " + std::to_string(step.orderID));
        switch (step.tutorialStepType) {
            case EStepType::SpawnClient:
                // Has() is used because Find() would return null for a chair that exists.
                seated_ = kitchen_.Has(kChair, step.orderID);
                if (!seated_) Fail("no chair " + std::to_string(step.orderID) + " for the customer");
                break;
            case EStepType::WaitForClientOrder:
                if (!seated_) Fail("waits for an order before a customer is seated");
                break;
            case EStepType::DispenseBeverage:
                // Never cleared again: from here on a dispenser can be waited for without a tap,
                // provided it is still the last one started.
                drinksFlow_ = true;
                started_ = step.objectId;
                break;
            case EStepType::InteractObject:
                Tap(step);
                break;
            case EStepType::WaitForInteractionFinish:
                Finish(step);
                break;
            case EStepType::GetCoin:
                if (!served_) Fail("collects coins before the customer has eaten");
                // Collecting too early leaves this false, so unless a later GetCoin succeeds, the
                // closing check reports the missing payment as well.
                paid_ = served_;
                break;
            case EStepType::LastStep:
                // With 12 steps only index 11 passes.
                if (index_ + 1 != tutorial_.steps.size()) Fail("a LastStep before the end");
                break;
            default:
                break;
        }
        // A timed station's finish notice is sent once, to whichever step waits then.
        if (Blocks(step) && step.tutorialStepType != EStepType::InteractObject &&
            step.tutorialStepType != EStepType::DispenseBeverage)
            started_.clear();
    }

    // Tells whether a step holds the tutorial up, during which a finish notice could go by.
    // Tapping the grill, showing a text with changeStep false and then waiting for the grill is
    // reported, because the text cleared started_. With changeStep true on that text the wait is
    // accepted.
    static bool Blocks(const TutorialStep& step) {
        return !step.changeStep && step.tutorialStepType != EStepType::LastStep &&
               step.tutorialStepType != EStepType::SpawnClient;
    }

    void CheckTexts(const TutorialStep& step) {
        if (step.tutorialStepType != EStepType::ShowText) return;
        if (step.dialogueLocalizationID.empty()) Fail("a balloon without text");
        // Each key is looked up in each table, so one key missing everywhere gives four problems.
        // Empty keys are skipped here: an empty dialogue is already reported above, and an empty
        // button key matters only when the balloon has a button.
        for (std::size_t language = 0; language < kitchen_.texts.size(); ++language)
            for (const std::string* key : {&step.dialogueLocalizationID, &step.buttonLocalizationID})
                if (!key->empty() && !kitchen_.texts[language].count(*key))
                    Fail(*key + " is missing in " + kLanguages[language]);
        if (step.ballonLocalization.hasButton && step.buttonLocalizationID.empty())
            Fail("a balloon button without text");
    }

    // An empty tray is what marks a hand as free. The pointer refers into hands_, so filling it
    // changes the walk's state.
    Tray* EmptyHand() {
        for (Tray& hand : hands_)
            if (hand.empty()) return &hand;
        return nullptr;
    }
    // Returns false and changes nothing when both hands are occupied; the caller reports it.
    bool TakeInto(const Item& item) {
        Tray* hand = EmptyHand();
        if (!hand) return false;
        hand->push_back(item);
        return true;
    }

    // What a tap does depends on the station and its state: serve, pick up from storage, take a
    // drink, collect a finished result, or put an item in. The ready test comes before the put-in
    // loop, so a finished station is always emptied first.
    void Tap(const TutorialStep& step) {
        // Set before anything can return, because Finish compares it even when the tap itself
        // failed.
        started_ = step.objectId;
        if (step.objectId == kChair) return Serve();
        ObjectBehaviour* station = kitchen_.Find(step.objectId, step.orderID);
        // Covers the recipe book, which has no behaviour here, and a missing station that Walk has
        // already reported.
        if (!station) return;
        const Models::StationsModel record = kitchen_.content->GetStationByType(step.objectId);
        // Keyed by type alone, without the order index, so two stations of one type share a single
        // state. The first access creates an idle one.
        State& state = stations_[step.objectId];
        if (dynamic_cast<IngredientStorageBehaviour*>(station)) return FromStorage(record);
        if (dynamic_cast<DispenseBehaviour*>(station)) {
            // Only a WaitForInteractionFinish on the dispenser sets ready, so that step has to
            // come before this tap.
            if (!state.ready) return Fail("the drink is taken before it has been brewed");
            state.ready = false;
            if (!TakeInto({Id(record.ingredientId), Id(record.ingredientStatus)}))
                Fail("both hands are full");
            return;
        }
        if (state.ready) {
            // Cleared before the hands are checked: with both hands full the result is gone, and
            // another tap does not find it again.
            state.ready = false;
            if (!TakeInto(state.result)) Fail("both hands are full");
            state.inputs.clear();
            return;
        }
        const Models::ProcessModel process = kitchen_.content->GetProcessByName(record.process);
        const bool mixer = dynamic_cast<MixerBehaviour*>(station) != nullptr;
        for (Tray& hand : hands_) {
            // Only a hand with exactly one item can feed a station. A dish that already carries a
            // topping has two and can only be served.
            if (hand.size() != 1) continue;
            for (const Models::ProcessRequirementsModel& rule : process.processRequirements) {
                if (Item{Id(rule.ingredientId), Id(rule.ingredientStatus)} != hand.front()) continue;
                // A mixer's second item must belong to the process its first item chose; other
                // rules are passed over.
                if (mixer && !state.inputs.empty() && state.processId != Id(rule.processId)) continue;
                state.inputs.push_back(hand.front());
                state.processId = Id(rule.processId);
                // For a mixer the second item's rule overwrites the result noted for the first.
                state.result = {Id(rule.processResult.ingredientId), Id(rule.processResult.ingredientStatus)};
                hand.clear();
                // Other stations start at once. A mixer has one input after the first tap and
                // stays idle, so a wait there is reported; the second input brings the count to 2
                // and starts it.
                state.working = !mixer || state.inputs.size() == 2;
                // One tap hands over one item, from the first hand that some rule accepts.
                return;
            }
        }
        Fail("the cook brings nothing " + step.objectId + " works on");
    }

    // Toppings and other goods part here: a topping is added to a dish already held, anything else
    // needs a free hand.
    void FromStorage(const Models::StationsModel& record) {
        const Item item{Id(record.ingredientId), Id(record.ingredientStatus)};
        if (!kitchen_.IsTopping(item)) {
            if (!TakeInto(item)) Fail("both hands are full");
            // Lets a later wait on this storage pass. Toppings do not set it, so a wait for a
            // topping pick-up is reported.
            pickedUp_ = Id(record.objectType);
            return;
        }
        for (Tray& hand : hands_) {
            // The first item of a tray decides what it is. An empty hand is passed over, so a
            // topping is never carried alone.
            if (!hand.empty() && !kitchen_.IsTopping(hand.front())) {
                hand.push_back(item);
                return;
            }
        }
        Fail("a topping with no dish to go on");
    }

    void Finish(const TutorialStep& step) {
        // At a chair the wait is for the meal, which needs the whole order handed over.
        if (step.objectId == kChair) {
            if (!served_) Fail("waits for a meal the customer has not been given");
            return;
        }
        ObjectBehaviour* station = kitchen_.Find(step.objectId, step.orderID);
        if (!station) return;
        if (dynamic_cast<IngredientStorageBehaviour*>(station)) {
            if (pickedUp_ != step.objectId)
                Fail("waits for a pick-up from " + step.objectId + " that is not coming");
            // One pick-up satisfies one wait.
            pickedUp_.clear();
            return;
        }
        State& state = stations_[step.objectId];
        // A dispenser needs no tap to be at work once drinks flow, but started_ must still name
        // it.
        const bool brewing = dynamic_cast<DispenseBehaviour*>(station) && drinksFlow_;
        if ((!brewing && !state.working) || started_ != step.objectId)
            return Fail(step.objectId + " is not at work just before this wait, so its notice is missed");
        state.working = false;
        // Completes the cycle: a grill tap sets working, this wait turns it into ready, and the
        // next grill tap puts the result in a hand.
        state.ready = true;
    }

    // Each hand is given whole or not at all, and both may go in one tap. A partial delivery is
    // fine: the rest stays in wanted_ for a later tap.
    void Serve() {
        if (!seated_) return Fail("serves a chair nobody sits at");
        bool gave = false;
        for (Tray& hand : hands_) {
            if (hand.empty()) continue;
            // Matching works on a copy, so a tray that fails halfway leaves the order untouched.
            // If the order is a burger and a drink, a burger with an unordered topping strikes the
            // burger from the copy, fails on the topping, and stays in the hand.
            std::vector<Item> left = wanted_;
            bool fits = true;
            for (const Item& item : hand) {
                auto found = std::find(left.begin(), left.end(), item);
                if (found == left.end()) {
                    fits = false;
                    break;
                }
                // Each match is struck off, so one ordered item cannot cover two held ones.
                left.erase(found);
            }
            if (!fits) continue;
            wanted_ = left;
            hand.clear();
            gave = true;
        }
        if (!gave) return Fail("the cook holds nothing the customer ordered");
        served_ = wanted_.empty();
    }

    // A station goes from idle to working to ready and back to idle when its result is taken.
    // Dispensers use only the ready flag, as their drink comes from the station record and not
    // from result.
    struct State {
        std::vector<Item> inputs;
        std::string processId;
        Item result;
        bool working = false;
        bool ready = false;
    };

    const KitchenRules& kitchen_;
    const TutorialRecipe& tutorial_;
    std::size_t index_ = 0;
    std::vector<std::string> problems_;
    // What is still owed to the customer; it is filled once at the start and then only shrinks.
    std::vector<Item> wanted_;
    // The dish comes first in a tray and its toppings follow.
    Tray hands_[2];
    std::map<std::string, State> stations_;
    std::string started_;   // the station the last waiting step set to work
    std::string pickedUp_;  // the storage the cook is on his way to
    bool drinksFlow_ = false;
    bool seated_ = false;
    bool served_ = false;
    bool paid_ = false;
};

// A test must call BuildKitchen before it walks a tutorial, since rules is empty until then.
class ShippedTutorialsTest : public ShippedKitchenTest {
protected:
    void BuildKitchen() {
        // The placed stations wake on a later frame, so they are scanned only after stepping.
        run->Step(2);
        rules.content = run->Restaurants().CurrentRestaurantData().get();
        for (InteractableObject* station : kitchen->GetComponentsInChildren<InteractableObject>(true)) {
            // May be null, as for chairs, and is stored all the same so that Has() finds the
            // entry.
            auto* behaviour = station->gameObject().GetComponent<ObjectBehaviour>();
            rules.stations[{station->ObjectType(), station->OrderIndex()}] = behaviour;
        }
        for (const char* language : kLanguages) {
            std::ifstream file(std::string(BRISOLO_SOURCE_ASSETS) + "/localization/" + language + ".json");
            // Parsing without exceptions yields a non-object for a missing or broken file. Its key
            // set then stays empty and each text checked is reported missing in that language.
            const engine::Json table = engine::Json::parse(file, nullptr, false);
            // Added before the table is checked, which keeps the index in step with kLanguages
            // even when a file does not parse.
            std::set<std::string>& keys = rules.texts.emplace_back();
            if (table.is_object())
                for (const auto& entry : table.items()) keys.insert(entry.key());
        }
    }

    // The restaurant's shipped file, whether or not its content record switches it on yet; a record
    // that names one names this one.
    std::optional<TutorialRecipesData> LoadTutorials() {
        const std::string key = std::string("content/") + GetParam() + "TutorialRecipes";
        const std::string named = Id(run->Restaurants().GetTutorialRecipesData());
        EXPECT_TRUE(named.empty() || named == key) << GetParam() << " names " << named;
        auto* catalog = run->Engine().Service<engine::AssetCatalog>();
        // A file absent from the catalog gives an empty result, and the calling test decides that
        // this is a failure.
        if (!catalog->Find(key)) return std::nullopt;
        auto handle = catalog->LoadAsync<engine::Json>(key);
        // Loading advances with the frames, so the run is stepped, for at most 60 frames.
        for (int frame = 0; frame < 60 && !handle->IsDone(); ++frame) run->Step();
        if (!handle->Succeeded()) return std::nullopt;
        // Read into a record of its own before the handle is released.
        auto record = engine::ReadRecord<TutorialRecipesData>(*handle->Result());
        catalog->Release(handle);
        if (!record) return std::nullopt;
        return std::move(record).Value();
    }

    KitchenRules rules;
};

TEST_P(ShippedTutorialsTest, EveryRecipeIntroducingLevelHasATutorialThatItsKitchenCanPlayThrough) {
    BuildKitchen();
    ASSERT_FALSE(rules.stations.empty()) << "the kitchen was built";
    const std::optional<TutorialRecipesData> data = LoadTutorials();
    ASSERT_TRUE(data) << GetParam() << " ships no tutorial data that reads";
    EXPECT_EQ(data->restauranttId, GetParam());
    const Models::RestaurantData& content = *rules.content;
    int introduced = 0;
    for (std::size_t season = 0; season < content.seasons.size(); ++season) {
        for (std::size_t level = 0; level < content.seasons[season].levels.size(); ++level) {
            // This call takes the level first and counts both from one, while the tutorial data
            // counts from zero: season 0, level 2 is asked for as (3, 1).
            const Models::RecipesModel recipe = run->Restaurants().GetRecipeForTutorial(
                static_cast<int>(level) + 1, static_cast<int>(season) + 1);
            // Such a level introduces no recipe and needs no tutorial.
            if (!recipe.IsValid()) continue;
            ++introduced;
            const TutorialRecipe* tutorial = data->ForRecipe(Id(recipe.id));
            if (!tutorial) {
                ADD_FAILURE() << GetParam() << ": " << Id(recipe.id) << " has no tutorial";
                continue;
            }
            EXPECT_EQ(tutorial->season, static_cast<int>(season)) << Id(recipe.id);
            EXPECT_EQ(tutorial->level, static_cast<int>(level)) << Id(recipe.id);
            for (const std::string& problem : TutorialWalk(rules, *tutorial).Problems())
                ADD_FAILURE() << GetParam() << ": " << problem;
            // The owner's lines are checked only on a season's first level, and only if it
            // introduces a recipe that has a tutorial.
            if (level != 0) continue;
            const TutorialConversationKeys* lines = data->ConversationFor(static_cast<int>(season));
            ASSERT_NE(lines, nullptr) << "season " << season + 1 << " opens with the owner's lines";
            EXPECT_FALSE(lines->conversationKeys.empty());
            // The two lists are parallel, one mood for each line.
            EXPECT_EQ(lines->conversationKeys.size(), lines->ownerHappynesses.size());
            for (std::size_t language = 0; language < rules.texts.size(); ++language)
                for (const std::string& key : lines->conversationKeys)
                    EXPECT_TRUE(rules.texts[language].count(key)) << key << " in " << kLanguages[language];
        }
    }
    // Keeps the test from passing when the loop found almost nothing to check.
    EXPECT_GE(introduced, 5);
    // Catches surplus entries, which the loop above never visits.
    EXPECT_EQ(data->tutorialRecipeList.size(), static_cast<std::size_t>(introduced))
        << "one tutorial a new recipe";
}

INSTANTIATE_TEST_SUITE_P(ShippedRestaurants, ShippedTutorialsTest,
                         ::testing::Values("CoffeeShop", "BurgerShop", "Japanese"));

// The walk itself catches what would leave a player stuck.
class BrokenTutorialTest : public ShippedTutorialsTest {};

TEST_P(BrokenTutorialTest, AnEntryThatCannotBePlayedThroughIsReported) {
    BuildKitchen();
    const std::optional<TutorialRecipesData> data = LoadTutorials();
    ASSERT_TRUE(data);
    const TutorialRecipe* burger = data->ForRecipe("burgerRecipe");
    ASSERT_NE(burger, nullptr);
    // The unbroken tutorial has to pass first, or a reported problem would prove nothing about the
    // change.
    ASSERT_TRUE(TutorialWalk(rules, *burger).Problems().empty());
    // Searches the untouched tutorial, so indexes do not shift while a case edits its copy.
    // Without a match it returns the step count, which is no valid index, so each case relies on
    // its step being there.
    const auto stepOf = [&](EStepType type, const std::string& object) {
        for (std::size_t i = 0; i < burger->steps.size(); ++i)
            if (burger->steps[i].tutorialStepType == type && burger->steps[i].objectId == object) return i;
        return burger->steps.size();
    };
    struct Case {
        const char* what;
        std::function<void(std::vector<TutorialStep>&)> breakIt;
    };
    const Case cases[] = {
        {"a station the kitchen lacks",
         [&](auto& steps) { steps[stepOf(EStepType::InteractObject, "grill")].objectId = "oven"; }},
        {"another order index",
         [&](auto& steps) { steps[stepOf(EStepType::InteractObject, "pattyBox")].orderID = 2; }},
        {"the patty skips the grill",
         [&](auto& steps) {
             // The end is exclusive: everything from the first grill tap up to the first board tap
             // goes, and the board tap stays. The grill tap must come first for the range to be
             // valid.
             steps.erase(
                 steps.begin() + static_cast<long>(stepOf(EStepType::InteractObject, "grill")),
                 steps.begin() + static_cast<long>(stepOf(EStepType::InteractObject, "assemblyBoard")));
         }},
        {"a wait after the notice has gone",
         [&](auto& steps) {
             // The extra pattyBox tap lands right before the wait, so started_ names pattyBox when
             // the grill's finish is awaited.
             const std::size_t wait = stepOf(EStepType::WaitForInteractionFinish, "grill");
             steps.insert(steps.begin() + static_cast<long>(wait),
                          steps[stepOf(EStepType::InteractObject, "pattyBox")]);
         }},
        {"a text no table holds",
         [&](auto& steps) { steps.front().dialogueLocalizationID = "TutorialNoSuchLocaleKey"; }},
        {"the end before the coins",
         [&](auto& steps) {
             // Without this step paid_ stays false and only the closing check can notice.
             steps.erase(steps.begin() + static_cast<long>(stepOf(EStepType::GetCoin, kChair)));
         }},
        {"an unknown step type",
         [&](auto& steps) { steps[1].tutorialStepType = static_cast<EStepType>(16); }},
    };
    for (const Case& broken : cases) {
        // A fresh copy for each case keeps the changes from adding up.
        TutorialRecipe copy = *burger;
        broken.breakIt(copy.steps);
        EXPECT_FALSE(TutorialWalk(rules, copy).Problems().empty()) << broken.what;
    }
}

// The cases name the burger recipe and its stations, so they run for this restaurant only.
INSTANTIATE_TEST_SUITE_P(BurgerShop, BrokenTutorialTest, ::testing::Values("BurgerShop"));

}  // namespace
}  // namespace Brisolo::Gameplay
