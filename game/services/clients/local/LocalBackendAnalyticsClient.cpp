/*
 * Logs backend events with their name and parameters, and app opens as a kind of their own,
 * through one log for the Backend sink.
 */
#include "game/services/clients/local/LocalBackendAnalyticsClient.h"

#include "game/services/clients/local/AnalyticsLogValues.h"

namespace Brisolo::Services {

LocalBackendAnalyticsClient::LocalBackendAnalyticsClient(const std::filesystem::path& dataDir,
                                                         const engine::Clock& clock)
    : log_(dataDir, AnalyticsSink::Backend, clock) {}

void LocalBackendAnalyticsClient::LogEvent(const std::string& name, const SinkParameters& parameters) {
    log_.Write("event", {{"name", name}, {"parameters", LoggedParameters(parameters)}});
}

void LocalBackendAnalyticsClient::LogAppOpen() {
    // Write expects an object, so a call without fields passes an empty one.
    log_.Write("appOpen", engine::Json::object());
}

}  // namespace Brisolo::Services
