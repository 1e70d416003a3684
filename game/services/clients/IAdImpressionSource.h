#pragma once
// The ad-mediation client's report of every ad that showed; the attribution service turns each one
// into a revenue record.
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace Brisolo::Services {

// One shown ad as the mediation client describes it.
struct AdImpressionData {
    std::string auctionId;
    std::string adUnit;  // the ad format
    std::string adNetwork;
    std::string instanceId;
    std::string instanceName;
    std::string placement;
    std::optional<double> revenue;  // absent when the network reports none
};

class IAdImpressionSource {
public:
    virtual ~IAdImpressionSource() = default;
    // Raised on the main thread for every impression that showed.
    virtual engine::Event<const AdImpressionData&>& ImpressionSuccess() = 0;
};

}  // namespace Brisolo::Services
