#pragma once
// The outside services' clients in use, held as an engine service so tests can script them. A client
// that was never installed answers with one that does nothing.
#include <memory>

#include "game/services/clients/IAdImpressionSource.h"
#include "game/services/clients/IAdMediationClient.h"
#include "game/services/clients/IAttributionClient.h"
#include "game/services/clients/IBackendAnalyticsClient.h"
#include "game/services/clients/INotificationClient.h"
#include "game/services/clients/IRemoteConfigBackend.h"
#include "game/services/clients/IReviewClient.h"
#include "game/services/clients/ISocialLoginClient.h"
#include "game/services/clients/IStoreClient.h"
#include "game/services/clients/IUsageAnalyticsClient.h"

namespace engine {
class Engine;
}

namespace Brisolo::Services {

class ServiceClients {
public:
    // The clients of the current engine's run (installed ones, or do-nothing ones).
    static ServiceClients& Current();
    static ServiceClients& Of(engine::Engine& engine);

    IUsageAnalyticsClient& UsageAnalytics();
    IAttributionClient& Attribution();
    IBackendAnalyticsClient& BackendAnalytics();
    IAdImpressionSource& AdImpressions();
    IAdMediationClient& Ads();
    // The ad client is also where ad impressions come from.
    void SetAdClient(std::shared_ptr<IAdMediationClient> client);
    IStoreClient& Store();
    INotificationClient& Notifications();
    ISocialLoginClient& SocialLogin();
    IReviewClient& Review();

    // The same clients for work on other threads, which must keep them alive while it runs.
    std::shared_ptr<IAttributionClient> AttributionShared();
    std::shared_ptr<IBackendAnalyticsClient> BackendAnalyticsShared();
    std::shared_ptr<IRemoteConfigBackend> RemoteConfigShared();

    std::shared_ptr<IUsageAnalyticsClient> usageAnalytics;
    std::shared_ptr<IAttributionClient> attribution;
    std::shared_ptr<IBackendAnalyticsClient> backendAnalytics;
    std::shared_ptr<IAdImpressionSource> adImpressions;
    std::shared_ptr<IRemoteConfigBackend> remoteConfig;
    std::shared_ptr<IAdMediationClient> ads;
    std::shared_ptr<IStoreClient> store;
    std::shared_ptr<INotificationClient> notifications;
    std::shared_ptr<ISocialLoginClient> socialLogin;
    std::shared_ptr<IReviewClient> review;
};

}  // namespace Brisolo::Services
