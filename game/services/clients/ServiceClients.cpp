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

}  // namespace

ServiceClients& ServiceClients::Current() {
    engine::Engine& engine = engine::Engine::Current();
    if (ServiceClients* clients = engine.Service<ServiceClients>()) return *clients;
    return engine.SetService(std::make_shared<ServiceClients>());
}

IUsageAnalyticsClient& ServiceClients::UsageAnalytics() {
    if (!usageAnalytics) usageAnalytics = std::make_shared<SilentUsageAnalytics>();
    return *usageAnalytics;
}

IAttributionClient& ServiceClients::Attribution() {
    if (!attribution) attribution = std::make_shared<SilentAttribution>();
    return *attribution;
}

IBackendAnalyticsClient& ServiceClients::BackendAnalytics() {
    if (!backendAnalytics) backendAnalytics = std::make_shared<SilentBackendAnalytics>();
    return *backendAnalytics;
}

}  // namespace Brisolo::Services
