/*
 * Pure functions that turn coins and tier limits into a bar fill, a reaction and star counts,
 * sharing no state. Reaching a tier exactly counts as having it.
 */
#include "game/hub/level/unopened/LevelRating.h"

namespace Brisolo::UI::LevelRating {

// Each band scales coins against its own upper tier. With tiers 100, 200 and 300 and the default
// marks, 50 coins give 0.211 * 50 / 100 = 0.1055, 150 give 0.521 * 150 / 200 = 0.39 and 300 give
// 1.
float TierPercentage(float coins, const Models::StarsTier& tiers, const BarMarks& marks) {
    const float t1 = float(tiers.firstTier), t2 = float(tiers.secondTier), t3 = float(tiers.thirdTier);
    // A tier of 0 would divide by zero; a bar for it is already full.
    if (coins >= t3) return 1;
    if (coins < t1) return t1 > 0 ? marks.lowValue * coins / t1 : 1;
    if (coins < t2) return t2 > 0 ? marks.middleValue * coins / t2 : 1;
    return t3 > 0 ? marks.highValue * coins / t3 : 1;
}

Outcome OutcomeFor(float coins, const Models::StarsTier& tiers) {
    if (coins < float(tiers.firstTier))
        return {"GameLoseMessageLocaleKey", {"kSFXStar1"}, "sad", "kSFXGameLose"};
    if (coins < float(tiers.secondTier))
        return {"GameWinMessageLocaleKey", {"kSFXStar1"}, "normal", "kSFXGameWin"};
    if (coins < float(tiers.thirdTier))
        return {"GameWinMessageLocaleKey", {"kSFXStar1", "kSFXStar2"}, "normal", "kSFXGameWin"};
    return {"GameWinEpicMessageLocaleKey", {"kSFXStar1", "kSFXStar2", "kSFXStar3"}, "happy", "kSFXGameWin"};
}

// With the default marks a fill of 0.6 passes two of them and gives 2.
int StarsLitAt(float fill, const BarMarks& marks) {
    return (fill >= marks.lowValue ? 1 : 0) + (fill >= marks.middleValue ? 1 : 0) +
           (fill >= marks.highValue ? 1 : 0);
}

int FirstStarLostAt(float target, const BarMarks& marks) {
    if (target <= marks.lowValue) return 1;
    if (target < marks.middleValue) return 2;
    if (target < marks.highValue) return 3;
    return 4;
}

}  // namespace Brisolo::UI::LevelRating
