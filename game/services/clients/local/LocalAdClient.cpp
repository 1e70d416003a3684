/*
 * Plays an ad network's part by moving interstitials and rewarded videos through load, show and
 * close, and raising the matching events. Waiting goes through After, whose timers OnFrameBegin
 * advances, while an ad without a script hands its ending to the overlay's callbacks. Init has to
 * succeed before an interstitial can load, and it also starts the rewarded cycle, which
 * EndRewardedVideo keeps going by asking for the next load. An interstitial's scripted outcome is
 * taken when it loads, a rewarded video's when it is shown.
 */
#include "game/services/clients/local/LocalAdClient.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/services/clients/local/LocalAdVideoOverlay.h"
#include "game/services/clients/local/LocalDialog.h"

namespace Brisolo::Services {
namespace {

// What the platform reports while the player has not allowed ad tracking.
constexpr const char* kZeroAdvertisingId = "00000000-0000-0000-0000-000000000000";

// Builds 32 hex digits with dashes before digits 8, 12, 16 and 20, giving groups of 8-4-4-4-12.
// Without a random service the digits follow a fixed pattern starting "07e5c3a1", so the id is the
// same on each run. The index must stay within 0 to 15.
std::string MakeAdvertisingId(engine::Random* random) {
    std::string id;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
        const int digit = random ? random->Range(0, 16) : (i * 7) % 16;
        id += "0123456789abcdef"[digit];
    }
    return id;
}

}  // namespace

LocalAdClient::LocalAdClient(engine::Engine& engine) : LocalAdClient(engine, Options{}) {}

// self_ is the only lasting owner of the pointer to this client. Overlay callbacks keep weak
// references to it, which expire once the client lets go.
LocalAdClient::LocalAdClient(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)), self_(std::make_shared<LocalAdClient*>(this)) {
    engine_.AddFrameSystem(*this);
}

LocalAdClient::~LocalAdClient() {
    // Has to come before the overlay is destroyed: the overlay reports a close when it goes, and
    // that report must find the weak reference expired rather than call into a client being torn
    // down.
    self_.reset();
    engine_.RemoveFrameSystem(*this);
    if (overlay_) engine_.Destroy(&overlay_->gameObject());
}

// ---- start-up

void LocalAdClient::SetConsent(bool accepted) {
    consent_ = accepted;
}

void LocalAdClient::ShouldTrackNetworkState(bool track) {
    engine::Log::Debug("Local ads: network state tracking {}", track ? "on" : "off");
}

// A repeated call changes nothing, so the advertising id stays the same for the client's life. An
// empty key leaves the client uninitialised, and a later call with a real key still works.
void LocalAdClient::Init(const std::string& appKey) {
    if (initialised_) return;
    if (appKey.empty()) {
        engine::Log::Error("Local ads: no application key is configured; no ad will load");
        return;
    }
    initialised_ = true;
    advertisingId_ = MakeAdvertisingId(engine_.Service<engine::Random>());
    engine::Log::Info("Local ads: initialised with the application key \"{}\"", appKey);
    After(options_.loadDelaySeconds, [this] { LoadRewardedVideo(); });
}

void LocalAdClient::OnApplicationPause(bool paused) {
    paused_ = paused;
}

// Needs both consent and a finished Init. Withdrawing consent hides the id without discarding it,
// so allowing it again brings back the same one.
std::string LocalAdClient::AdvertisingId() const {
    return consent_ && initialised_ ? advertisingId_ : kZeroAdvertisingId;
}

// ---- interstitials

void LocalAdClient::LoadInterstitial() {
    if (interstitial_ != InterstitialState::None) return;  // one at a time, as the networks do
    interstitial_ = InterstitialState::Loading;
    After(options_.loadDelaySeconds, [this] { FinishInterstitialLoad(); });
}

