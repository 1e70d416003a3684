#pragma once
// The attribution service: most analytics events go to it alone, and every ad impression becomes an
// ad-revenue record for it. When it starts it limits the client's data sharing if the stored consent
// answer refused privacy, and subscribes to the ad client's impressions.
#include <string>
#include <vector>

#include "game/frame/SingletonInstance.h"
#include "game/services/clients/AnalyticsValue.h"
#include "game/services/clients/IAdImpressionSource.h"

namespace Brisolo::Managers {

class AttributionManager : public SingletonInstance<AttributionManager> {
    ENGINE_COMPONENT(AttributionManager, engine::Component)
public:
    // The ad-mediation platform named in every revenue record.
    static constexpr const char* MediationPlatform = "BrisoloLocalMediation";

    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, const std::vector<Services::AnalyticsValue>& args);
    // The dictionary goes through unconverted.
    void SendEvent(const Services::AnalyticsDictionary& eventDictionary, const std::string& name);

    void SetupAdsTrack();
    void ImpressionSuccessEvent(const Services::AdImpressionData& impressionData);

protected:
    void Start() override;
};

}  // namespace Brisolo::Managers
