#pragma once
// How much currency a prize gives: a percentage of the player's balance, never below a minimum. Both
// numbers are remote values; one that is not ready (negative) reads as its built-in default.
#include <cstdint>
#include <string>

namespace Brisolo::Managers {

struct PrizeAmountKeys {
    const std::string& percentage;
    const std::string& minimum;
};

// max(floor(percentage / 100 * balance), minimum) in single precision, and at least 1.
std::int32_t PrizeAmountRule(float percentage, float minimum, std::int32_t balance);

// The rule over the remote values of `keys` (their defaults while remote values are not ready).
std::int32_t PrizeAmount(const PrizeAmountKeys& keys, std::int32_t balance);

}  // namespace Brisolo::Managers
