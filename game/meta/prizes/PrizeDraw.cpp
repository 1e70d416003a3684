/*
 * Draws every tier once in weighted random order, working on its own copy of the weights and
 * setting each drawn one to 0.
 */
#include "game/meta/prizes/PrizeDraw.h"

#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Brisolo::Managers {

std::vector<std::int32_t> RandomizePrizeSequence(std::vector<std::int32_t> probabilities,
                                                 engine::Random& random) {
    for (std::int32_t& weight : probabilities) {
        if (weight >= 1) continue;
        engine::Log::Error("A prize machine weight of {} cannot be drawn; it counts as 1", weight);
        weight = 1;
    }
    std::vector<std::int32_t> order;
    for (std::size_t draw = 0; draw < probabilities.size(); ++draw) {
        std::int32_t sum = std::accumulate(probabilities.begin(), probabilities.end(), 0);
        // For weights 5, 3, 2 the sum is 10: a roll of 6 to 10 takes tier 0, 3 to 5 tier 1, and 1
        // or 2 tier 2.
        const std::int32_t r = random.Range(1, sum + 1);
        for (std::size_t tier = 0; tier < probabilities.size(); ++tier) {
            const std::int32_t weight = probabilities[tier];
            // Zero can only mean already drawn here, since the first loop raised all weights to at
            // least 1.
            if (weight == 0) continue;
            if (r > sum - weight) {
                order.push_back(static_cast<std::int32_t>(tier));
                probabilities[tier] = 0;
                break;
            }
            sum -= weight;
        }
    }
    return order;
}

}  // namespace Brisolo::Managers
