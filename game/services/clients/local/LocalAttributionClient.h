#pragma once
// The attribution client of local runs: writes every call to the "attribution" analytics log.
#include "game/services/clients/IAttributionClient.h"
#include "game/services/clients/local/LocalAnalyticsLog.h"

namespace Brisolo::Services {

class LocalAttributionClient final : public IAttributionClient {
public:
    LocalAttributionClient(const std::filesystem::path& dataDir, const engine::Clock& clock);

    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const std::vector<AnalyticsValue>& arguments) override;
    void SendEvent(const std::string& name, const AnalyticsDictionary& attributes) override;
    void ReportAdRevenue(const AdRevenueRecord& record) override;
    void SetLimitDataSharing(bool limited) override;

private:
    LocalAnalyticsLog log_;
};

}  // namespace Brisolo::Services
