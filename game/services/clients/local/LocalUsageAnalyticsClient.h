#pragma once
// The usage-analytics client of local runs: writes every call to the "usage" analytics log.
#include "game/services/clients/IUsageAnalyticsClient.h"
#include "game/services/clients/local/LocalAnalyticsLog.h"

namespace Brisolo::Services {

class LocalUsageAnalyticsClient final : public IUsageAnalyticsClient {
public:
    LocalUsageAnalyticsClient(const std::filesystem::path& dataDir, const engine::Clock& clock);

    void CustomEvent(const std::string& name, const SinkParameters& parameters) override;
    void SetPlayerLevel(int level) override;

private:
    LocalAnalyticsLog log_;
};

}  // namespace Brisolo::Services
