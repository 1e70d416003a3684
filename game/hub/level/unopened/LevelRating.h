#pragma once
// The star-rating popup's arithmetic: how full the coin bar stands for the coins earned, what the
// manager says, which star sounds play, and which stars light up or go out as the bar fills.
#include <string>
#include <vector>

#include "game/content/StarsTier.h"

namespace Brisolo::UI::LevelRating {

struct BarMarks {
    float lowValue = 0.211f;
    float middleValue = 0.521f;
    float highValue = 0.838f;
};

struct Outcome {
    std::string messageKey;
    std::vector<std::string> starSounds;
    std::string face;  // the manager's animator trigger and sprite
    std::string mainSound;

    bool operator==(const Outcome&) const = default;
};

float TierPercentage(float coins, const Models::StarsTier& tiers, const BarMarks& marks);
Outcome OutcomeFor(float coins, const Models::StarsTier& tiers);
// How many stars (from the first) the bar lights at `fill`.
int StarsLitAt(float fill, const BarMarks& marks);
// The first star (1 to 3) that goes out when the bar stops at `target`; 4 when none does.
int FirstStarLostAt(float target, const BarMarks& marks);

}  // namespace Brisolo::UI::LevelRating
