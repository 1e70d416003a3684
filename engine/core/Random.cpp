#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

// Value() picks one of 2^24 + 1 evenly spaced floats, all exact, so both ends are reachable.
constexpr std::uint64_t kValueSteps = std::uint64_t{1} << 24;

}  // namespace

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Reject the short top slice of the 64-bit range so every residue is equally likely.
    const std::uint64_t threshold = (0 - bound) % bound;
    std::uint64_t draw = engine_();
    while (draw < threshold) draw = engine_();
    return draw % bound;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    return static_cast<float>(Below(kValueSteps + 1)) / static_cast<float>(kValueSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    const double span = static_cast<double>(maxInclusive) - minInclusive;
    const auto value = static_cast<float>(minInclusive + span * Value());
    return std::clamp(value, minInclusive, maxInclusive);
}

}  // namespace engine