void LocalAdClient::FinishInterstitialLoad() {
    // Checked before the script is asked, so a load that fails here uses up no scripted outcome.
    if (!initialised_) {
        interstitial_ = InterstitialState::None;
        onInterstitialLoadFailed.Raise("the client is not initialised");
        return;
    }
    // The outcome is kept for ShowInterstitial, which uses it to choose between an early and a
    // full-length close.
    interstitialOutcome_ = script_ ? script_->TakeInterstitial() : LocalAdOutcome::Rewarded;
    switch (interstitialOutcome_) {
        case LocalAdOutcome::LoadFailure:
            interstitial_ = InterstitialState::None;
            onInterstitialLoadFailed.Raise("no fill");
            return;
        case LocalAdOutcome::NeverAnswers:
            // No event is raised, but going back to None lets a later LoadInterstitial start
            // afresh.
            interstitial_ = InterstitialState::None;  // the request is lost
            return;
        default:
            interstitial_ = InterstitialState::Ready;
            onInterstitialReady.Raise();
    }
}

bool LocalAdClient::IsInterstitialReady() const {
    return interstitial_ == InterstitialState::Ready;
}

void LocalAdClient::ShowInterstitial(const std::string& placement) {
    if (interstitial_ != InterstitialState::Ready) {
        After(0, [this] { onInterstitialShowFailed.Raise("no interstitial is ready"); });
        return;
    }
    interstitial_ = InterstitialState::Showing;
    ReportImpression("interstitial", placement);
    if (!script_) {
        std::weak_ptr<LocalAdClient*> self = self_;
        auto onClosed = [self](bool) {
            if (auto client = self.lock()) (*client)->EndInterstitial();
        };
        // When the overlay cannot be built, the code below closes the ad on a timer instead, so
        // the caller still gets its closed event.
        if (OpenOverlay("AdHeadlineLocaleKey", "AdThanksLocaleKey", {}, onClosed)) return;
    }
    const bool early = interstitialOutcome_ == LocalAdOutcome::ClosedEarly;
    After(early ? options_.closedEarlySeconds : options_.videoSeconds, [this] { EndInterstitial(); });
}

void LocalAdClient::EndInterstitial() {
    // A close that arrives when no interstitial is showing is ignored, so one show raises one
    // closed event.
    if (interstitial_ != InterstitialState::Showing) return;
    interstitial_ = InterstitialState::None;
    onInterstitialClosed.Raise();
}

// ---- rewarded videos

void LocalAdClient::LoadRewardedVideo() {
    // Loads can be asked for by Init, a retry or the end of a show; this drops a request while a
    // video is already available or on screen.
    if (rewardedAvailable_ || rewardedShowing_) return;
    // Only a load failure is used up here; other outcomes stay queued for the show. With
    // LoadFailure then Rewarded queued, the first load takes the failure, the retry 5 seconds
    // later sees Rewarded and makes the video available, and ShowRewardedVideo takes it.
    if (script_ && script_->PeekRewarded() == LocalAdOutcome::LoadFailure) {
        script_->TakeRewarded();
        After(options_.rewardedRetrySeconds, [this] { LoadRewardedVideo(); });
        return;
    }
    rewardedAvailable_ = true;
    onRewardedVideoAvailabilityChanged.Raise(true);
}

bool LocalAdClient::IsRewardedVideoAvailable() const {
    return rewardedAvailable_;
}

void LocalAdClient::ShowRewardedVideo() {
    if (!rewardedAvailable_) {
        engine::Log::Warning("Local ads: a rewarded video was asked for while none is available");
        return;
    }
    // Both flags change before the event is raised, so a listener that asks
    // IsRewardedVideoAvailable already gets false.
    rewardedAvailable_ = false;
    rewardedShowing_ = true;
    onRewardedVideoAvailabilityChanged.Raise(false);
    ReportImpression("rewarded_video", options_.reward.placementName);
    if (script_) {
        PlayRewardedScript(script_->TakeRewarded());
        return;
    }
    std::weak_ptr<LocalAdClient*> self = self_;
    // The reward is given when the countdown ends, not at the close. The close callback therefore
    // passes false, or a video watched to its end would be rewarded twice.
    auto onEnded = [self] {
        if (auto client = self.lock()) (*client)->ReportReward();
    };
    auto onClosed = [self](bool) {
        if (auto client = self.lock()) (*client)->EndRewardedVideo(false);
    };
    if (!OpenOverlay("AdRewardedHeadlineLocaleKey", "AdRewardEarnedLocaleKey", onEnded, onClosed))
        PlayRewardedScript(LocalAdOutcome::ClosedEarly);
}

