#pragma once
// The outside services' clients in use, held as an engine service so tests can script them. A client
// that was never installed answers with one that does nothing.
#include <memory>

#include "game/services/clients/IAttributionClient.h"
#include "game/services/clients/IBackendAnalyticsClient.h"
#include "game/services/clients/IUsageAnalyticsClient.h"

namespace Brisolo::Services {

class ServiceClients {
public:
    // The clients of the current engine's run (installed ones, or do-nothing ones).
    static ServiceClients& Current();

    IUsageAnalyticsClient& UsageAnalytics();
    IAttributionClient& Attribution();
    IBackendAnalyticsClient& BackendAnalytics();

    std::shared_ptr<IUsageAnalyticsClient> usageAnalytics;
    std::shared_ptr<IAttributionClient> attribution;
    std::shared_ptr<IBackendAnalyticsClient> backendAnalytics;
};

}  // namespace Brisolo::Services
