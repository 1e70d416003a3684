#pragma once
#include <string>

#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Services {

// The analytics side of the mobile backend (its remote configuration is a separate client).
class IBackendAnalyticsClient {
public:
    virtual ~IBackendAnalyticsClient() = default;
    virtual void LogEvent(const std::string& name, const SinkParameters& parameters) = 0;
    // The backend's standard app-open event.
    virtual void LogAppOpen() = 0;
};

}  // namespace Brisolo::Services
