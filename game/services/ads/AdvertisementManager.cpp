/*
 * Runs interstitials and rewarded videos through the ad-mediation client and reports them to
 * analytics. Start-up gives the client its consent and key, subscribes to its events and asks for
 * the first interstitial; after that, each close or failed show asks for the next, and failed
 * loads are retried by timer. A rewarded video stores its callback and waits for the client's
 * reward and close events, which may come in either order. The awaiting flag decides which of them
 * settles the result, so the callback is answered once. Profile and sound are reached through
 * AdHooks.
 */
#include "game/services/ads/AdvertisementManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Reachability.h"
#include "game/frame/config/AuthoredRecord.h"
#include "game/services/ads/AdHooks.h"
#include "game/services/ads/AdMediationSettings.h"
#include "game/services/analytics/AnalyticsConversion.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/privacy/PrivacySettingsHelper.h"
#include "game/services/remote/RemoteConfigManager.h"

namespace Brisolo::Managers {
namespace {

// No profile counts as no flag here, so interstitials are still loaded; MayShowInterstitial
// refuses to show them without a profile.
bool HasNoAds() {
    const auto profile = AdHooks::Profile();
    return profile && profile->noAds;
}

// Without a reachability service the internet is assumed to be there.
bool InternetReachable() {
    const engine::Reachability* reachability = engine::Engine::Current().Service<engine::Reachability>();
    return !reachability || reachability->IsReachable();
}

void PlayMapMusic() {
    if (const auto& play = AdHooks::SoundHooks().playMapMusic) play();
}

}  // namespace

// Invoke finds methods by name, so the strings for LoadInterstitial and UnlockButtons must match
// those passed to it below.
ENGINE_REGISTER_COMPONENT(AdvertisementManager) {
    type.Method("LoadInterstitial", &AdvertisementManager::LoadInterstitial);
    type.Method("UnlockButtons", &AdvertisementManager::UnlockButtons);
    type.Method("ToggleInterstitialADs", &AdvertisementManager::ToggleInterstitialADs);
}

// Keys must equal the type name that ShowRewardedAD reads from the controller's TypeInfo, or the
// default placement is reported.
std::map<std::string, std::string> AdvertisementManager::DefaultPlacements() {
    return {
        {"ItemShopViewController", "ShopScreen"},
        {"KitchenOfSkillsViewController", "KitchenOfSkills|AnyScreen"},
        {"StageOverviewViewController", "EndGameScreen|AnyScreen"},
        {"UpgradeShopViewController", "UpgradeScreen|AnyScreen"},
        {"LevelSelectorViewController", "LevelSelector|AnyScreen"},
        {"DailyBonusViewController", "DailyRwd~Multiply"},
        {"LevelUpViewController", "LevelUp~Multiply"},
        {"VideoGachaViewController", "Gacha~OneMoreItem"},
        {"VideoOfferViewController", "HomeScreen~FreeHC"},
        {"AccelerateRecipeVideoViewController", "PowerUp~Hurry"},
    };
}

void AdvertisementManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("settingsAsset", settingsAsset);
    visitor.Field("rewardGraceSeconds", rewardGraceSeconds);
}

Services::IAdMediationClient& AdvertisementManager::Client() {
    return Services::ServiceClients::Current().Ads();
}

// ---- start-up

void AdvertisementManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    // A duplicate component stops here, so the client is neither started nor subscribed to twice.
    if (!IsTheInstance()) return;
    if (auto settings = LoadAuthoredRecord<AdMediationSettings>(settingsAsset)) {
        appKey = settings.Value().appKey;
        adNetworkName = settings.Value().adNetworkName;
    }
    Services::IAdMediationClient& client = Client();
    // Consent is given before Init, so the client starts with the player's answer already set.
    client.SetConsent(PrivacySettingsHelper::GetDevicePrivacySettings().acceptedPrivacy);
    client.ShouldTrackNetworkState(true);
    client.Init(appKey);
    // Subscribed before the first load, so a quick success or failure of that load is not missed.
    SubscribeInterstitialHandlers(client);
    LoadInterstitial();
    SubscribeRewardedHandlers(client);
}

void AdvertisementManager::OnApplicationPause(bool paused) {
    if (IsTheInstance()) Client().OnApplicationPause(paused);
}

// ---- interstitials

void AdvertisementManager::SubscribeInterstitialHandlers(Services::IAdMediationClient& client) {
    // A successful load resets the count, so the next failure waits 2 s again.
    client.onInterstitialReady.Subscribe(*this, [this] { InterstitialAdRetryAttempt = 0; });
    client.onInterstitialLoadFailed.Subscribe(
        *this, [this](const std::string& reason) { OnInterstitialLoadFailed(reason); });
    client.onInterstitialShowFailed.Subscribe(*this,
                                              [this](const std::string&) { OnInterstitialFinished(); });
    client.onInterstitialClosed.Subscribe(*this, [this] { OnInterstitialFinished(); });
}

