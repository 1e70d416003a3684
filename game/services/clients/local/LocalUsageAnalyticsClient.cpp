/*
 * Turns each analytics call into one named record of the local usage log: custom events carry
 * their name and converted parameters, level changes a single value. The log is opened on the
 * given data directory and clock.
 */
#include "game/services/clients/local/LocalUsageAnalyticsClient.h"

#include "game/services/clients/local/AnalyticsLogValues.h"

namespace Brisolo::Services {

LocalUsageAnalyticsClient::LocalUsageAnalyticsClient(const std::filesystem::path& dataDir,
                                                     const engine::Clock& clock)
    : log_(dataDir, AnalyticsSink::UsageAnalytics, clock) {}

void LocalUsageAnalyticsClient::CustomEvent(const std::string& name, const SinkParameters& parameters) {
    log_.Write("event", {{"name", name}, {"parameters", LoggedParameters(parameters)}});
}

void LocalUsageAnalyticsClient::SetPlayerLevel(int level) {
    log_.Write("playerLevel", {{"value", level}});
}

}  // namespace Brisolo::Services
