/*
 * Checks restaurant content and the map configuration for contradictions and returns each finding
 * as a line of text, repairing nothing. FindContentProblems runs a ContentChecker over one
 * RestaurantData: its Check methods scan the content lists, look up what the records name through
 * the content's own queries, and append to one shared problem list. FindConfigurationProblems
 * works without the checker and matches each configured restaurant to its content record by id. An
 * empty result means that no rule checked here was broken.
 */
#include "game/content/ContentValidator.h"

#include <algorithm>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "game/content/IngredientTypeRule.h"

namespace Brisolo::Models {

namespace {

// Behaviors are compared exactly, so another spelling or case is reported as unknown. A new
// behavior has to be added here, and also to the two sets below when it hands out fresh
// ingredients or needs no upgradable of its own.
const std::set<std::string> kStationKeywords = {
    "overProcessable",
    "processable",
    "instantProcessable",
    "instantSwapProcessable",
    "instantSwap",
    "genie",
    "mixer",
    "ingredientStorage",
    "itemStorageSingle",
    "itemStorageSequence",
    "cat",
    "tapToProduce",
    "changeItemProcessable",
    "changeItem",
    "multiStep",
    "trash",
    "customerChair",
    "dispenser",
    "warmingStation",
};
// Stations that hand out items fresh from the ingredient list, in the status of its last record.
const std::set<std::string> kSourceKeywords = {"ingredientStorage", "dispenser"};
// Stations whose lock and slots come from somewhere other than their own upgradable.
const std::set<std::string> kNoOwnUpgradableKeywords = {"ingredientStorage", "itemStorageSingle",
                                                        "itemStorageSequence", "trash", "customerChair"};

// Quotes go around present texts only, so a message tells an absent text from an empty one, which
// shows as a pair of quotes.
std::string Show(const Text& text) {
    return text ? fmt::format("\"{}\"", *text) : std::string("(absent)");
}

// Content files store enumerations as numbers, so a value can lie outside the named ones. The test
// suits enumerations that run from 0 to `last` without gaps: with Topping (2) as last, 0 to 2 pass
// while -1 and 3 fail. When an enumerator is added at the end, the callers must pass it as the new
// last.
template <class Enum>
bool EnumInRange(Enum value, Enum last) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(last);
}

// Serves one run over one restaurant. It refers to the content without copying it, so the content
// must outlive the checker.
class ContentChecker {
public:
    // The name is settled before the checks run because every problem line begins with it,
    // including the one that reports a missing id.
    explicit ContentChecker(const RestaurantData& data) : data_(data) {
        name_ = data.restaurantConfig && data.restaurantConfig->restaurantId
                    ? *data.restaurantConfig->restaurantId
                    : std::string("(unnamed restaurant)");
    }

