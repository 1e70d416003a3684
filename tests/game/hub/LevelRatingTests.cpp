// The star-rating popup's bar, message, sounds and star marks against tiers of 10, 20 and 30 coins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hub/level/unopened/LevelRating.h"

namespace Brisolo::UI::LevelRating {
namespace {

const Models::StarsTier kTiers{10, 20, 30};

// Below the last tier, the fill is the next tier's mark times coins over that tier's coins. 5
// coins give 0.211 * 5 / 10 = 0.1055; 10 coins already aim at the second tier, 0.521 * 10 / 20 =
// 0.2605.
TEST(LevelRatingTest, TheBarStandsAtEachTiersMarkScaledByTheCoins) {
    struct Case {
        float coins, fill;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0}, {5, 0.1055f}, {10, 0.2605f}, {25, 0.838f * 25 / 30}, {30, 1}, {45, 1}}) {
        SCOPED_TRACE(c.coins);
        EXPECT_NEAR(TierPercentage(c.coins, kTiers, {}), c.fill, 1e-5);
    }
    EXPECT_EQ(TierPercentage(0, Models::StarsTier{}, {}), 1);
}

TEST(LevelRatingTest, TheManagerAndTheStarSoundsFollowTheTierReached) {
    struct Case {
        float coins;
        Outcome outcome;
    };
    // A tier is reached at its exact coin count. 9.9 coins still play the first star's sound, so a
    // loss differs from one star in message, mood and closing sound.
    const std::vector<Case> cases = {
        {9.9f, {"GameLoseMessageLocaleKey", {"kSFXStar1"}, "sad", "kSFXGameLose"}},
        {10, {"GameWinMessageLocaleKey", {"kSFXStar1"}, "normal", "kSFXGameWin"}},
        {20, {"GameWinMessageLocaleKey", {"kSFXStar1", "kSFXStar2"}, "normal", "kSFXGameWin"}},
        {30,
         {"GameWinEpicMessageLocaleKey", {"kSFXStar1", "kSFXStar2", "kSFXStar3"}, "happy", "kSFXGameWin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        EXPECT_EQ(OutcomeFor(c.coins, kTiers), c.outcome);
    }
}

TEST(LevelRatingTest, StarsLightAtTheMarksAndThoseAboveWhereTheBarStopsGoOut) {
    struct Case {
        float fill;
        int lit, firstLost;
    };
    // A star lights when the bar equals its mark. At 0.211 star 1 is both lit and the first lost;
    // at 0.521 and 0.838 the first lost follows the last lit, and 4 means none of the three.
    for (const Case& c :
         std::vector<Case>{{0.1f, 0, 1}, {0.211f, 1, 1}, {0.3f, 1, 2}, {0.521f, 2, 3}, {0.838f, 3, 4}}) {
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(StarsLitAt(c.fill, {}), c.lit);
        EXPECT_EQ(FirstStarLostAt(c.fill, {}), c.firstLost);
    }
}

}  // namespace
}  // namespace Brisolo::UI::LevelRating
