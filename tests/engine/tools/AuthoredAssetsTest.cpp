// The authored art and sound recipes of the game: every sound id has a clip where the game looks for
// it, and every atlas definition names sources that exist.
#include <gtest/gtest.h>

#include <set>

#include "tools/atlas-builder/AtlasDefinition.h"
#include "tools/atlas-builder/EmojiRasterizer.h"
#include "tools/common/BuildOutput.h"
#include "tools/sfx/RecipeParser.h"

namespace {

namespace fs = std::filesystem;

// Runs the build tools' own loaders over the authored recipes and atlas definitions in the source
// tree, so a missing clip or picture fails here and not in the game. Sound groups are loaded with
// their includes merged, and their ids are compared with the lists below. Atlas definitions are
// parsed, and their sources are then looked up on disk or in the emoji font. The id lists are
// written out by hand and compared one way only: an id added to the game is checked once it is
// listed here, and extra clips in a group are accepted.
const fs::path kSounds = fs::path(BRISOLO_SOURCE_ASSETS) / "sounds";
// The svg and overlay paths inside the definitions are relative to this folder.
const fs::path kArt = BRISOLO_ART_DIR;

// Played from menus and the map, so they live in the group that stays loaded all run.
const std::vector<std::string> kGeneralIds = {
    "kSFXButtonIn",    "kSFXButtonOut",  "kSFXButtonSettings", "kSFXPopupIn",
    "kSFXPopupOut",    "kSFXShopBuy",    "kSFXUpgrade",        "kSFXSelectRestaurant",
    "kSFXRatingPopup", "kSFXLevelUpIn",  "kSFXLevelUpOut",     "kSFXStartSount",
    "kSFXUseSupplies", "kSFXUsePowerUp", "kSFXGameWin",        "kSFXGameLose",
    "kSFXRevealPrize", "kSFXStar1",      "kSFXStar2",          "kSFXStar3",
    "kSFXDailyMove",   "kSFXDailyClaim", "kSFXGachaReveal",    "kSFXGachaRevealEnd"};
// Played only in a kitchen, so every restaurant group carries its own.
const std::vector<std::string> kKitchenIds = {"kSFXCutInsert",
                                              "kSFXCutReady",
                                              "kSFXFillerInsert",
                                              "kSFXFillerReady",
                                              "kSFXHotPlateInsert",
                                              "kSFXHotPlateReady",
                                              "kSFXMixerInsert",
                                              "kSFXMixerReady",
                                              "kSFXOvenInsert",
                                              "kSFXOvenReady",
                                              "kSFXRollInsert",
                                              "kSFXRollReady",
                                              "kSFXCoffeeMachineStart",
                                              "kSFXCoffeeMachineReady",
                                              "kSFXItemGet",
                                              "kSFXOverProcess",
                                              "kSFXWarming",
                                              "kSFXTrash",
                                              "kSFXSpeedPowerUp",
                                              "kSFXClientArrive",
                                              "kSFXClientReaction",
                                              "kSFXDeliver",
                                              "kSFXClientLeaveHappy",
                                              "kSFXClientLeaveNormal",
                                              "kSFXClientLeaveAngry",
                                              "kSFXCollectCoin"};
// SoundGroupLabel turns each id into the name of its recipe file, so "Japanese" leads to
// kJapaneseSoundGroup.json. A restaurant added here needs such a file with the kitchen sounds and
// one music loop.
const std::vector<std::string> kRestaurants = {"CoffeeShop", "BurgerShop", "Japanese"};

// A clip with several variants appears in the group once per variant under the same id. The set
// folds these together, which is enough for asking whether an id is present.
std::set<std::string> Ids(const tools::sfx::SoundGroupRecipe& group) {
    std::set<std::string> ids;
    for (const auto& clip : group.clips) ids.insert(clip.id);
    return ids;
}

// Requires exactly one music clip in a group, looping and 30 to 60 seconds long. The checks are
// EXPECTs, so one run reports all the faults of a group.
void ExpectOneMusicLoop(const tools::sfx::SoundGroupRecipe& group) {
    int music = 0;
    for (const auto& clip : group.clips) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test that skips other clips.
        if (clip.id.rfind("kBGM", 0) != 0) continue;
        ++music;
        EXPECT_TRUE(clip.loop) << clip.id;
        EXPECT_GE(clip.length, 30.0) << clip.id;
        EXPECT_LE(clip.length, 60.0) << clip.id;
    }
    // Counting catches a group with no music as well as one with two. Two variants of one track
    // would also count as two.
    EXPECT_EQ(music, 1) << group.label;
}

