/*
 * Defines what the game can ask of the attribution service: send an event, report an ad's revenue,
 * or limit data sharing. AttributionManager fills the record from an ad impression and makes these
 * calls.
 */
#pragma once
#include <string>
#include <vector>

#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Services {

// One ad impression as the attribution service records its revenue.
struct AdRevenueRecord {
    std::string mediationPlatform;
    std::string currency = "USD";
    double revenue = 0;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string networkName;
    std::string placementName;
    std::string adType;
};

// The attribution service's client.
class IAttributionClient {
public:
    virtual ~IAttributionClient() = default;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const std::vector<AnalyticsValue>& arguments) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsDictionary& attributes) = 0;
    virtual void ReportAdRevenue(const AdRevenueRecord& record) = 0;
    // True restricts sharing, so the caller passes the opposite of the player's acceptance.
    virtual void SetLimitDataSharing(bool limited) = 0;
};

}  // namespace Brisolo::Services
