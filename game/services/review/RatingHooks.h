#pragma once
// What the rate pop-up asks of the player profile, installed by the profile when it wakes: mark the
// profile as rated, and hear that the pop-up was cancelled. Without a profile nothing is marked.
// One set per engine.
#include <functional>

namespace Brisolo::Services::RatingHooks {

struct Profile {
    std::function<void()> playerHasOpenedRate;
    std::function<void()> closedRateWithoutRating;
};

void Install(Profile profile);
void PlayerHasOpenedRate();
void ClosedRateWithoutRating();

}  // namespace Brisolo::Services::RatingHooks