TEST(AuthoredSoundsTest, EveryGroupHoldsTheIdsPlayedWhileItIsLoaded) {
    const auto general = tools::sfx::LoadSoundGroup(kSounds / "kGeneralSoundGroup.json");
    const std::set<std::string> generalIds = Ids(general);
    for (const std::string& id : kGeneralIds)
        EXPECT_TRUE(generalIds.count(id)) << id << " missing from general";
    ExpectOneMusicLoop(general);

    for (const std::string& restaurant : kRestaurants) {
        const std::string label = tools::sfx::SoundGroupLabel(restaurant);
        // Loading resolves the includes, so a kitchen sound may come from a shared file as well as
        // from the restaurant's own.
        const auto group = tools::sfx::LoadSoundGroup(kSounds / (label + ".json"));
        // The label comes from the group named inside the file, so this catches a recipe copied to
        // a new file name with the old group left in it.
        EXPECT_EQ(group.label, label);
        const std::set<std::string> ids = Ids(group);
        for (const std::string& id : kKitchenIds)
            EXPECT_TRUE(ids.count(id)) << id << " missing from " << label;
        ExpectOneMusicLoop(group);
    }
}

TEST(AuthoredSoundsTest, NoTwoIdsOfAGroupShareARecipe) {
    // The walk goes into subfolders, so recipe files kept below the top level are compared too.
    // The files are read raw with includes unresolved, so a clip is compared only with others in
    // the same file.
    for (const auto& entry : fs::recursive_directory_iterator(kSounds)) {
        if (entry.path().extension() != ".json") continue;
        // A file without "clips" yields a null value, and iterating over null runs no steps, so a
        // file that holds only includes passes.
        const nlohmann::json clips =
            nlohmann::json::parse(tools::ReadTextFile(entry.path())).value("clips", nlohmann::json());
        // Recipes are compared as text. This JSON type sorts its keys, so the same fields in
        // another order still count as a repeat, while 1 and 1.0 give different text. insert
        // reports false in second when the text was already there.
        std::set<std::string> recipes;
        for (const auto& [id, recipe] : clips.items())
            EXPECT_TRUE(recipes.insert(recipe.dump()).second)
                << id << " repeats another clip in " << entry.path();
    }
}

TEST(AuthoredArtTest, EveryAtlasNamesSourcesThatExist) {
    const tools::atlas::EmojiRasterizer emoji(BRISOLO_EMOJI_FONT);
    int atlases = 0;
    for (const auto& entry : fs::directory_iterator(kArt / "atlases")) {
        if (entry.path().extension() != ".json") continue;
        ++atlases;
        const auto atlas = tools::atlas::ParseAtlasDefinition(tools::ReadTextFile(entry.path()));
        // The frame index names its image after the atlas, as in food.png for "food", so the
        // definition's name and its file name must not drift apart.
        EXPECT_EQ(atlas.name, entry.path().stem().string());
        std::set<std::string> names;
        for (const auto& sprite : atlas.sprites) {
            names.insert(sprite.name);
            // A sprite has either an svg or an emoji, which the parser enforces, and an overlay
            // can be added. An empty field means it is not used, so it must not be looked up: kArt
            // joined with an empty path is the folder itself.
            if (!sprite.svg.empty()) {
                EXPECT_TRUE(fs::is_regular_file(kArt / sprite.svg)) << sprite.svg;
            }
            if (!sprite.overlay.empty()) {
                EXPECT_TRUE(fs::is_regular_file(kArt / sprite.overlay)) << sprite.overlay;
            }
            if (!sprite.emoji.empty()) {
                // Rendering a code point that the font lacks is an error in the builder, so it is
                // caught here without drawing anything.
                EXPECT_TRUE(emoji.Provides(sprite.emoji)) << atlas.name << "[" << sprite.name << "]";
            }
        }
        // Kitchens show these two by name whatever the restaurant.
        if (atlas.name.rfind("food_", 0) == 0) {
            // Only atlases whose name starts with "food_" have to carry these names.
            EXPECT_TRUE(names.count("burned_food")) << atlas.name;
            EXPECT_TRUE(names.count("plate")) << atlas.name;
        }
    }
    // Without this, an empty folder or one with no .json files would pass, because the loop would
    // check nothing.
    EXPECT_GE(atlases, 1);
}

}  // namespace
