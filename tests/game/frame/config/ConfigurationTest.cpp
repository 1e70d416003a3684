/*
 * Reads configuration records from small JSON texts and checks the values, the defaults for
 * members left out and the errors for wrong types. ReadAuthoredRecord returns a result that must
 * be tested before use: it holds either the record or an error text. The last test stands apart
 * and covers how a version name is put together.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/config/AuthoredRecord.h"
#include "game/frame/config/BrisoloConfiguration.h"
#include "game/frame/config/GameVersionData.h"

namespace {

using namespace Brisolo;
using engine::Json;

// The two entries complement each other. The first leaves out the unlock info and the skip rules
// entirely; the second gives skip rules with one of their members missing. Defaults are thus
// checked for a missing object and for a missing member. The odd spellings are the JSON keys as
// well as the member names, so changing one means changing both.
TEST(Configuration, ReadsTheRestaurantEntries) {
    const auto loaded = ReadAuthoredRecord<BrisoloConfiguration>(Json::parse(R"({
      "MapScene": "scenes/map", "LoadingScene": "scenes/loading",
      "restaurants": [
        { "restaurantId": "Cafe", "seasons": 2, "levelsPerSeason": 10, "baloonPosition": 3,
          "restaurantXPositionOnScene": { "x": -12.5, "y": 1.5 }, "restaurantToUnlock": "Cafe" },
        { "restaurantId": "Diner", "restaurantUnlockInfo": { "scPrice": 2000, "hcPrice": 20 },
          "restaurantTutorialSkipRules": { "tutorialFirsSkipLevel": 4 }, "prestigeToUnlock": 2,
          "stagesFinishedToUnlock": 12, "restaurantNamelocalekey": "DinerLocaleKey" }
      ]
    })"),
                                                                 "BrisoloConfiguration");
    ASSERT_TRUE(loaded) << loaded.Error();
    // A reference into `loaded`, which therefore has to stay alive for the rest of the test.
    const BrisoloConfiguration& configuration = loaded.Value();
    EXPECT_EQ(configuration.MapScene, "scenes/map");
    EXPECT_EQ(configuration.LoadingScene, "scenes/loading");
    EXPECT_EQ(configuration.GameplayScene, "");
    ASSERT_EQ(configuration.restaurants.size(), 2u);

    const RestaurantMap& cafe = configuration.restaurants[0];
    EXPECT_EQ(cafe.levelsPerSeason, 10);
    // The JSON holds the plain number 3, so renumbering the enum would change the meaning of
    // existing data.
    EXPECT_EQ(cafe.baloonPosition, BaloonPosition::BottomRight);
    EXPECT_EQ(cafe.restaurantXPositionOnScene.ToVec3(), engine::Vec3(-12.5f, 1.5f, 0.0f));
    EXPECT_FALSE(cafe.restaurantUnlockInfo.has_value()) << "an entry without unlock info is never lockable";
    EXPECT_EQ(cafe.restaurantTutorialSkipRules.tutorialFirsSkipLevel, 1);
    EXPECT_EQ(cafe.restaurantTutorialSkipRules.tutorialFFirstSkipSeason, 1);

    const RestaurantMap& diner = configuration.restaurants[1];
    // Has to stop the test, because the lines below dereference the optional.
    ASSERT_TRUE(diner.restaurantUnlockInfo.has_value());
    EXPECT_EQ(diner.restaurantUnlockInfo->scPrice, 2000);
    EXPECT_EQ(diner.restaurantUnlockInfo->hcPrice, 20);
    EXPECT_EQ(diner.restaurantTutorialSkipRules.tutorialFirsSkipLevel, 4);
    EXPECT_EQ(diner.restaurantTutorialSkipRules.tutorialFFirstSkipSeason, 1);
    EXPECT_EQ(diner.prestigeToUnlock, 2);
    EXPECT_EQ(diner.stagesFinishedToUnlock, 12);
    EXPECT_EQ(diner.restaurantNamelocalekey, "DinerLocaleKey");
}

TEST(Configuration, AMalformedAssetIsAnErrorNamingTheMember) {
    // Three wrong types: an object where a list belongs, a string where a number belongs and a
    // number where a string belongs. In the second case the fault lies in "seasons", yet the error
    // is expected to name the outer member, "restaurants". The quotes are part of the text
    // searched for.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"({"restaurants": {"restaurantId": "Cafe"}})", "\"restaurants\""},
        {R"({"restaurants": [{"seasons": "two"}]})", "\"restaurants\""},
        {R"({"MapScene": 4})", "\"MapScene\""},
    };
    for (const auto& [json, member] : cases) {
        const auto loaded =
            ReadAuthoredRecord<BrisoloConfiguration>(Json::parse(json), "BrisoloConfiguration");
        ASSERT_FALSE(loaded) << json;
        EXPECT_NE(loaded.Error().find(member), std::string::npos) << loaded.Error();
    }
}

TEST(GameVersion, NameIsTheAndroidVersionAndTheBuildInThreeDigits) {
    const std::vector<std::tuple<std::string, int, std::string>> cases = {
        {"1.4", 7, "1.4.007"},     {"1.4", 12, "1.4.012"}, {"1.4", 123, "1.4.123"},
        {"2.0", 1234, "2.0.1234"}, {"0.1", 0, "0.1.000"},
    };
    // The build number is padded to at least three digits and is not cut: 7 gives "007", while
    // 1234 stays whole. The iOS version is set to a different value so that using it by mistake
    // would show.
    for (const auto& [android, build, expected] : cases) {
        GameVersionData version;
        version.iosVersion = "9.9";
        version.androidVersion = android;
        version.localVersion = build;
        EXPECT_EQ(version.VersionName(), expected);
    }
}

}  // namespace
