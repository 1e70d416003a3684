/*
 * Checks how a prize is turned into what the player sees: the scale on its tray, the amount or
 * price with sprite tags, the choice between an amount and an unlock text, and the countdown. The
 * functions are static and depend on their arguments here, so no engine or manager is started.
 * Most of the cases start from a prize record made by the Prize helper.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/meta/prizes/screens/PrizeDisplay.h"

namespace Brisolo::UI {
namespace {

using Managers::GachaPrizeSavedInfo;
using Managers::GachaPrizeType;

// Builds a saved prize from the fields the display reads. For a mixed prize the primary amount is
// the coins and the secondary the gems.
GachaPrizeSavedInfo Prize(GachaPrizeType type, const std::string& restaurant = "", int primary = 0,
                          int secondary = 0) {
    GachaPrizeSavedInfo prize;
    prize.type = type;
    prize.restaurantId = restaurant;
    prize.primaryAmount = primary;
    prize.secondaryAmount = secondary;
    return prize;
}

TEST(PrizeDisplayTest, TraysDrawEachKindOfPrizeAtItsScale) {
    struct Case {
        GachaPrizeSavedInfo prize;
        float scale;
    };
    // The second decoration differs from the first in letter case alone and must get the same 1.5,
    // so the restaurant id may not be compared by exact case.
    const Case cases[] = {
        {Prize(GachaPrizeType::Decoration, "CoffeeShop"), 1.5f},
        {Prize(GachaPrizeType::Decoration, "coffeeshop"), 1.5f},
        {Prize(GachaPrizeType::Station, "BurgerShop"), 2.0f},
        {Prize(GachaPrizeType::Ingredient, "Japanese"), 2.0f},
        {Prize(GachaPrizeType::Energy), 2.5f},
        {Prize(GachaPrizeType::SC), 2.5f},
        {Prize(GachaPrizeType::HC), 2.5f},
        {Prize(GachaPrizeType::PowerUp), 2.0f},
        {Prize(GachaPrizeType::Tier4_Mix), 2.0f},
        {Prize(GachaPrizeType::Tier5_Mix), 2.0f},
        {Prize(GachaPrizeType::Restaurant, "CoffeeShop"), 0.75f},
    };
    for (const Case& c : cases) {
        // Names the kind and restaurant of the failing row, since the check inside the loop is the
        // same for each one.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.prize.type) << " " << c.prize.restaurantId);
        EXPECT_FLOAT_EQ(PrizeDisplay::TrayScale(c.prize), c.scale);
    }
}

TEST(PrizeDisplayTest, AmountsShowCoinsThenGemsForAMixedPrizeAndTheWholeEnergy) {
    // Sprite 1 goes before the 1500 coins and sprite 0 before the 6 gems. A prize of a single
    // kind, as below, shows the bare number without a sprite.
    EXPECT_EQ(PrizeDisplay::AmountText(Prize(GachaPrizeType::Tier4_Mix, "", 1500, 6)),
              "<sprite index=1>1500 <sprite index=0>6");
    // The energy prize shows what it credits.
    EXPECT_EQ(PrizeDisplay::AmountText(Prize(GachaPrizeType::Energy, "", 10)), "10");
    EXPECT_EQ(PrizeDisplay::AmountText(Prize(GachaPrizeType::SC, "", 500)), "500");
}

TEST(PrizeDisplayTest, UnlockTextsStandInForTheAmountOfRestaurantsAndUpgradables) {
    for (GachaPrizeType type : {GachaPrizeType::Restaurant, GachaPrizeType::Station,
                                GachaPrizeType::Ingredient, GachaPrizeType::Decoration})
        EXPECT_TRUE(PrizeDisplay::ShowsUnlockText(type)) << static_cast<int>(type);
    // With the four kinds above, these six make up the ten kinds of the scale table. A new kind
    // needs a place in one of the two lists.
    for (GachaPrizeType type :
         {GachaPrizeType::Energy, GachaPrizeType::SC, GachaPrizeType::HC, GachaPrizeType::PowerUp,
          GachaPrizeType::Tier4_Mix, GachaPrizeType::Tier5_Mix})
        EXPECT_FALSE(PrizeDisplay::ShowsUnlockText(type)) << static_cast<int>(type);
}

TEST(PrizeDisplayTest, APriceShowsTheGemIconBeforeItsAmount) {
    EXPECT_EQ(PrizeDisplay::PriceText(20), "<sprite index=0>20");
}

TEST(PrizeDisplayTest, TheCountdownShowsHoursMinutesAndSecondsAndNeverGoesBelowZero) {
    using engine::TimeSpan;
    EXPECT_EQ(PrizeDisplay::CountdownText(TimeSpan::FromSeconds(11 * 3600 + 59 * 60 + 59)),
              "<color=yellow>11:59:59</color>");
    EXPECT_EQ(PrizeDisplay::CountdownText(TimeSpan::FromSeconds(65)), "<color=yellow>00:01:05</color>");
    EXPECT_EQ(PrizeDisplay::CountdownText(TimeSpan::FromSeconds(-3)), "<color=yellow>00:00:00</color>");
    // Hours run on past a day, so 30 hours stay 30:00:00, unlike the mission countdown, which
    // drops whole days. Below zero the text stops at 00:00:00.
    EXPECT_EQ(PrizeDisplay::CountdownText(TimeSpan::FromHours(30)), "<color=yellow>30:00:00</color>");
}

}  // namespace
}  // namespace Brisolo::UI
