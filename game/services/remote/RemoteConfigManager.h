#pragma once
// Remote configuration: starts the backend client when it wakes (dependency check, defaults, a fetch
// cached for 12 hours, activation, partly on the backend's worker threads), answers remote values and
// forwards analytics events to the backend. While it lives it is where content reads its remote values.
#include <memory>
#include <string>

#include "game/frame/SingletonInstance.h"
#include "game/frame/config/RemoteValueSource.h"
#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Managers {

class RemoteConfigState;

class RemoteConfigManager : public SingletonInstance<RemoteConfigManager>, public IRemoteValueSource {
    ENGINE_COMPONENT(RemoteConfigManager, engine::Component)
public:
    // -1 while the values are not ready, or for a key without a built-in default; otherwise the
    // backend's active value narrowed to float.
    float GetRemoteValue(const std::string& key) const;
    // "" in the same cases; otherwise the backend's active value as text.
    std::string GetRemoteValueString(const std::string& key) const;
    bool IsRemoteConfigReady() const;
    // Logs a backend analytics event.
    void SendEvent(const std::string& name, const Services::SinkParameters& parameters);

    std::string GetStringValue(const std::string& key) const override { return GetRemoteValueString(key); }
    double GetNumberValue(const std::string& key) const override { return GetRemoteValue(key); }

protected:
    void OnInitialize() override;
    void OnDestroy() override;

private:
    void StartBackend();

    std::shared_ptr<RemoteConfigState> state_;
};

}  // namespace Brisolo::Managers
