#pragma once
// Fans one analytics event out to the attribution, usage-analytics and backend sinks. The attribution
// sink gets the parameters as they are; the other two get what they can carry (ToSinkParameters).
// A scene may lack the attribution or the remote-configuration manager: that sink is then skipped.
#include <optional>
#include <string>

#include "game/frame/SingletonInstance.h"
#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Managers {

class AnalyticsManager : public SingletonInstance<AnalyticsManager> {
    ENGINE_COMPONENT(AnalyticsManager, engine::Component)
public:
    // To all three sinks in this order; an absent or empty dictionary sends nothing at all.
    void SendEvents(const std::string& eventName, const std::optional<Services::AnalyticsDictionary>& param);
    void SendAttributionEvents(const std::string& eventName, const Services::AnalyticsDictionary& param);
    // Sent even when no parameter survives the conversion.
    void SendUsageAnalyticsEvents(const std::string& eventName, const Services::AnalyticsDictionary& param);
    void SendBackendEvents(const std::string& eventName, const Services::AnalyticsDictionary& param);
};

}  // namespace Brisolo::Managers