// With the default options, ClosedThenRewarded closes at 5 seconds, rewards at 5.4 and asks for
// the next video at 6.5. NeverAnswers leaves rewardedShowing_ set, so no further rewarded video
// loads on this client.
void LocalAdClient::PlayRewardedScript(LocalAdOutcome outcome) {
    switch (outcome) {
        case LocalAdOutcome::Rewarded:
            After(options_.videoSeconds, [this] {
                ReportReward();
                EndRewardedVideo(false);
            });
            return;
        case LocalAdOutcome::ClosedThenRewarded:
            After(options_.videoSeconds, [this] { EndRewardedVideo(true); });
            return;
        case LocalAdOutcome::NeverAnswers:
            return;  // the video stays "on screen" for good
        case LocalAdOutcome::ClosedEarly:
        case LocalAdOutcome::LoadFailure:  // the script changed under a loaded video: it just closes
            After(options_.closedEarlySeconds, [this] { EndRewardedVideo(false); });
            return;
    }
}

void LocalAdClient::ReportReward() {
    onRewardedVideoRewarded.Raise(options_.reward);
}

void LocalAdClient::EndRewardedVideo(bool rewardFollows) {
    if (!rewardedShowing_) return;
    // Cleared before the next load is scheduled, since LoadRewardedVideo refuses to run while a
    // video is showing.
    rewardedShowing_ = false;
    onRewardedVideoClosed.Raise();
    if (rewardFollows) After(options_.lateRewardSeconds, [this] { ReportReward(); });
    After(options_.loadDelaySeconds, [this] { LoadRewardedVideo(); });
}

// ---- shared

LocalAdVideoOverlay* LocalAdClient::OpenOverlay(const std::string& headlineKey, const std::string& endedKey,
                                                std::function<void()> onEnded,
                                                std::function<void(bool)> onClosed) {
    // On failure the callbacks are dropped unused, so the caller has to end the ad some other way.
    auto* overlay = OpenLocalDialog<LocalAdVideoOverlay>(engine_, options_.overlayLayout, "Local ads");
    if (!overlay) return nullptr;
    overlay->Play({headlineKey, endedKey, options_.videoSeconds, std::move(onEnded), std::move(onClosed)});
    overlay_.Reset(overlay);
    return overlay;
}

void LocalAdClient::ReportImpression(const std::string& adUnit, const std::string& placement) {
    char auction[32];
    // The counter is shared by both ad kinds and rises first, so the first id is "local-000001".
    // Six digits is a minimum width; even the largest 64-bit count fits the buffer.
    std::snprintf(auction, sizeof auction, "local-%06llu", static_cast<unsigned long long>(++impressions_));
    AdImpressionData impression;
    impression.auctionId = auction;
    impression.adUnit = adUnit;
    impression.adNetwork = options_.networkName;
    impression.instanceId = "0";
    impression.instanceName = "Local stand-in";
    impression.placement = placement;
    onImpressionSuccess.Raise(impression);
}

// Actions may capture this directly because the timers belong to the client and are advanced only
// from its own OnFrameBegin.
void LocalAdClient::After(double seconds, std::function<void()> action) {
    timers_.After(seconds, std::move(action));
}

void LocalAdClient::OnFrameBegin() {
    if (!paused_) timers_.Advance(engine_.GetTime().UnscaledDeltaTime());
}

}  // namespace Brisolo::Services
