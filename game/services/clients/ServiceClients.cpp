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

// No ad client: nothing ever loads or shows, and no request is answered.
class SilentAds final : public IAdMediationClient {
public:
    void SetConsent(bool) override {}
    void ShouldTrackNetworkState(bool) override {}
    void Init(const std::string&) override {}
    void OnApplicationPause(bool) override {}
    std::string AdvertisingId() const override { return {}; }
    void LoadInterstitial() override {}
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo() override {}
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

// No store: every purchase fails at once.
class SilentStore final : public IStoreClient {
public:
    std::string Purchase(const StoreProduct& product, Answer answer) override {
        // The answer runs inside this call, before the caller has the returned id, and both ids
        // are empty. A caller must therefore be ready for its answer before it calls Purchase.
        if (answer) answer({"", product.productId, StorePurchaseState::Failed, "no store is installed"});
        return {};
    }
    void FinishTransaction(const std::string&) override {}
};

class SilentNotifications final : public INotificationClient {
public:
    void SendNotification(const std::string&, const std::string&, int, int) override {}
};

// No social network: nobody is logged in and a login is never answered.
class SilentSocialLogin final : public ISocialLoginClient {
public:
    bool IsLogged() const override { return false; }
    void LogIn(const std::vector<std::string>&, std::function<void(const SocialLoginResult&)>) override {}
    void LogOut() override {}
};

// No store: every review request fails, so the review button falls back to the store page.
class SilentReview final : public IReviewClient {
public:
    std::string ApplicationId() const override { return {}; }
    void RequestReviewFlow(std::function<void(const std::string&, const std::string&)> answer) override {
        // The non-empty error code is what marks the failure; the info stays empty.
        if (answer) answer({}, "NoStore");
    }
    void LaunchReviewFlow(const std::string&, std::function<void(const std::string&)> done) override {
        if (done) done("NoStore");
    }
};

// Works on the slot itself through the reference: the first call on an empty slot stores the
// silent client, and later calls return that same object. Anything subscribed to it thus stays on
// the object others see, until the slot is replaced. Silent is named by the caller and Interface
// is deduced from the slot.
template <class Silent, class Interface>
std::shared_ptr<Interface>& OrSilent(std::shared_ptr<Interface>& client) {
    if (!client) client = std::make_shared<Silent>();
    return client;
}

}  // namespace

ServiceClients& ServiceClients::Current() {
    return Of(engine::Engine::Current());
}

// The set is created on first use and stored as a service of the engine given, so later calls with
// that engine find the same clients.
ServiceClients& ServiceClients::Of(engine::Engine& engine) {
    if (ServiceClients* clients = engine.Service<ServiceClients>()) return *clients;
    return engine.SetService(std::make_shared<ServiceClients>());
}

IUsageAnalyticsClient& ServiceClients::UsageAnalytics() {
    return *OrSilent<SilentUsageAnalytics>(usageAnalytics);
}

IAttributionClient& ServiceClients::Attribution() {
    // The shared pointer returned here is a temporary, but the slot still owns the client, so the
    // reference outlives this line. It holds as long as the slot keeps that client.
    return *AttributionShared();
}

IBackendAnalyticsClient& ServiceClients::BackendAnalytics() {
    return *BackendAnalyticsShared();
}

IAdImpressionSource& ServiceClients::AdImpressions() {
    // A separately set impression source comes first; otherwise the ad client serves, being an
    // impression source too. That fallback is not stored in adImpressions, so a source set later
    // is found by the next call.
    if (adImpressions) return *adImpressions;
    return Ads();
}

IAdMediationClient& ServiceClients::Ads() {
    return *OrSilent<SilentAds>(ads);
}

void ServiceClients::SetAdClient(std::shared_ptr<IAdMediationClient> client) {
    // Copied before the move below, which empties client; the other way round adImpressions would
    // end up null. Both slots then share one object, so impressions come from the client that
    // shows the ads. A null client clears both, and the next Ads call puts in the silent one.
    adImpressions = client;
    ads = std::move(client);
}

IStoreClient& ServiceClients::Store() {
    return *OrSilent<SilentStore>(store);
}

INotificationClient& ServiceClients::Notifications() {
    return *OrSilent<SilentNotifications>(notifications);
}

std::shared_ptr<IAttributionClient> ServiceClients::AttributionShared() {
    return OrSilent<SilentAttribution>(attribution);
}

std::shared_ptr<IBackendAnalyticsClient> ServiceClients::BackendAnalyticsShared() {
    return OrSilent<SilentBackendAnalytics>(backendAnalytics);
}

// Returns a copy of the pointer, so the holder keeps the backend alive even if the slot is
// replaced while a fetch is still to be answered.
std::shared_ptr<IRemoteConfigBackend> ServiceClients::RemoteConfigShared() {
    return OrSilent<SilentRemoteConfig>(remoteConfig);
}

ISocialLoginClient& ServiceClients::SocialLogin() {
    return *OrSilent<SilentSocialLogin>(socialLogin);
}

IReviewClient& ServiceClients::Review() {
    return *OrSilent<SilentReview>(review);
}

}  // namespace Brisolo::Services
