/*
 * Forwards named events to the attribution client and turns ad impressions into revenue records
 * for it. The client is looked up anew for each call, so sending keeps no state here. Start
 * applies the consent answer and then subscribes to impressions, whose handler fills and reports
 * one record each.
 */
#include "game/services/analytics/AttributionManager.h"

#include "game/services/clients/ServiceClients.h"
#include "game/services/privacy/PrivacySettingsHelper.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(AttributionManager) {}

void AttributionManager::Start() {
    const PrivacySettings consent = PrivacySettingsHelper::GetDevicePrivacySettings();
    // Set before the subscription below, so no impression is reported from here until the sharing
    // limit is in place.
    Services::ServiceClients::Current().Attribution().SetLimitDataSharing(!consent.acceptedPrivacy);
    SetupAdsTrack();
}

void AttributionManager::SendEvent(const std::string& name) {
    Services::ServiceClients::Current().Attribution().SendEvent(name);
}

void AttributionManager::SendEvent(const std::string& name,
                                   const std::vector<Services::AnalyticsValue>& args) {
    Services::ServiceClients::Current().Attribution().SendEvent(name, args);
}

void AttributionManager::SendEvent(const Services::AnalyticsDictionary& eventDictionary,
                                   const std::string& name) {
    Services::ServiceClients::Current().Attribution().SendEvent(name, eventDictionary);
}

void AttributionManager::SetupAdsTrack() {
    // Binds to the impression source installed at this moment; a source installed later is not
    // followed.
    Services::ServiceClients::Current().AdImpressions().ImpressionSuccess().Subscribe(
        *this, [this](const Services::AdImpressionData& impression) { ImpressionSuccessEvent(impression); });
}

void AttributionManager::ImpressionSuccessEvent(const Services::AdImpressionData& impressionData) {
    Services::AdRevenueRecord record;
    record.mediationPlatform = MediationPlatform;
    record.currency = "USD";
    // An impression without a reported revenue is still recorded, with 0.
    record.revenue = impressionData.revenue.value_or(0.0);
    record.adUnitId = impressionData.instanceId;
    record.adUnitName = impressionData.instanceName;
    record.impressionId = impressionData.auctionId;
    record.networkName = impressionData.adNetwork;
    record.placementName = impressionData.placement;
    // The impression's adUnit is the ad format, so it goes here; the record's ad unit id and name
    // come from the instance.
    record.adType = impressionData.adUnit;
    Services::ServiceClients::Current().Attribution().ReportAdRevenue(record);
}

}  // namespace Brisolo::Managers
