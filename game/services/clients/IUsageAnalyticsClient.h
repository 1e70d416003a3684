#pragma once
#include <string>

#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Services {

// The usage-analytics service's client.
class IUsageAnalyticsClient {
public:
    virtual ~IUsageAnalyticsClient() = default;
    virtual void CustomEvent(const std::string& name, const SinkParameters& parameters) = 0;
    // The player's current level as the service tracks it.
    virtual void SetPlayerLevel(int level) = 0;
};

}  // namespace Brisolo::Services