void AdvertisementManager::LoadInterstitial() {
    if (HasNoAds()) return;
    Client().LoadInterstitial();
    if (AttributionManager* attribution = AttributionManager::GetInstance())
        attribution->SendEvent("vm_ads_cache_completed",
                               {Services::AnalyticsValue(std::string("vcache_completed"))});
}

void AdvertisementManager::OnInterstitialLoadFailed(const std::string& reason) {
    ++InterstitialAdRetryAttempt;
    // The first failure makes the count 1 and waits 1 << 1 = 2 s, the third waits 8 s. From the
    // sixth on the exponent stays at 6, which gives 64 s and keeps the shift in range however high
    // the count goes.
    const float delay = static_cast<float>(1 << std::min(kMaxRetryExponent, InterstitialAdRetryAttempt));
    engine::Log::Info("Interstitial failed to load ({}); retrying in {} s", reason, delay);
    Invoke("LoadInterstitial", delay);
}

// Reached after a close and after a failed show: the sound was stopped before showing, so the map
// music starts again, and the next interstitial is requested.
void AdvertisementManager::OnInterstitialFinished() {
    PlayMapMusic();
    LoadInterstitial();
}

bool AdvertisementManager::MayShowInterstitial() const {
    const auto profile = AdHooks::Profile();
    if (!profile) return false;
    // 19 stars are refused and 20 pass. This test comes before the switch, internet and no-ads
    // tests, so its log line appears whatever those would say.
    if (profile->playerStars < kInterstitialMinStars) {
        engine::Log::Error("Ads Bloqueado");
        return false;
    }
    return showInterstitialADs && InternetReachable() && !profile->noAds;
}

void AdvertisementManager::ShowInterstitialAD(const std::string& adLocation) {
    if (!MayShowInterstitial()) {
        PlayMapMusic();
        return;
    }
    // The sound stops before it is known whether an interstitial is ready, which is why the branch
    // without one has to start the map music again.
    if (const auto& stopAll = AdHooks::SoundHooks().stopAll) stopAll();
    engine::Log::Info("Showing Interstitial");
    Services::IAdMediationClient& client = Client();
    if (client.IsInterstitialReady()) {
        blockButtons = true;
        // The buttons are released by a timer after 3 s, not by the close event, so they come back
        // even if the client never reports a close.
        Invoke("UnlockButtons", kBlockButtonsSeconds);
        client.ShowInterstitial(adLocation);
        SendImpressionEvent(false, adLocation);
    } else {
        PlayMapMusic();
        Invoke("UnlockButtons", kBlockButtonsSeconds);
    }
}

void AdvertisementManager::ToggleInterstitialADs() {
    showInterstitialADs = !showInterstitialADs;
}

void AdvertisementManager::UnlockButtons() {
    blockButtons = false;
}

// ---- rewarded videos

void AdvertisementManager::SubscribeRewardedHandlers(Services::IAdMediationClient& client) {
    client.onRewardedVideoClosed.Subscribe(*this, [this] { OnRewardedVideoClosed(); });
    client.onRewardedVideoRewarded.Subscribe(
        *this, [this](const Services::AdReward& reward) { OnRewardedVideoRewarded(reward); });
    client.onRewardedVideoAvailabilityChanged.Subscribe(*this, [this](bool available) {
        if (available)
            onRewardedVideoAdRewardedEventIsAvailable.Raise();
        else
            onRewardedVideoAdRewardedEventIsNotAvailable.Raise();
    });
}

bool AdvertisementManager::IsRewardedVideoAvailable() const {
    return Client().IsRewardedVideoAvailable();
}

std::string AdvertisementManager::PlacementFor(const std::string& controllerTypeName) const {
    auto row = viewControllersAdvertisementNames.find(controllerTypeName);
    if (row == viewControllersAdvertisementNames.end() || row->second.empty()) return kDefaultPlacement;
    return row->second;
}

void AdvertisementManager::ShowRewardedAD(RewardCallback callback, const engine::TypeInfo& adLocationType) {
    ShowRewardedVideo(std::move(callback), PlacementFor(adLocationType.Name()));
}

void AdvertisementManager::ShowRewardedAD(RewardCallback callback, const std::string& adLocation) {
    ShowRewardedVideo(std::move(callback), adLocation);
}

