/*
 * Gives the game and its content one access point to remote values while RemoteConfigState does
 * the work. Initialization publishes the manager as the content source and starts the state; reads
 * are then forwarded to it, and events go straight to the backend analytics client.
 */
#include "game/services/remote/RemoteConfigManager.h"

#include "game/content/ContentRemoteValues.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/remote/RemoteConfigState.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(RemoteConfigManager) {}

void RemoteConfigManager::OnInitialize() {
    // A duplicate removes itself at the end of the frame; content keeps reading the live instance.
    if (IsTheInstance()) Models::ContentRemoteValues::Set(this);
    StartBackend();
}

void RemoteConfigManager::OnDestroy() {
    // Clears the source only if it is this manager, so a destroyed duplicate does not disconnect
    // the live one.
    if (Models::ContentRemoteValues::Get() == this) Models::ContentRemoteValues::Set(nullptr);
}

void RemoteConfigManager::StartBackend() {
    engine::Engine& engine = engine::Engine::Current();
    Services::ServiceClients& clients = Services::ServiceClients::Of(engine);
    // Shared ownership is required: the state's callbacks hold it through shared_from_this and may
    // finish after the manager is destroyed. It also gets shared handles to its clients.
    state_ = std::make_shared<RemoteConfigState>(
        RemoteConfigState::Clients{clients.RemoteConfigShared(), clients.BackendAnalyticsShared(),
                                   clients.AttributionShared(), engine.SharedDispatcher()});
    state_->StartBackend();
}

float RemoteConfigManager::GetRemoteValue(const std::string& key) const {
    // Before StartBackend there is no state, and the answer matches the state's own not-ready
    // value.
    return state_ ? state_->GetRemoteValue(key) : -1.0f;
}

std::string RemoteConfigManager::GetRemoteValueString(const std::string& key) const {
    return state_ ? state_->GetRemoteValueString(key) : std::string();
}

bool RemoteConfigManager::IsRemoteConfigReady() const {
    return state_ && state_->IsReady();
}

void RemoteConfigManager::SendEvent(const std::string& name, const Services::SinkParameters& parameters) {
    Services::ServiceClients::Current().BackendAnalytics().LogEvent(name, parameters);
}

}  // namespace Brisolo::Managers
