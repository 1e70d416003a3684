/*
 * Carries the backend through its start-up chain: dependency check, defaults, fetch, then
 * activation. Each step starts the next from its callback, and a failed dependency check ends the
 * chain with the values never ready. Readers may run alongside it, so the backend pointer, the
 * defaults table and the ready flag are published through atomics with release stores and acquire
 * loads.
 */
#include "game/services/remote/RemoteConfigState.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/services/remote/RemoteConfigDefaults.h"

namespace Brisolo::Managers {

RemoteConfigState::RemoteConfigState(Clients clients) : clients_(std::move(clients)) {}

void RemoteConfigState::StartBackend() {
    clients_.backend->CheckDependencies(
        [self = shared_from_this()](Services::BackendDependencyStatus status) {
            self->OnDependenciesChecked(status);
        });
}

void RemoteConfigState::OnDependenciesChecked(Services::BackendDependencyStatus status) {
    if (status != Services::BackendDependencyStatus::Available) {
        engine::Log::Error("Could not resolve all backend dependencies: {}", Services::ToString(status));
        return;
    }
    clients_.backendAnalytics->LogAppOpen();
    remoteConfig.store(clients_.backend.get(), std::memory_order_release);
    SetDefaultValues();
}

void RemoteConfigState::SetDefaultValues() {
    // The table is fully built and owned by defaultsStorage_ before its pointer is published, so a
    // reader that sees the pointer sees complete entries.
    defaultsStorage_ = std::make_unique<const Services::RemoteDefaults>(RemoteConfigDefaultsTable());
    defaults.store(defaultsStorage_.get(), std::memory_order_release);
    clients_.backend->SetDefaults(*defaultsStorage_, [self = shared_from_this()] {
        // The completion may come on a backend thread; posting moves the start of the fetch to the
        // main thread.
        self->clients_.mainThread->Post([self] { self->FetchRemoteConfig(); });
    });
    clients_.attribution->SendEvent(GameConstants::VM_REMOTE_CONFIG);
}

void RemoteConfigState::FetchRemoteConfig() {
    // Whether or not the fetch succeeded, whatever is active gets served from now on.
    clients_.backend->Fetch(FetchCacheExpiration,
                            [self = shared_from_this()](bool) { self->ActivateRemoteConfig(); });
}

void RemoteConfigState::ActivateRemoteConfig() {
    isRemoteConfigReady.store(true, std::memory_order_release);
    clients_.backend->Activate();
}

// Returns the backend only when the values are ready and the key has a default; otherwise null,
// which the getters turn into -1 or empty text. AB_Test_Process_Time passes, while
// Ad_Shop~FreeEnergy_Credits is refused because the table lacks it.
Services::IRemoteConfigBackend* RemoteConfigState::ServingBackend(const std::string& key) const {
    if (!IsReady()) return nullptr;
    const Services::RemoteDefaults* table = defaults.load(std::memory_order_acquire);
    if (!table) return nullptr;
    const bool known =
        std::any_of(table->begin(), table->end(), [&key](const auto& entry) { return entry.first == key; });
    return known ? remoteConfig.load(std::memory_order_acquire) : nullptr;
}

float RemoteConfigState::GetRemoteValue(const std::string& key) const {
    Services::IRemoteConfigBackend* backend = ServingBackend(key);
    // Narrowing to float keeps about seven significant digits. A served value of -1 looks the same
    // as the refusal value.
    return backend ? static_cast<float>(backend->GetDouble(key)) : -1.0f;
}

std::string RemoteConfigState::GetRemoteValueString(const std::string& key) const {
    Services::IRemoteConfigBackend* backend = ServingBackend(key);
    return backend ? backend->GetString(key) : std::string();
}

}  // namespace Brisolo::Managers