void AdvertisementManager::ShowRewardedVideo(RewardCallback callback, const std::string& placement) {
    rewardCallback = std::move(callback);
    Services::IAdMediationClient& client = Client();
    if (!client.IsRewardedVideoAvailable()) return;
    // The flag is set only when something was really muted. A false answer leaves it alone, so a
    // restore still owed from an earlier video is kept.
    if (const auto& mute = AdHooks::SoundHooks().muteMusicForVideo; mute && mute()) musicMutedForAd_ = true;
    // A new video starts afresh: whatever the last one still owed went with its callback.
    StopAwaitingLateReward();
    shouldReceiveReward = false;
    // Set before the video is shown, because a reward that arrives while this is false is turned
    // down.
    awaitingResult_ = true;
    client.ShowRewardedVideo();
    SendImpressionEvent(true, placement);
}

// If the reward came first, the result has been given and no wait starts. If the close comes
// first, the wait begins, 1.5 s by default; the handle test keeps a repeated close event from
// starting a second one.
void AdvertisementManager::OnRewardedVideoClosed() {
    engine::Log::Error("On rewarded ad Closed: {}", shouldReceiveReward ? "True" : "False");
    RestoreMusicAfterAd();
    // Some networks report the reward just after the close: give it a moment before saying no.
    if (awaitingResult_ && !lateRewardWait_)
        lateRewardWait_ = StartRoutine(AwaitLateReward(rewardGraceSeconds));
    shouldReceiveReward = false;
}

engine::Routine AdvertisementManager::AwaitLateReward(float seconds) {
    co_await engine::RealSeconds(seconds);
    // Cleared before reporting, since the callback may request another video, and
    // StopAwaitingLateReward would then try to stop this very routine.
    lateRewardWait_ = {};
    if (awaitingResult_) ReportRewardResult(false);
}

void AdvertisementManager::StopAwaitingLateReward() {
    if (lateRewardWait_) StopRoutine(lateRewardWait_);
    lateRewardWait_ = {};
}

// Settles the result as rewarded, before or during the wait after a close. Once the wait has run
// out and answered false, a late reward changes nothing, so the caller never hears two answers.
void AdvertisementManager::OnRewardedVideoRewarded(const Services::AdReward& reward) {
    engine::Log::Error("On rewarded ad Completed");
    if (!awaitingResult_) {
        engine::Log::Warning("A rewarded video's reward came after its result was given; it is not granted");
        return;
    }
    shouldReceiveReward = true;
    StopAwaitingLateReward();
    ReportRewardResult(true);
    RestoreMusicAfterAd();
    SendRewardClaimedEvent(reward);
}

// Both the flag and the stored callback are reset before the call. A callback that starts another
// video therefore keeps the new video's state and callback. The explicit nullptr is needed because
// a moved-from std::function is not guaranteed to be empty.
void AdvertisementManager::ReportRewardResult(bool rewarded) {
    awaitingResult_ = false;
    RewardCallback callback = std::move(rewardCallback);
    rewardCallback = nullptr;
    if (callback) callback(rewarded);
}

// Called on both the close and the reward; whichever comes first restores the music, and the other
// finds the flag already cleared.
void AdvertisementManager::RestoreMusicAfterAd() {
    if (!musicMutedForAd_) return;
    musicMutedForAd_ = false;
    if (const auto& restore = AdHooks::SoundHooks().restoreMusicAfterVideo) restore();
}

// ---- analytics

void AdvertisementManager::SendImpressionEvent(bool rewarded, const std::string& placement) {
    // The same event goes to three receivers: attribution takes the dictionary as built, while
    // remote config and usage analytics take the converted form. A rewarded video at
    // "PowerUp~Hurry" is sent with the type "incentivizedInterstitial" and that text as its
    // location.
    static const std::string kEvent = "vm_ads_impression";
    const Services::AnalyticsDictionary parameters = {
        {"vimpression_id", Client().AdvertisingId()},
        {"vadtype", std::string(rewarded ? "incentivizedInterstitial" : "interstitial")},
        {"vadnetwork", adNetworkName},
        {"vadlocation", placement},
    };
    if (AttributionManager* attribution = AttributionManager::GetInstance())
        attribution->SendEvent(parameters, kEvent);
    const Services::SinkParameters carried = Services::ToSinkParameters(parameters);
    if (RemoteConfigManager* remote = RemoteConfigManager::GetInstance()) remote->SendEvent(kEvent, carried);
    Services::ServiceClients::Current().UsageAnalytics().CustomEvent(kEvent, carried);
}

// The reward's name serves as the parameter key and its amount as the value: a reward named
// "coins" of 5 sends coins = 5.
void AdvertisementManager::SendRewardClaimedEvent(const Services::AdReward& reward) {
    AttributionManager* attribution = AttributionManager::GetInstance();
    if (!attribution) return;
    attribution->SendEvent(
        Services::AnalyticsDictionary{
            {"placemente_name", reward.placementName},
            {reward.rewardName, static_cast<std::int32_t>(reward.rewardAmount)},
        },
        "daily_bonus_claimed");
}

}  // namespace Brisolo::Managers
