/*
 * Follows restaurant configurations from a Lua script to records and JSON, and in the first test
 * on into the game's own content loader. The script returns a table of groups, each a table of
 * restaurants, and the importer keeps the string values of the keys it knows. The other tests pin
 * down the edges: values that are not strings, a metatable on a record, and scripts that fail or
 * return the wrong shape.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "game/content/RestaurantDataLoader.h"
#include "tests/support/TempDir.h"
#include "tools/content/RestaurantsConfigImporter.h"

namespace {

namespace fs = std::filesystem;
using tools::GenerateRestauranteConfig;

// Two groups, keys of both kinds; the burger shop's price is a number, so it reads as absent.
const char* const kScript = R"lua(
local prices = { coffee = "0", burger = 1500 }
local function restaurant(id, price, level)
  return {
    restaurantId = id, name = id .. "LocaleKey", soundGroup = string.lower(id), bgmSound = "kBGM" .. id,
    decorationUpgradable = "decorationUpgradable", baseObjectsUpgradable = "tablesUpgradable",
    customerChairUpgradable = "chairUpgradable", descriptionLocked = id .. "DescriptionLockedLocaleKey",
    descriptionUnlocked = id .. "DescriptionUnlockedLocaleKey", unlockSCPrice = price,
    unlockHCPrice = "0", unlockPlayerLevel = level, notARecordKey = "ignored",
  }
end
return {
  { restaurant("CoffeeShop", prices.coffee, "1") },
  later = { [7] = restaurant("BurgerShop", prices.burger, "4") },
}
)lua";

// A file that cannot be opened reads as an empty text, not as an error, so the checks on the
// parsed result have to catch it.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// One restaurant sits in a positional group, the other under the integer key 7 of a group named
// later, so the import has to walk tables with either kind of key. Both are then followed through
// the JSON file and the loader.
TEST(RestaurantsConfigImporter, WritesRecordsTheContentLoaderReads) {
    test_support::TempDir data;
    const auto scriptPath = tools::LuaScriptPath(data.Path(), "RestaurantsConfig");
    EXPECT_EQ(scriptPath, data.Path() / "LuaScripts" / "RestaurantsConfig.lua");
    fs::create_directories(scriptPath.parent_path());
    // The temporary stream closes at the end of the statement, so the script is on disk before it
    // is read back.
    std::ofstream(scriptPath) << kScript;

    const auto configs = GenerateRestauranteConfig(ReadText(scriptPath));
    ASSERT_TRUE(configs) << configs.Error();
    ASSERT_TRUE(engine::WriteFileAtomic(data / "configs.json",
                                        tools::RestaurantConfigsToJson(configs.Value()).dump()));
    const auto written = engine::ParseJson(ReadText(data / "configs.json"));
    ASSERT_TRUE(written && written.Value().is_array());
    ASSERT_EQ(written.Value().size(), 2u);

    // Each written record replaces the configuration of a shipped content file, which the game's own
    // loader then reads.
    auto content =
        engine::ParseJson(ReadText(fs::path(BRISOLO_SOURCE_ASSETS) / "content" / "CoffeeShop.json"));
    ASSERT_TRUE(content);
    std::map<std::string, Brisolo::Models::RestaurantConfig> loaded;
    for (const auto& record : written.Value()) {
        // A copy for each record, so the shipped content stays unchanged for the next one.
        auto json = content.Value();
        json["restaurantConfig"] = record;
        const auto data = Brisolo::Models::LoadRestaurantData(json, "imported");
        ASSERT_TRUE(data) << data.Error();
        ASSERT_TRUE(data.Value()->restaurantConfig);
        const auto& config = *data.Value()->restaurantConfig;
        // Stored by id, so the checks below do not depend on the order in which the Lua tables
        // were walked. It is copied because the loaded data goes at the end of each pass.
        loaded[config.restaurantId.value_or("")] = config;
    }
    // These come before the lookups, as operator[] would add an empty configuration for a missing
    // id.
    ASSERT_EQ(loaded.count("CoffeeShop"), 1u);
    ASSERT_EQ(loaded.count("BurgerShop"), 1u);
    const auto& coffee = loaded["CoffeeShop"];
    EXPECT_EQ(coffee.name, "CoffeeShopLocaleKey");
    EXPECT_EQ(coffee.soundGroup, "coffeeshop");
    EXPECT_EQ(coffee.bgmSound, "kBGMCoffeeShop");
    EXPECT_EQ(coffee.decorationUpgradable, "decorationUpgradable");
    EXPECT_EQ(coffee.baseObjectsUpgradable, "tablesUpgradable");
    EXPECT_EQ(coffee.customerChairUpgradable, "chairUpgradable");
    EXPECT_EQ(coffee.descriptionLocked, "CoffeeShopDescriptionLockedLocaleKey");
    EXPECT_EQ(coffee.descriptionUnlocked, "CoffeeShopDescriptionUnlockedLocaleKey");
    EXPECT_EQ(coffee.unlockSCPrice, "0");
    EXPECT_EQ(coffee.unlockHCPrice, "0");
    EXPECT_EQ(coffee.unlockPlayerLevel, "1");
    const auto& burger = loaded["BurgerShop"];
    // The script gives 1500 as a number, so the price is dropped at import and still absent after
    // loading.
    EXPECT_FALSE(burger.unlockSCPrice.has_value());
    EXPECT_EQ(burger.unlockPlayerLevel, "4");
    EXPECT_EQ(burger.soundGroup, "burgershop");
}

TEST(RestaurantsConfigImporter, MissingAndNonStringValuesReadAsAbsent) {
    // The number, the boolean and the table are present but not strings, so they read the same as
    // unlockHCPrice, which the script does not set.
    const auto configs = GenerateRestauranteConfig(
        "return {{ {restaurantId = 'A', unlockSCPrice = 250, name = true, bgmSound = {}, soundGroup = ''} "
        "}}");
    ASSERT_TRUE(configs) << configs.Error();
    ASSERT_EQ(configs.Value().size(), 1u);
    const auto& config = configs.Value()[0];
    EXPECT_EQ(config.restaurantId, "A");
    EXPECT_EQ(config.soundGroup, "");  // empty is a string, so present
    EXPECT_FALSE(config.unlockSCPrice);
    EXPECT_FALSE(config.name);
    EXPECT_FALSE(config.bgmSound);
    EXPECT_FALSE(config.unlockHCPrice);
    const auto json = tools::RestaurantConfigsToJson(configs.Value());
    // Absent values leave no key at all, rather than a null.
    EXPECT_EQ(json.dump(), R"([{"restaurantId":"A","soundGroup":""}])");
}

TEST(RestaurantsConfigImporter, ReadsNoMetamethodOfTheResult) {
    // A record's keys are read raw: an __index that would answer (or loop) is never consulted.
    const auto configs = GenerateRestauranteConfig(
        "local r = setmetatable({restaurantId = 'A'}, {__index = function() while true do end end}) "
        "return {{r}}");
    // restaurantId sits in the record itself, but name does not: an ordinary lookup of name would
    // call the endless function, and the import could not succeed.
    ASSERT_TRUE(configs) << configs.Error();
    EXPECT_EQ(configs.Value()[0].restaurantId, "A");
    EXPECT_FALSE(configs.Value()[0].name);
}

struct BadScript {
    const char* script;
    const char* why;
};

// Names each case by its script rather than by the struct's bytes.
void PrintTo(const BadScript& bad, std::ostream* out) { *out << '"' << bad.script << '"'; }

class BadScripts : public testing::TestWithParam<BadScript> {};

// The prefix shows which script failed, and the second fragment ties the failure to its own cause.
TEST_P(BadScripts, EndTheImportWithAnError) {
    const auto configs = GenerateRestauranteConfig(GetParam().script);
    ASSERT_FALSE(configs);
    EXPECT_NE(configs.Error().find("RestaurantsConfig: "), std::string::npos) << configs.Error();
    EXPECT_NE(configs.Error().find(GetParam().why), std::string::npos) << configs.Error();
}

// Wrong shapes are caught at three depths: the result, a group and a restaurant. The last two
// cases fail earlier, one when the script raises an error and one while it is parsed.
INSTANTIATE_TEST_SUITE_P(
    Importer, BadScripts,
    testing::Values(BadScript{"return 5", "does not return a table"},
                    BadScript{"", "does not return a table"},
                    BadScript{"return {1}", "group of the returned table is not a table"},
                    BadScript{"return {{'CoffeeShop'}}", "restaurant of a group is not a table"},
                    BadScript{"error('broken config')", "broken config"},
                    BadScript{"return {{", "expected"}));

}  // namespace
