#pragma once
// The reveal order of a set: tiers drawn one by one without repeats, each with probability weight /
// sum of the weights left.
#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

namespace Brisolo::Managers {

// An ordering of 0 .. weights.size()-1. A weight below 1 could never be drawn and would leave the
// order short, so it counts as 1 (logged).
std::vector<std::int32_t> RandomizePrizeSequence(std::vector<std::int32_t> probabilities,
                                                 engine::Random& random);

}  // namespace Brisolo::Managers
