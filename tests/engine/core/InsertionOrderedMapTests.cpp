/*
 * Checks a map that is walked in the order its keys were first inserted. The Keys helper turns
 * that walk into a list, so order can be compared separately from the values.
 */
#include "engine/core/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> Keys(const InsertionOrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(InsertionOrderedMapTest, WalksInFirstInsertionOrderAndAKnownKeyKeepsItsPlace) {
    InsertionOrderedMap<std::string, int> map;
    map["Japanese"] = 1;
    map.try_emplace("CoffeeShop").first->second = 2;
    map.insert_or_assign("BurgerShop", 3);
    EXPECT_FALSE(map.try_emplace("Japanese").second);
    // Unlike try_emplace, which leaves the 1 under "Japanese" alone, this replaces 2 with 20, yet
    // the key keeps its second place.
    EXPECT_FALSE(map.insert_or_assign("CoffeeShop", 20).second);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"Japanese", "CoffeeShop", "BurgerShop"}));
    EXPECT_EQ(map.at("Japanese"), 1);
    EXPECT_EQ(map.at("CoffeeShop"), 20);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.find("Pier"), map.end());
    EXPECT_THROW(static_cast<void>(map.at("Pier")), std::out_of_range);
}

TEST(InsertionOrderedMapTest, EntriesStayPutAsOthersArriveAndCopiesAreIndependent) {
    InsertionOrderedMap<std::string, int> map;
    // This reference is held across 100 insertions; the later write through it must still reach
    // the map's own entry.
    int& first = map["a"];
    for (int i = 0; i < 100; ++i) map[std::to_string(i)] = i;
    first = 7;
    EXPECT_EQ(map.at("a"), 7);
    InsertionOrderedMap<std::string, int> copy;
    // The assignment below must replace this entry, not merge with it.
    copy["stale"] = 1;
    copy = map;
    EXPECT_EQ(Keys(copy), Keys(map));
    copy["a"] = 8;
    copy["z"] = 1;
    EXPECT_EQ(map.at("a"), 7);
    EXPECT_EQ(map.size(), 101u);
    EXPECT_EQ(Keys(copy).back(), "z");
}

}  // namespace
}  // namespace engine