    // No check reads another's result, so the order decides only the order of the lines, and a
    // broken list does not keep the later ones from being checked. The problems are moved out at
    // the end, so a checker is good for a single run.
    std::vector<std::string> Run() {
        CheckConfig();
        CheckSeasons();
        CheckIngredients();
        CheckRecipes();
        CheckProcesses();
        CheckStations();
        CheckUpgradables();
        CheckLevels();
        CheckObjectives();
        CheckRewards();
        return std::move(problems_);
    }

private:
    template <class... Args>
    void Problem(fmt::format_string<Args...> format, Args&&... args) {
        // The restaurant name is joined on after formatting, so a brace in it is not taken for a
        // placeholder.
        problems_.push_back(name_ + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    // Id and status must match as a pair: an ingredient listed only as "raw" does not satisfy a
    // reference to it as "cooked". The test counts on a miss coming back as an empty record that
    // is not valid.
    void CheckItem(const Text& id, const Text& status, const std::string& where) {
        if (!data_.GetIngredientByIdAndStatus(id, status).IsValid())
            Problem("{} names the item ({}, {}), which is not in ingredients", where, Show(id), Show(status));
    }

    // An absent, empty or "0" key passes, since it names nothing. Where a key is required, the
    // caller has to test that itself, as CheckStations does.
    void CheckNamesUpgradable(const Text& key, const std::string& where) {
        if (!NamesSomething(key)) return;
        const bool found = std::any_of(data_.upgradables.begin(), data_.upgradables.end(),
                                       [&](const Upgradable& upgradable) { return upgradable.key == key; });
        if (!found) Problem("{} names the upgradable {}, which does not exist", where, Show(key));
    }

    void CheckConfig() {
        // The config is tested before its id is read, so content without a config is reported
        // instead of dereferenced.
        if (!data_.restaurantConfig || !IsPresentAndNotEmpty(data_.restaurantConfig->restaurantId))
            Problem("restaurantConfig.restaurantId is missing");
    }

    void CheckSeasons() {
        // Leaving here matters: the first season is read next, and an empty list has none.
        if (data_.seasons.empty()) return Problem("there are no seasons");
        // The level number shown (season index x the season's level count + level index + 1) is a content
        // key and an analytics value; it numbers levels uniquely only when seasons are equally long.
        const auto length = data_.seasons.front().levels.size();
        // Unequal seasons make numbers collide. With 10 levels in season 1 and 5 in season 2, the
        // first level of season 2 gets 1 x 5 + 0 + 1 = 6, the number season 1 already gave its
        // sixth level. Season 1 is the yardstick, so a wrong length there shows up as a problem of
        // the other seasons.
        for (std::size_t s = 0; s < data_.seasons.size(); ++s) {
            if (data_.seasons[s].levels.empty())
                Problem("season {} has no levels", s + 1);
            else if (data_.seasons[s].levels.size() != length)
                Problem("season {} has {} levels but season 1 has {}", s + 1, data_.seasons[s].levels.size(),
                        length);
        }
    }

    void CheckIngredients() {
        // An ingredient is identified by id and status together, so the same id may appear again
        // in another status.
        std::set<std::pair<Text, Text>> seen;
        for (const IngredientsModel& ingredient : data_.ingredients) {
            const std::string where = fmt::format("ingredient ({}, {})", Show(ingredient.ingredientId),
                                                  Show(ingredient.ingredientStatus));
            if (!IsPresentAndNotEmpty(ingredient.ingredientId) ||
                !IsPresentAndNotEmpty(ingredient.ingredientStatus))
                Problem("{} needs an id and a status", where);
            if (!seen.insert({ingredient.ingredientId, ingredient.ingredientStatus}).second)
                Problem("{} is listed twice", where);
            // The range is tested first, so a number outside the enumeration is reported once as
            // unknown and not again as a mismatch with the type's text.
            if (!EnumInRange(ingredient.ingredientTypeEnum, IngredientType::Topping))
                Problem("{} has an unknown ingredientTypeEnum", where);
            else if (Util::GetIngredientType(ingredient.ingredientType) != ingredient.ingredientTypeEnum)
                Problem("{} has ingredientType {} but another ingredientTypeEnum", where,
                        Show(ingredient.ingredientType));
            // Items made of an ingredient take the last record of its id, whatever their status: its
            // pictures and its type are the ones every state shows.
            const IngredientsModel last = data_.GetIngredient(ingredient.ingredientId);
            // With "egg" listed first as a dish and last as a topping, the first record is
            // reported. An id listed once is compared with itself and passes.
            if (last.ingredientTypeEnum != ingredient.ingredientTypeEnum)
                Problem("{} has another type than the last record of {}", where,
                        Show(ingredient.ingredientId));
            // The picture is looked up in the last record but for this record's status. A new
            // record appended for an id must therefore carry the pictures of all its earlier
            // statuses too.
            const Text image =
                last.GetIngredientImageName(ingredient.ingredientId, ingredient.ingredientStatus);
            if (!IsPresentAndNotEmpty(image))
                Problem("{} has no picture in the last record of {}", where, Show(ingredient.ingredientId));
            CheckNamesUpgradable(ingredient.upgradableId, where);
        }
    }

    void CheckRecipes() {
        // One set covers both lists, so a custom recipe that reuses the id of an ordinary recipe
        // is reported as a duplicate.
        std::set<Text> ids;
        for (const auto* list : {&data_.recipes, &data_.customRecipes})
            for (const RecipesModel& recipe : *list) {
                const std::string where = fmt::format("recipe {}", Show(recipe.id));
                if (!recipe.IsValid()) Problem("a recipe has no id");
                if (!ids.insert(recipe.id).second) Problem("{} is listed twice", where);
                CheckItem(recipe.ingredientId, recipe.ingredientStatus, where);
                // An absent recipeType differs from all three words and is reported here as well.
                if (recipe.recipeType != "dish" && recipe.recipeType != "beverage" &&
                    recipe.recipeType != "topping")
                    Problem("{} has the unknown recipeType {}", where, Show(recipe.recipeType));
                const auto ingredient = data_.GetIngredient(recipe.ingredientId);
                // An ingredient that does not exist has already been reported by CheckItem; the
                // validity test keeps the empty record's type from adding a misleading second
                // problem.
                if (ingredient.IsValid() && ingredient.ingredientTypeEnum != recipe.RecipeType())
                    Problem("{} has another type than its ingredient", where);
                // Recipes need a real unlock point counted from 1, so season 0 level 0 is a
                // problem here, while CheckStations accepts that pair.
                if (!IsReachable(recipe.recipeUnlockSeason, recipe.recipeUnlockLevel))
                    Problem("{} unlocks at season {} level {}, which the content does not hold", where,
                            recipe.recipeUnlockSeason, recipe.recipeUnlockLevel);
                // One source is enough: either a station that gives the item in exactly this
                // status, or a process rule whose result it is. Without either, customers could
                // order something the kitchen cannot produce.
                const bool madeByStation =
                    data_.GetStationsByIngredientAndStatus(recipe.ingredientId, recipe.ingredientStatus)
                        .IsValid();
                if (!madeByStation &&
                    !data_.GetProcessRequirementsByResult(recipe.ingredientId, recipe.ingredientStatus))
                    Problem("{}: no station gives and no process makes its item", where);
            }
    }

    void CheckProcesses() {
        std::set<Text> names;
        for (const ProcessModel& process : data_.process) {
            const std::string where = fmt::format("process {}", Show(process.process));
            // A process cannot be called "0", because a station with that process text is taken to
            // run none.
            if (!NamesSomething(process.process)) Problem("a process has no name");
            if (!names.insert(process.process).second) Problem("{} is listed twice", where);
            // Two links to stations are checked: the process as a whole needs one that runs it,
            // and each rule below needs one that makes its own step.
            if (!data_.GetStationByProcess(process.process).IsValid())
                Problem("{} is run by no station", where);
            for (const ProcessRequirementsModel& rule : process.processRequirements) {
                const std::string ruleWhere = fmt::format("{} rule {}", where, Show(rule.processId));
                if (!rule.IsValid()) Problem("{} has no input ingredient", ruleWhere);
                CheckItem(rule.ingredientId, rule.ingredientStatus, ruleWhere + " input");
                CheckItem(rule.processResult.ingredientId, rule.processResult.ingredientStatus,
                          ruleWhere + " result");
                // A rule without a step id is reported at once, before any lookup is made with the
                // absent or empty id.
                if (!IsPresentAndNotEmpty(rule.processId) ||
                    !data_.GetStationByProcessId(rule.processId).IsValid())
                    Problem("{}: no station makes its step", ruleWhere);
            }
        }
    }

    void CheckStations() {
        std::set<Text> types;
        for (const StationsModel& station : data_.stations) {
            const std::string where = fmt::format("station {}", Show(station.objectType));
            if (!station.IsValid()) Problem("a station has no objectType");
            if (!types.insert(station.objectType).second) Problem("{} is listed twice", where);
            // An absent behavior becomes empty text, which is not among the known keywords, so it
            // is reported as unknown.
            const std::string keyword = station.behavior.value_or("");
            if (!kStationKeywords.count(keyword))
                Problem("{} has the unknown behavior {}", where, Show(station.behavior));
            // A miss returns an empty record, so the presence of the record's own name tells
            // whether the process was found.
            if (NamesSomething(station.process) && !data_.GetProcessByName(station.process).process)
                Problem("{} runs the process {}, which does not exist", where, Show(station.process));
            // A storage named after its ingredient is governed by the ingredient's own upgradable.
            if (keyword != "ingredientStorage" || station.upgradable != station.ingredientId)
                CheckNamesUpgradable(station.upgradable, where);
            // A "mixer" whose upgradable is "0" is reported, while a "trash" with "0" passes. This
            // only asks that a key is given; whether the key exists was tested just above.
            if (!kNoOwnUpgradableKeywords.count(keyword) && !NamesSomething(station.upgradable))
                Problem("{} needs an upgradable for its lock and slots", where);
            // A station may name no ingredient at all; only a named one has to exist in the given
            // status.
            if (NamesSomething(station.ingredientId))
                CheckItem(station.ingredientId, station.ingredientStatus, where);
            // CheckItem is not enough here, as both statuses may be listed. If "milk" is listed as
            // "cold" and then as "hot", a dispenser giving it "cold" passes CheckItem but is
            // reported here, because the last record says "hot".
            if (kSourceKeywords.count(keyword) &&
                data_.GetIngredient(station.ingredientId).ingredientStatus != station.ingredientStatus)
                Problem("{} gives {} in status {}, but the last record of that ingredient has another status",
                        where, Show(station.ingredientId), Show(station.ingredientStatus));
            // An ingredient storage unlocks by its ingredient id, which the level adds only through an
            // absent upgradable or one named like the ingredient.
            if (keyword == "ingredientStorage" && NamesSomething(station.upgradable) &&
                station.upgradable != station.ingredientId)
                Problem(
                    "{} is an ingredient storage whose upgradable is not \"0\" nor its ingredient: it never "
                    "unlocks",
                    where);
            // Only 0 and 0 together stand for no unlock point. Season 3 with level 0 is still
            // checked and reported, since levels count from 1.
            if ((station.unlockSeason != 0 || station.unlockLevel != 0) &&
                !IsReachable(station.unlockSeason, station.unlockLevel))
                Problem("{} unlocks at season {} level {}, which the content does not hold", where,
                        station.unlockSeason, station.unlockLevel);
        }
    }

    void CheckUpgradables() {
        std::set<Text> keys;
        for (const Upgradable& upgradable : data_.upgradables) {
            const std::string where = fmt::format("upgradable {}", Show(upgradable.key));
            if (!NamesSomething(upgradable.key)) Problem("an upgradable has no key");
            if (!keys.insert(upgradable.key).second) Problem("{} is listed twice", where);
            if (!EnumInRange(upgradable.upgradableType, UpgradableType::Beverage))
                Problem("{} has an unknown upgradableType", where);
            if (!EnumInRange(upgradable.decorationType, DecorationType::Decoration))
                Problem("{} has an unknown decorationType", where);
            // Levels run from 0 to maxLevel, so a maxLevel of 3 needs exactly 4 infos. The
            // negative case is tested first because the cast to an unsigned size would turn it
            // into a huge number.
            if (upgradable.maxLevel < 0 ||
                upgradable.upgradeLevelInfos.size() != static_cast<std::size_t>(upgradable.maxLevel) + 1)
                Problem("{} has maxLevel {} but {} level infos", where, upgradable.maxLevel,
                        upgradable.upgradeLevelInfos.size());
            // A price belongs to a step between two levels, so a maxLevel of 3 needs at least 3
            // prices, and extra ones are accepted. The clamp to 0 keeps a negative maxLevel,
            // already reported above, from wrapping into a huge count.
            if (upgradable.upgradeCurrencyCredits.size() <
                static_cast<std::size_t>(std::max(0, upgradable.maxLevel)))
                Problem("{} has {} upgrade prices for {} upgrades", where,
                        upgradable.upgradeCurrencyCredits.size(), upgradable.maxLevel);
            for (const UpgradableLevelInfo& info : upgradable.upgradeLevelInfos)
                if (!IsPresentAndNotEmpty(info.upgradableImageName))
                    Problem("{} has a level without a picture", where);
        }
        // Plates follow the level of an ingredient's upgradable.
        for (const IngredientsModel& ingredient : data_.ingredients)
            for (const Upgradable& upgradable : data_.upgradables)
                if (NamesSomething(ingredient.upgradableId) && upgradable.key == ingredient.upgradableId &&
                    data_.plateImage.size() < static_cast<std::size_t>(upgradable.maxLevel) + 1)
                    Problem("plateImage has {} entries but {} reaches level {}", data_.plateImage.size(),
                            Show(upgradable.key), upgradable.maxLevel);
    }

    // Season and level are the order's own position, counted from 1. A recipe unlocking at season
    // 2 level 3 is reported in season 2 level 2, passes in season 2 level 3, and passes in season
    // 3 level 1 because the level counts only within the same season.
    void CheckOrderItems(const std::vector<std::string>& ids, IngredientType type, const char* kind,
                         std::int32_t season, std::int32_t level, const std::string& where) {
        for (const std::string& id : ids) {
            const RecipesModel recipe = data_.GetRecipeById(id);
            // The chain gives at most one problem per id: type and unlock point mean nothing for a
            // recipe that was not found.
            if (!recipe.IsValid())
                Problem("{} orders the unknown {} \"{}\"", where, kind, id);
            else if (recipe.RecipeType() != type)
                Problem("{} orders \"{}\" as a {}, which it is not", where, id, kind);
            else if (recipe.recipeUnlockSeason > season ||
                     (recipe.recipeUnlockSeason == season && recipe.recipeUnlockLevel > level))
                Problem("{} orders \"{}\" before it unlocks", where, id);
        }
    }

    void CheckLevels() {
        for (std::size_t s = 0; s < data_.seasons.size(); ++s) {
            const auto& levels = data_.seasons[s].levels;
            for (std::size_t l = 0; l < levels.size(); ++l) {
                const std::string where = fmt::format("season {} level {}", s + 1, l + 1);
                const SeasonLevel& level = levels[l];
                if (level.customerOrder.empty()) Problem("{} has no customers", where);
                for (const CustomerOrder& order : level.customerOrder) {
                    const std::string orderWhere = fmt::format("{} customer {}", where, order.clientId);
                    // Toppings do not count as an order by themselves. A customer with only a
                    // topping is reported here and again below for having no dish to carry it.
                    if (order.dish.empty() && order.beverage.empty())
                        Problem("{} orders nothing", orderWhere);
                    if (order.dish.size() > 3) Problem("{} orders more than three dishes", orderWhere);
                    if (order.beverage.size() > 1) Problem("{} orders more than one beverage", orderWhere);
                    if (!order.topping.empty() && order.dish.empty())
                        Problem("{} orders a topping without a dish to carry it", orderWhere);
                    // The loops count from 0 but recipes unlock from 1. Passing the raw indexes
                    // would turn the first level into 0 and 0, and every recipe unlocking at
                    // season 1 level 1 would look too early there.
                    const auto seasonNumber = static_cast<std::int32_t>(s + 1);
                    const auto levelNumber = static_cast<std::int32_t>(l + 1);
                    CheckOrderItems(order.dish, IngredientType::Dish, "dish", seasonNumber, levelNumber,
                                    orderWhere);
                    CheckOrderItems(order.beverage, IngredientType::Beverage, "beverage", seasonNumber,
                                    levelNumber, orderWhere);
                    CheckOrderItems(order.topping, IngredientType::Topping, "topping", seasonNumber,
                                    levelNumber, orderWhere);
                }
                // Each tier is compared with the one before it, and equal tiers are allowed: 100,
                // 100, 150 passes, while 0, 100, 200 and 100, 90, 200 are reported.
                const StarsTier& tier = level.starTierNormalMode;
                if (tier.firstTier <= 0 || tier.secondTier < tier.firstTier ||
                    tier.thirdTier < tier.secondTier)
                    Problem("{} has star tiers {}, {}, {}, which do not rise from above 0", where,
                            tier.firstTier, tier.secondTier, tier.thirdTier);
                if (level.stageTimeNormalMode < 0) Problem("{} has a negative stage time", where);
            }
        }
    }

    void CheckObjectives() {
        std::set<std::int32_t> numbers;
        // Objectives number their levels straight through all seasons, from 1 to this count,
        // instead of by season and level.
        const std::int32_t count = data_.GetLevelCount();
        for (const auto& objectives : data_.levelObjectives) {
            if (!objectives) {
                Problem("levelObjectives holds an empty entry");
                continue;
            }
            const std::string where = fmt::format("levelObjectives of level {}", objectives->level);
            // Skipping the entry protects the conversion below, which would turn level 0 into
            // index -1.
            if (objectives->level < 1 || objectives->level > count) {
                Problem("{}: the content has levels 1 to {}", where, count);
                continue;
            }
            // A repeated entry is reported but its own values are still checked.
            if (!numbers.insert(objectives->level).second)
                Problem("{} is listed twice; only the first counts", where);
            if (objectives->greateService) {
                // The running number is split back into season and level. With 10 levels per
                // season, level 23 has index 22, so season index 22 / 10 = 2 and level index 22 %
                // 10 = 2: the third level of the third season. This holds only for equally long
                // seasons, which CheckSeasons asks for.
                const auto perSeason = static_cast<std::int32_t>(data_.seasons.front().levels.size());
                const auto index = objectives->level - 1;
                const auto customers = static_cast<std::int32_t>(
                    data_.GetSeasonLevel(index / perSeason, index % perSeason).customerOrder.size());
                // The goal must be reachable: a level with 5 customers can ask for 1 to 5 of them.
                if (objectives->greatServideClientsWithMaxHumorCount < 1 ||
                    objectives->greatServideClientsWithMaxHumorCount > customers)
                    Problem("{} asks great service of {} customers out of {}", where,
                            objectives->greatServideClientsWithMaxHumorCount, customers);
            }
        }
    }

    void CheckRewards() {
        if (data_.prestigeValues.empty()) Problem("prestigeValues is empty");
        // However many thresholds fail, one line is reported. An empty list passes this test,
        // which is why emptiness has its own above.
        if (std::any_of(data_.prestigeValues.begin(), data_.prestigeValues.end(),
                        [](auto points) { return points <= 0; }))
            Problem("prestigeValues holds a threshold that is not above 0");
        if (data_.prestigeRewads.empty()) Problem("prestigeRewads is empty");
        if (data_.levelRewards.empty()) Problem("levelRewards is empty");
        for (const auto& step : data_.levelRewards) {
            // The pointer is tested before its levels are read, and the step is then skipped
            // because its rewards could not be reached through a null entry.
            if (!step || step->levels <= 0) {
                Problem("levelRewards holds a step without levels");
                continue;
            }
            // An amount of 0 is reported like an unknown type, and each bad item adds its own
            // line.
            for (const PackItem& item : step->rewards)
                if (!EnumInRange(item.rewardType, RewardType::RandomPowerUp) || item.amount <= 0)
                    Problem("levelRewards step of {} levels holds an unknown or empty reward", step->levels);
        }
        if (std::any_of(data_.plateImage.begin(), data_.plateImage.end(),
                        [](const auto& plate) { return plate.empty(); }))
            Problem("plateImage holds an empty name");
    }

    // A (season, level) pair from 1 that names a level of the content.
    bool IsReachable(std::int32_t season, std::int32_t level) const {
        // The season bounds come first so that the list is read only at a valid index; season 0
        // would otherwise read position -1. With one season of 10 levels, (1, 10) is reachable
        // while (1, 11) and (2, 1) are not.
        return season >= 1 && season <= static_cast<std::int32_t>(data_.seasons.size()) && level >= 1 &&
               level <= static_cast<std::int32_t>(data_.seasons[season - 1].levels.size());
    }

    const RestaurantData& data_;
    std::string name_;
    std::vector<std::string> problems_;
};

}  // namespace

// The checker lives only for this call, and the returned lines are copies of their own that do not
// depend on the content afterwards.
std::vector<std::string> FindContentProblems(const RestaurantData& data) {
    return ContentChecker(data).Run();
}

// `contents` is keyed by restaurant id, and a null record counts the same as a missing one.
// Problems inside a content record are not searched for here; that takes a FindContentProblems
// call per record.
std::vector<std::string> FindConfigurationProblems(
    const BrisoloConfiguration& configuration,
    const std::map<std::string, std::shared_ptr<const RestaurantData>>& contents) {
    std::vector<std::string> problems;
    auto problem = [&](std::string text) { problems.push_back("BrisoloConfiguration: " + std::move(text)); };
    for (const std::string* scene : {&configuration.MapScene, &configuration.LaunchScene,
                                     &configuration.GameplayScene, &configuration.LoadingScene})
        if (scene->empty()) problem("a scene reference is empty");
    if (configuration.restaurants.empty()) problem("there are no restaurants");
    std::set<std::string> listed;
    for (const RestaurantMap& entry : configuration.restaurants) {
        const std::string& id = entry.restaurantId;
        // The id goes into the set before the unlock test reads it, which lets the first
        // restaurant name itself. For a list of "a" unlocked by "a", "b" by "a" and "c" by "d",
        // only "c" is reported; with the insertion moved below the test, "a" would be too.
        if (!listed.insert(id).second) problem(fmt::format("\"{}\" is listed twice", id));
        // The first restaurant names itself, so the unlock walk never offers it.
        if (!listed.count(entry.restaurantToUnlock))
            problem(fmt::format("\"{}\" is unlocked by \"{}\", which is not listed before it", id,
                                entry.restaurantToUnlock));
        if (!EnumInRange(entry.baloonPosition, BaloonPosition::BottomRight))
            problem(fmt::format("\"{}\" has an unknown baloonPosition", id));
        const auto found = contents.find(id);
        // Without a record there is nothing to compare, and the lines below dereference it, so the
        // entry ends here after its problem is noted.
        if (found == contents.end() || !found->second) {
            problem(fmt::format("\"{}\" has no content record", id));
            continue;
        }
        const RestaurantData& data = *found->second;
        if (!data.restaurantConfig || data.restaurantConfig->restaurantId != id)
            problem(fmt::format("the content record of \"{}\" names another restaurant", id));
        if (entry.seasons != static_cast<std::int32_t>(data.seasons.size()))
            problem(fmt::format("\"{}\" has {} seasons but its content has {}", id, entry.seasons,
                                data.seasons.size()));
        // Every season must have the configured length, but the loop stops at the first that
        // differs, so a restaurant gets one such line at most.
        for (const SeasonModel& season : data.seasons)
            if (entry.levelsPerSeason != static_cast<std::int32_t>(season.levels.size())) {
                problem(fmt::format("\"{}\" has {} levels per season but its content has a season of {}", id,
                                    entry.levelsPerSeason, season.levels.size()));
                break;
            }
    }
    return problems;
}

}  // namespace Brisolo::Models
