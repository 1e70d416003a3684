// The shipped content and configuration: they load, their cross-references hold, and they follow the
// authoring rules of docs/content.md.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/content/ContentValidator.h"
#include "game/content/RestaurantDataLoader.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/BrisoloConfiguration.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/config/GameVersionData.h"

namespace {

namespace fs = std::filesystem;
using namespace Brisolo::Models;

// The docs folder is found through this path's parent, so the definition must not end in a slash:
// parent_path of "a/b/" is "a/b", not "a".
const fs::path kAssets = BRISOLO_SOURCE_ASSETS;

std::string ReadText(const fs::path& path) {
    // Binary mode keeps the bytes as they are on every platform. A path that does not open yields
    // an empty string rather than an error, so the failure shows up later, in the parse or in the
    // text search.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

engine::Json ReadJson(const fs::path& path) {
    // A key repeated within one object counts as a failure here, because otherwise one of the two
    // authored values could be lost unnoticed. The failure is non-fatal: the caller gets a default
    // Json and goes on, so it must cope with empty data.
    auto parsed = engine::ParseJson(ReadText(path), {.rejectDuplicateKeys = true});
    EXPECT_TRUE(parsed) << path << ": " << parsed.Error();
    return parsed ? parsed.Value() : engine::Json();
}

// Every content file by the restaurant id its file is named after.
const std::map<std::string, std::shared_ptr<const RestaurantData>>& Contents() {
    // The static makes the folder load once, on the first call, so load failures are reported in
    // whichever test calls first. Tests share the records through pointers to const and cannot
    // change them for each other.
    static const auto contents = [] {
        std::map<std::string, std::shared_ptr<const RestaurantData>> loaded;
        for (const auto& entry : fs::directory_iterator(kAssets / "content")) {
            if (entry.path().extension() != ".json") continue;
            auto record = LoadRestaurantData(ReadJson(entry.path()), entry.path().filename().string());
            EXPECT_TRUE(record) << record.Error();
            // The key is the file name without its extension, so "Cafe.json" is stored under
            // "Cafe". A record that fails to load is left out, and the loops over the map never
            // see it.
            if (record) loaded[entry.path().stem().string()] = record.Value();
        }
        return loaded;
    }();
    return contents;
}

std::shared_ptr<Brisolo::BrisoloConfiguration> Configuration() {
    // The name passed along labels the record for the reader. On failure the function returns null
    // after recording the error, so a caller must assert the pointer before using it.
    auto loaded = Brisolo::ReadAuthoredRecord<Brisolo::BrisoloConfiguration>(
        ReadJson(kAssets / "config" / "BrisoloConfiguration.json"), "BrisoloConfiguration");
    EXPECT_TRUE(loaded) << loaded.Error();
    return loaded ? std::make_shared<Brisolo::BrisoloConfiguration>(std::move(loaded).Value()) : nullptr;
}

// Coins of a clean run at upgrade level 0: every item at its base price, every customer paying at top mood.
double CleanRunCoins(const RestaurantData& data, const SeasonLevel& level) {
    constexpr double kTopMoodFactor = 1.2;
    double coins = 0;
    for (const CustomerOrder& order : level.customerOrder)
        for (const auto* list : {&order.dish, &order.beverage, &order.topping})
            for (const std::string& id : *list) {
                // The price is reached in three hops: recipe to ingredient, ingredient to
                // upgradable, upgradable to its level 0 info. The lists are walked as they stand,
                // so an id ordered twice is paid twice. One item with a base of 10 gives 10 * 1.2
                // = 12 coins.
                const RecipesModel recipe = data.GetRecipeById(id);
                const IngredientsModel ingredient = data.GetIngredient(recipe.ingredientId);
                coins += data.GetUpgradableLevelInfo(ingredient.upgradableId, 0).ingredientBaseSC;
            }
    return coins * kTopMoodFactor;
}

TEST(ShippedContent, EveryContentFileLoadsAndIsConsistent) {
    // Without this check an empty content folder would let every loop over Contents() pass without
    // testing anything.
    ASSERT_FALSE(Contents().empty());
    for (const auto& [id, data] : Contents()) {
        // A record with no configuration compares as nullopt, which never equals an id, so it
        // fails here instead of dereferencing null.
        EXPECT_EQ(data->restaurantConfig ? data->restaurantConfig->restaurantId : std::nullopt, id)
            << "a content file is named after its restaurant";
        // Comparing with an empty list, rather than asking whether the result is empty, makes a
        // failure print every problem line.
        EXPECT_EQ(FindContentProblems(*data), std::vector<std::string>{});
    }
}

TEST(ShippedContent, TheConfigurationListsRestaurantsThatHaveContent) {
    const auto configuration = Configuration();
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(Brisolo::Models::FindConfigurationProblems(*configuration, Contents()),
              std::vector<std::string>{});
    // This must be a fatal assertion, since front() on an empty vector is undefined.
    ASSERT_FALSE(configuration->restaurants.empty());
    EXPECT_EQ(configuration->restaurants.front().restaurantId, Brisolo::GameConstants::RESTAURANT_COFFEE_SHOP)
        << "a new player's first restaurant comes first";
    EXPECT_FALSE(configuration->restaurants.front().restaurantUnlockInfo.has_value())
        << "the first restaurant is never lockable";
}

TEST(ShippedContent, GameVersionDataLoads) {
    const auto loaded = Brisolo::ReadAuthoredRecord<Brisolo::GameVersionData>(
        ReadJson(kAssets / "config" / "GameVersionData.json"), "GameVersionData");
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_FALSE(loaded.Value().androidVersion.empty());
}

TEST(ShippedContent, StarTiersFollowTheCleanRun) {
    for (const auto& [id, data] : Contents())
        for (std::size_t s = 0; s < data->seasons.size(); ++s)
            for (std::size_t l = 0; l < data->seasons[s].levels.size(); ++l) {
                const SeasonLevel& level = data->seasons[s].levels[l];
                const double clean = CleanRunCoins(*data, level);
                const StarsTier& tier = level.starTierNormalMode;
                // The trace numbers seasons and levels from 1, while the loops count from 0. It
                // also prints ready values for an author: a clean run of 12 suggests 7, 10 and 11.
                SCOPED_TRACE(testing::Message()
                             << id << " season " << s + 1 << " level " << l + 1 << ": clean run " << clean
                             << " coins suggests tiers " << std::lround(0.6 * clean) << ", "
                             << std::lround(0.8 * clean) << ", " << std::lround(0.95 * clean));
                // The bands leave room for rounding to whole coins. With a clean run of 12 the
                // first tier must lie between 6.6 and 7.8, so 7 fits, and the third between 10.8
                // and 12, so 11 or 12 fits.
                EXPECT_GE(tier.firstTier, 0.55 * clean);
                EXPECT_LE(tier.firstTier, 0.65 * clean);
                EXPECT_GE(tier.thirdTier, 0.90 * clean);
                EXPECT_LE(tier.thirdTier, clean) << "three stars must be reachable";
            }
}

TEST(ShippedContent, AFirstLevelTeachesOneRecipeFromOneStation) {
    for (const auto& [id, data] : Contents()) {
        SCOPED_TRACE(id);
        // GetSeasonLevel counts from 0, so this is season 1 level 1. The set then folds repeated
        // orders together: ten customers wanting the same item still count as one recipe.
        const SeasonLevel first = data->GetSeasonLevel(0, 0);
        std::set<std::string> recipes;
        for (const CustomerOrder& order : first.customerOrder)
            for (const auto* list : {&order.dish, &order.beverage, &order.topping})
                recipes.insert(list->begin(), list->end());
        // The assertion is fatal because the next line dereferences begin(), which needs at least
        // one element.
        ASSERT_EQ(recipes.size(), 1u);
        const RecipesModel recipe = data->GetRecipeById(*recipes.begin());
        // The lookup uses the status in the recipe as well as the ingredient. A first recipe that
        // has to be processed before serving fails, because no station hands it out in that
        // status.
        EXPECT_TRUE(
            data->GetStationsByIngredientAndStatus(recipe.ingredientId, recipe.ingredientStatus).IsValid())
            << "one station gives the first recipe as it is ordered";
    }
}

TEST(ShippedContent, EverySpriteNameIsListedForTheArt) {
    const std::string docs = ReadText(fs::path(kAssets).parent_path() / "docs" / "content.md");
    const std::regex lowerSnakeCase("[a-z][a-z0-9_]*");
    for (const auto& [id, data] : Contents()) {
        // Plate pictures are checked together with the station sprites. The sets hold optional
        // strings, so an absent name is kept as an entry and can be reported below.
        std::set<Text> food, stations(data->plateImage.begin(), data->plateImage.end());
        for (const IngredientsModel& ingredient : data->ingredients)
            for (const IngredientsImages& image : ingredient.ingredientsImages) food.insert(image.name);
        for (const Upgradable& upgradable : data->upgradables)
            for (const UpgradableLevelInfo& info : upgradable.upgradeLevelInfos)
                stations.insert(info.upgradableImageName);
        // Both pairs deduce to a const char* and a set pointer, which lets them share one list and
        // avoids copying the sets.
        for (const auto& [atlas, names] : {std::pair{"food", &food}, std::pair{"station", &stations}})
            for (const Text& name : *names) {
                // An absent name stops the test here, before the lines below dereference it.
                ASSERT_TRUE(name.has_value()) << id << ": a " << atlas << " sprite name is absent";
                EXPECT_TRUE(std::regex_match(*name, lowerSnakeCase)) << id << ": " << *name;
                // The backticks are part of the search, so `cup` is not taken as listed merely
                // because `cup_big` is.
                EXPECT_NE(docs.find("`" + *name + "`"), std::string::npos)
                    << id << ": the " << atlas << " sprite `" << *name
                    << "` is not listed in docs/content.md";
            }
    }
}

// The upgrade screens load every level's picture from the restaurant's station atlas by name.
TEST(ShippedContent, EveryUpgradeLevelPictureIsInItsRestaurantsStationAtlas) {
    for (const auto& [id, data] : Contents()) {
        ASSERT_TRUE(data->restaurantStationsSpritesAddress) << id;
        const fs::path index =
            fs::path(BRISOLO_BUILT_ASSETS) / (*data->restaurantStationsSpritesAddress + ".json");
        // The frames are copied by value because the parsed document is a temporary that ends with
        // this statement.
        const engine::Json frames = ReadJson(index)["frames"];
        ASSERT_TRUE(frames.is_object()) << index;
        for (const Upgradable& upgradable : data->upgradables)
            for (const UpgradableLevelInfo& info : upgradable.upgradeLevelInfos) {
                const std::string name = info.upgradableImageName.value_or("");
                // An absent name, an empty one and "0" are all treated as having no picture to
                // look up.
                if (name.empty() || name == "0") continue;
                EXPECT_TRUE(frames.contains(name)) << id << ": no sprite \"" << name << "\" in " << index;
            }
    }
}

}  // namespace
