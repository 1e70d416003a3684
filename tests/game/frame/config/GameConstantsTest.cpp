/*
 * Checks string constants against their own names and against each other. Macros turn an
 * identifier into text and pair it with the constant's value in a Named, which lets a loop compare
 * the two and name the culprit on failure. The other tests guard lists whose positions carry
 * meaning.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/frame/config/GameConstants.h"

namespace {

namespace constants = Brisolo::GameConstants;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can have.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Holds a reference to the value, so it must be built from a constant that outlives it; a
// temporary string would leave it dangling.
struct Named {
    Named(const char* constantName, const std::string& constantValue)
        : name(constantName), value(constantValue) {}
    const char* name;
    const std::string& value;
};
// The constant's own name next to its value, so the test compares the two.
#define NAMED(constant) Named(#constant, constants::constant)

TEST(GameConstants, NamesWhoseValueIsTheNameInLowerCase) {
    std::vector<Named> named;
// The lists call this macro once per entry. It ignores the entry's `value` and reads the declared
// constant, so what is tested is what the game code sees. The size check below keeps an empty list
// from passing unnoticed.
#define BRISOLO_NAMED(constant, value) named.emplace_back(#constant, constants::constant);
    BRISOLO_CHARACTER_STATES(BRISOLO_NAMED)
    BRISOLO_ANALYTICS_EVENTS(BRISOLO_NAMED)
#undef BRISOLO_NAMED
    EXPECT_GT(named.size(), 100u);
    for (const Named& constant : named) EXPECT_EQ(constant.value, Lower(constant.name)) << constant.name;
}

TEST(GameConstants, ProbeKeysComeInTheirGroupOrder) {
    const std::vector<Named> probes = {
        NAMED(FIRST_ASSET_ON_OBJECTS),
        NAMED(FIRST_ASSET_ON_SCENES),
        NAMED(FIRST_ASSET_ON_LOADING_ASSET_REFERENCE),
        NAMED(FIRST_ASSET_ON_RESTAURANTS_DATA),
        NAMED(FIRST_ASSET_ON_RESTAURANTS_SCENE),
        NAMED(FIRST_ASSET_ON_RESTAURANTS_SPRITE_ATLAS),
        NAMED(FIRST_ASSET_ON_CUSTOMERS),
        NAMED(FIRST_ASSET_ON_AUDIOS),
        NAMED(FIRST_ASSET_ON_ATLAS),
        NAMED(FIRST_ASSET_ON_GACHA_RESTAURANT_OBJECTS),
        NAMED(FIRST_ASSET_ON_FONT_ASSETS_AND_OTHERS),
    };
    // Also protects the loop, which indexes both lists with the same counter.
    ASSERT_EQ(probes.size(), constants::REMOTE_CONTENT_PROBE_KEYS.size());
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(constants::REMOTE_CONTENT_PROBE_KEYS[i], probes[i].value) << probes[i].name;
        EXPECT_FALSE(probes[i].value.empty()) << probes[i].name;
    }
    EXPECT_EQ(constants::LOADING_SCENE_ADDRESS, constants::FIRST_ASSET_ON_LOADING_ASSET_REFERENCE);
}

TEST(GameConstants, OldSaveNamesAgreeWithTheRestaurantIds) {
    // Entries are looked up by position here, so inserting or reordering names would shift the
    // checks at 0 and 2.
    ASSERT_EQ(constants::RESTAURANTS_OLD_SAVE_NAMES.size(), 11u);
    EXPECT_EQ(constants::RESTAURANTS_OLD_SAVE_NAMES[0], constants::RESTAURANT_COFFEE_SHOP);
    EXPECT_EQ(constants::RESTAURANTS_OLD_SAVE_NAMES[2], constants::RESTAURANT_MAGIC_GUARDIANS);
}

}  // namespace
