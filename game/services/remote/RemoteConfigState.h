#pragma once
// What the remote configuration's start-up shares between the main thread and the backend's worker
// threads. The manager owns it through a shared pointer, and so does every pending continuation, so a
// worker that finishes after the manager has gone still finds it alive.
//
// Publication: `remoteConfig` is stored before the table is published, the table is complete before
// it is published and never changes afterwards, and the ready flag is stored (release) only after
// both; a getter that loads the flag set (acquire) therefore sees both. No lock is needed.
#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Dispatcher.h"
#include "game/services/clients/IAttributionClient.h"
#include "game/services/clients/IBackendAnalyticsClient.h"
#include "game/services/clients/IRemoteConfigBackend.h"

namespace Brisolo::Managers {

class RemoteConfigState : public std::enable_shared_from_this<RemoteConfigState> {
public:
    // Taken on the main thread, so the workers never look anything up in the engine.
    struct Clients {
        std::shared_ptr<Services::IRemoteConfigBackend> backend;
        std::shared_ptr<Services::IBackendAnalyticsClient> backendAnalytics;
        std::shared_ptr<Services::IAttributionClient> attribution;
        std::shared_ptr<engine::Dispatcher> mainThread;
    };

    static constexpr engine::TimeSpan FetchCacheExpiration = engine::TimeSpan(12, 0, 0);

    explicit RemoteConfigState(Clients clients);

    // Main thread: dependency check, then defaults, fetch and activation on their threads.
    void StartBackend();

    // Any thread. -1 / "" while not ready or for a key without a default.
    float GetRemoteValue(const std::string& key) const;
    std::string GetRemoteValueString(const std::string& key) const;
    bool IsReady() const { return isRemoteConfigReady.load(std::memory_order_acquire); }

private:
    void OnDependenciesChecked(Services::BackendDependencyStatus status);  // worker
    void SetDefaultValues();                                               // worker
    void FetchRemoteConfig();                                              // main thread
    void ActivateRemoteConfig();                                           // worker
    // The backend when the key has a default and the values are ready, else null.
    Services::IRemoteConfigBackend* ServingBackend(const std::string& key) const;

    const Clients clients_;
    std::atomic<Services::IRemoteConfigBackend*> remoteConfig{nullptr};
    std::unique_ptr<const Services::RemoteDefaults> defaultsStorage_;  // written once, before `defaults`
    std::atomic<const Services::RemoteDefaults*> defaults{nullptr};
    std::atomic<bool> isRemoteConfigReady{false};
};

}  // namespace Brisolo::Managers
