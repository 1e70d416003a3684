#pragma once
// The collect effects queued for the next arrival at the lobby, merged into one request per kind.
#include <deque>
#include <vector>

#include "game/frame/effects/CollectFXParticlesData.h"

namespace Brisolo::UI {

// The rates summed per kind (each merged rate capped at 11 icons), in the order coins, gems,
// prestige, energy; empty requests and kinds left at no icons are dropped.
std::vector<CollectFXParticlesData> AssembleFeedbacksOfTheSameType(
    const std::deque<CollectFXParticlesData>& queue);

}  // namespace Brisolo::UI
