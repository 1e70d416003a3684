#pragma once
// Seedable randomness as an injected service. The distributions are our own over std::mt19937_64
// (whose output the standard fixes), so a seed replays the same game on every platform and library;
// std::uniform_*_distribution would not.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    // Uniform in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive]; answers minInclusive when max is not above min.
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value();

private:
    std::uint64_t Below(std::uint64_t bound);  // uniform in [0, bound), bound > 0

    std::mt19937_64 engine_;
};

}  // namespace engine
