#pragma once
// Advertisements: starts the ad-mediation client with the stored consent answer, keeps one
// interstitial loaded (retrying a failed load after 2, 4, 8 ... 64 s), shows it after a won level to
// players it may be shown to, runs rewarded videos with a result callback while the music is muted,
// reports every impression, and tells the watch-video buttons whether a video is available.
//
//   ads->ShowRewardedAD<DailyBonusViewController>([](bool rewarded) { ... });
//   ads->ShowRewardedAD([](bool rewarded) { ... }, "PowerUp~Hurry");
//
// A rewarded video answers its callback exactly once: with true when its reward arrives, or with
// false when it closed and no reward followed within `rewardGraceSeconds`. No video available: the
// callback is never called.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeInfo.h"
#include "game/frame/SingletonInstance.h"
#include "game/services/clients/IAdMediationClient.h"

namespace Brisolo::Managers {

class AdvertisementManager : public SingletonInstance<AdvertisementManager> {
    ENGINE_COMPONENT(AdvertisementManager, engine::Component)
public:
    using RewardCallback = std::function<void(bool shouldReceiveReward)>;
    using OnRewardedVideoAdRewarded = engine::Event<>;

    static constexpr int kInterstitialMinStars = 20;
    static constexpr int kMaxRetryExponent = 6;
    static constexpr float kBlockButtonsSeconds = 3;
    static constexpr const char* kDefaultPlacement = "defaultScreen";

    // Authored: the settings asset with the application key and the ad network's name.
    std::string settingsAsset = "config/AdMediationSettings";
    // Authored: how long a closed video waits for a late reward before it counts as not rewarded.
    float rewardGraceSeconds = 1.5f;

    std::string appKey;
    std::string adNetworkName;
    int InterstitialAdRetryAttempt = 0;
    bool showInterstitialADs = true;
    bool shouldReceiveReward = false;
    RewardCallback rewardCallback;
    OnRewardedVideoAdRewarded onRewardedVideoAdRewardedEventIsAvailable;
    OnRewardedVideoAdRewarded onRewardedVideoAdRewardedEventIsNotAvailable;
    bool blockButtons = false;
    // Placement of a rewarded video by the requesting screen controller's type name.
    std::map<std::string, std::string> viewControllersAdvertisementNames = DefaultPlacements();

    static std::map<std::string, std::string> DefaultPlacements();

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnApplicationPause(bool paused) override;

    // The placement comes from the table; a type without a row (or with an empty one) reports
    // "defaultScreen".
    void ShowRewardedAD(RewardCallback callback, const engine::TypeInfo& adLocationType);
    template <class Controller>
    void ShowRewardedAD(RewardCallback callback) {
        ShowRewardedAD(std::move(callback), Controller::StaticType());
    }
    // The placement is used as it is, also when empty.
    void ShowRewardedAD(RewardCallback callback, const std::string& adLocation);
    bool IsRewardedVideoAvailable() const;
    std::string PlacementFor(const std::string& controllerTypeName) const;

    // Refused (and the map music started) without a profile, below 20 stars, with interstitials
    // switched off, without internet or with the no-ads flag.
    void ShowInterstitialAD(const std::string& adLocation);
    void ToggleInterstitialADs();
    // Nothing with the no-ads flag set; otherwise one request to the client.
    void LoadInterstitial();
    void UnlockButtons();

    // Whether the current rewarded video has yet to answer its callback.
    bool IsAwaitingRewardResult() const { return awaitingResult_; }

protected:
    void OnInitialize() override;

private:
    static Services::IAdMediationClient& Client();

    void SubscribeInterstitialHandlers(Services::IAdMediationClient& client);
    void SubscribeRewardedHandlers(Services::IAdMediationClient& client);
    void OnInterstitialLoadFailed(const std::string& reason);
    void OnInterstitialFinished();
    // The show rules in their order: a profile, 20 stars (else "Ads Bloqueado"), the switch, the
    // internet, no no-ads flag.
    bool MayShowInterstitial() const;
    void ShowRewardedVideo(RewardCallback callback, const std::string& placement);
    void OnRewardedVideoClosed();
    void OnRewardedVideoRewarded(const Services::AdReward& reward);
    void ReportRewardResult(bool rewarded);
    engine::Routine AwaitLateReward(float seconds);
    void StopAwaitingLateReward();
    void RestoreMusicAfterAd();
    void SendImpressionEvent(bool rewarded, const std::string& placement);
    void SendRewardClaimedEvent(const Services::AdReward& reward);

    bool awaitingResult_ = false;
    bool musicMutedForAd_ = false;
    engine::RoutineHandle lateRewardWait_;
};

}  // namespace Brisolo::Managers
