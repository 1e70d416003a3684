/*
 * Passes one event to three sinks, one after the other. SendEvents turns away events without
 * parameters and then calls the three senders, which can also be called directly and do not repeat
 * that check. Attribution receives the dictionary untouched, while the other two senders each
 * convert it for themselves.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include "game/services/analytics/AnalyticsConversion.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(AnalyticsManager) {}

void AnalyticsManager::SendEvents(const std::string& eventName,
                                  const std::optional<Services::AnalyticsDictionary>& param) {
    // Looks at the dictionary before conversion, so one that holds just booleans passes and
    // reaches the converted sinks with no parameters.
    if (!param || param->empty()) return;
    SendAttributionEvents(eventName, *param);
    SendUsageAnalyticsEvents(eventName, *param);
    SendBackendEvents(eventName, *param);
}

void AnalyticsManager::SendAttributionEvents(const std::string& eventName,
                                             const Services::AnalyticsDictionary& param) {
    if (AttributionManager* attribution = AttributionManager::GetInstance())
        attribution->SendEvent(param, eventName);
}

void AnalyticsManager::SendUsageAnalyticsEvents(const std::string& eventName,
                                                const Services::AnalyticsDictionary& param) {
    // Needs no null check: ServiceClients puts in a silent client when none is installed.
    Services::ServiceClients::Current().UsageAnalytics().CustomEvent(eventName,
                                                                     Services::ToSinkParameters(param));
}

void AnalyticsManager::SendBackendEvents(const std::string& eventName,
                                         const Services::AnalyticsDictionary& param) {
    if (RemoteConfigManager* remote = RemoteConfigManager::GetInstance()) {
        remote->SendEvent(eventName, Services::ToSinkParameters(param));
    }
}

}  // namespace Brisolo::Managers
