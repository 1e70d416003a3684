/*
 * Maps each attribution call to one log line, whose "kind" tells the sorts of call apart. The
 * SendEvent overloads share the kind "event": the plain one logs just "name", the list one adds
 * "arguments" and the dictionary one adds "parameters". Nothing is returned to the caller, and a
 * failed write shows up only in the error log.
 */
#include "game/services/clients/local/LocalAttributionClient.h"

#include "game/services/clients/local/AnalyticsLogValues.h"

namespace Brisolo::Services {

LocalAttributionClient::LocalAttributionClient(const std::filesystem::path& dataDir,
                                               const engine::Clock& clock)
    : log_(dataDir, AnalyticsSink::Attribution, clock) {}

void LocalAttributionClient::SendEvent(const std::string& name) {
    log_.Write("event", {{"name", name}});
}

void LocalAttributionClient::SendEvent(const std::string& name,
                                       const std::vector<AnalyticsValue>& arguments) {
    log_.Write("event", {{"name", name}, {"arguments", LoggedArguments(arguments)}});
}

void LocalAttributionClient::SendEvent(const std::string& name, const AnalyticsDictionary& attributes) {
    log_.Write("event", {{"name", name}, {"parameters", LoggedParameters(attributes)}});
}

void LocalAttributionClient::ReportAdRevenue(const AdRevenueRecord& record) {
    engine::Json fields = {{"mediationPlatform", record.mediationPlatform},
                           {"currency", record.currency},
                           {"revenue", record.revenue},
                           {"adUnitId", record.adUnitId},
                           {"adUnitName", record.adUnitName},
                           {"impressionId", record.impressionId},
                           {"networkName", record.networkName},
                           {"placementName", record.placementName},
                           {"adType", record.adType}};
    // Nested under "record", so the ad's fields stay apart from the "sink", "kind" and "time" that
    // Write puts on the same line.
    log_.Write("adRevenue", {{"record", std::move(fields)}});
}

void LocalAttributionClient::SetLimitDataSharing(bool limited) {
    log_.Write("limitDataSharing", {{"value", limited}});
}

}  // namespace Brisolo::Services
