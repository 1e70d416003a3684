/*
 * Adds up the queued effect requests by kind and returns at most one request for each of four
 * kinds.
 */
#include "game/hub/hud/CollectFeedbacks.h"

namespace Brisolo::UI {

std::vector<CollectFXParticlesData> AssembleFeedbacksOfTheSameType(
    const std::deque<CollectFXParticlesData>& queue) {
    std::vector<CollectFXParticlesData> merged;
    for (CCollectFXType type : {CCollectFXType::SoftCurrency, CCollectFXType::HardCurrency,
                                CCollectFXType::Prestige, CCollectFXType::Energy}) {
        // Summed in full before SetRate, so the cap applies once to the total: 8 and 7 make 15,
        // which becomes 11.
        float sum = 0;
        for (const CollectFXParticlesData& request : queue)
            if (request.type == type) sum += request.rate();
        CollectFXParticlesData request(type);
        request.SetRate(sum);
        if (request.rate() > 0) merged.push_back(request);
    }
    return merged;
}

}  // namespace Brisolo::UI
