#include "game/services/clients/ServiceClients.h"

#include "engine/core/Engine.h"

namespace Brisolo::Services {
namespace {

class SilentUsageAnalytics final : public IUsageAnalyticsClient {
public:
    void CustomEvent(const std::string&, const SinkParameters&) override {}
    void SetPlayerLevel(int) override {}
};

class SilentAttribution final : public IAttributionClient {
public:
    void SendEvent(const std::string&) override {}
    void SendEvent(const std::string&, const std::vector<AnalyticsValue>&) override {}
    void SendEvent(const std::string&, const AnalyticsDictionary&) override {}
    void ReportAdRevenue(const AdRevenueRecord&) override {}
    void SetLimitDataSharing(bool) override {}
};

class SilentBackendAnalytics final : public IBackendAnalyticsClient {
public:
    void LogEvent(const std::string&, const SinkParameters&) override {}
    void LogAppOpen() override {}
};

// No ad client: nothing ever shows.
class SilentAdImpressions final : public IAdImpressionSource {
public:
    engine::Event<const AdImpressionData&>& ImpressionSuccess() override { return impressionSuccess_; }

private:
    engine::Event<const AdImpressionData&> impressionSuccess_;
};

// No backend: the dependency check never answers, so remote values stay not ready.
class SilentRemoteConfig final : public IRemoteConfigBackend {
public:
    void CheckDependencies(std::function<void(BackendDependencyStatus)>) override {}
    void SetDefaults(RemoteDefaults, std::function<void()>) override {}
    void Fetch(engine::TimeSpan, std::function<void(bool)>) override {}
    void Activate() override {}
    double GetDouble(const std::string&) const override { return 0; }
    std::string GetString(const std::string&) const override { return {}; }
};

template <class Silent, class Interface>
std::shared_ptr<Interface>& OrSilent(std::shared_ptr<Interface>& client) {
    if (!client) client = std::make_shared<Silent>();
    return client;
}

}  // namespace

ServiceClients& ServiceClients::Current() {
    return Of(engine::Engine::Current());
}

ServiceClients& ServiceClients::Of(engine::Engine& engine) {
    if (ServiceClients* clients = engine.Service<ServiceClients>()) return *clients;
    return engine.SetService(std::make_shared<ServiceClients>());
}

IUsageAnalyticsClient& ServiceClients::UsageAnalytics() {
    return *OrSilent<SilentUsageAnalytics>(usageAnalytics);
}

IAttributionClient& ServiceClients::Attribution() {
    return *AttributionShared();
}

IBackendAnalyticsClient& ServiceClients::BackendAnalytics() {
    return *BackendAnalyticsShared();
}

IAdImpressionSource& ServiceClients::AdImpressions() {
    return *OrSilent<SilentAdImpressions>(adImpressions);
}

std::shared_ptr<IAttributionClient> ServiceClients::AttributionShared() {
    return OrSilent<SilentAttribution>(attribution);
}

std::shared_ptr<IBackendAnalyticsClient> ServiceClients::BackendAnalyticsShared() {
    return OrSilent<SilentBackendAnalytics>(backendAnalytics);
}

std::shared_ptr<IRemoteConfigBackend> ServiceClients::RemoteConfigShared() {
    return OrSilent<SilentRemoteConfig>(remoteConfig);
}

}  // namespace Brisolo::Services
