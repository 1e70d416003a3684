#pragma once
// The backend's analytics in local runs: writes every call to the "backend" analytics log.
#include "game/services/clients/IBackendAnalyticsClient.h"
#include "game/services/clients/local/LocalAnalyticsLog.h"

namespace Brisolo::Services {

class LocalBackendAnalyticsClient final : public IBackendAnalyticsClient {
public:
    LocalBackendAnalyticsClient(const std::filesystem::path& dataDir, const engine::Clock& clock);

    void LogEvent(const std::string& name, const SinkParameters& parameters) override;
    void LogAppOpen() override;

private:
    LocalAnalyticsLog log_;
};

}  // namespace Brisolo::Services
