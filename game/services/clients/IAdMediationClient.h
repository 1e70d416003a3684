#pragma once
// The ad-mediation client: interstitials and rewarded videos from the ad networks behind it. Every
// event is raised on the main thread, on a frame after the call that caused it. The client is not
// told where in the game an ad shows except for the interstitial's placement name.
#include <string>

#include "engine/core/Event.h"
#include "game/services/clients/IAdImpressionSource.h"

namespace Brisolo::Services {

// What a rewarded video granted, as the client's own placement configuration names it.
struct AdReward {
    std::string placementName;
    std::string rewardName;
    int rewardAmount = 0;
};

class IAdMediationClient : public IAdImpressionSource {
public:
    // The player's privacy answer, given before Init.
    virtual void SetConsent(bool accepted) = 0;
    virtual void ShouldTrackNetworkState(bool track) = 0;
    // Nothing loads before the client is initialised with the application's key.
    virtual void Init(const std::string& appKey) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    // The device's advertising id as the client reports it.
    virtual std::string AdvertisingId() const = 0;

    // Answers with onInterstitialReady or onInterstitialLoadFailed (or, from a broken network, not
    // at all).
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Answers with onInterstitialClosed, or onInterstitialShowFailed when none is ready.
    virtual void ShowInterstitial(const std::string& placement) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // Answers with onRewardedVideoClosed and, when it was watched far enough, onRewardedVideoRewarded,
    // in either order. Does nothing while no video is available.
    virtual void ShowRewardedVideo() = 0;

    engine::Event<const AdImpressionData&>& ImpressionSuccess() final { return onImpressionSuccess; }

    engine::Event<> onInterstitialReady;
    engine::Event<const std::string&> onInterstitialLoadFailed;  // the network's reason
    engine::Event<const std::string&> onInterstitialShowFailed;
    engine::Event<> onInterstitialClosed;
    engine::Event<> onRewardedVideoClosed;
    engine::Event<const AdReward&> onRewardedVideoRewarded;
    engine::Event<bool> onRewardedVideoAvailabilityChanged;
    engine::Event<const AdImpressionData&> onImpressionSuccess;
};

}  // namespace Brisolo::Services
