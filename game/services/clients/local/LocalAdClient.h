#pragma once
// The ad-mediation client of local runs. Ads "load" a short while after they are asked for. With a
// script (headless runs, tests) an ad's outcome is played out on timers; without one (a window run)
// an ad shows the stand-in video overlay and its outcome is what the player does with it. Rewarded
// videos are kept loaded: one becomes available after the load delay and again after each show.
// Timers run on real time, frozen while the application is paused.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "game/services/clients/IAdMediationClient.h"
#include "game/services/clients/local/LocalAdScript.h"
#include "game/services/clients/local/LocalTimers.h"

namespace Brisolo::Services {

class LocalAdVideoOverlay;

class LocalAdClient final : public IAdMediationClient, private engine::FrameSystem {
public:
    struct Options {
        double loadDelaySeconds = 1.5;
        double videoSeconds = 5;          // a video played to its end
        double closedEarlySeconds = 1;    // a scripted close before the end
        double lateRewardSeconds = 0.4;   // a reward the network reports after the close
        double rewardedRetrySeconds = 5;  // after a rewarded video failed to load
        std::string networkName = "BrisoloLocalNetwork";
        AdReward reward{"DefaultRewardedVideo", "Reward", 1};
        std::string overlayLayout = "ui/LocalAdVideo";
    };

    explicit LocalAdClient(engine::Engine& engine);
    LocalAdClient(engine::Engine& engine, Options options);
    ~LocalAdClient() override;
    LocalAdClient(const LocalAdClient&) = delete;
    LocalAdClient& operator=(const LocalAdClient&) = delete;

    // Scripted outcomes from now on (null: the overlay again).
    void SetScript(std::shared_ptr<LocalAdScript> script) { script_ = std::move(script); }
    LocalAdScript* Script() const { return script_.get(); }
    const Options& GetOptions() const { return options_; }
    bool IsInitialised() const { return initialised_; }
    // The overlay of the ad on screen, while there is one.
    LocalAdVideoOverlay* Overlay() const { return overlay_.Get(); }

    void SetConsent(bool accepted) override;
    void ShouldTrackNetworkState(bool track) override;
    void Init(const std::string& appKey) override;
    void OnApplicationPause(bool paused) override;
    std::string AdvertisingId() const override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placement) override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

private:
    enum class InterstitialState { None, Loading, Ready, Showing };

    void OnFrameBegin() override;
    void After(double seconds, std::function<void()> action);

    void FinishInterstitialLoad();
    void EndInterstitial();
    void LoadRewardedVideo();
    void PlayRewardedScript(LocalAdOutcome outcome);
    void EndRewardedVideo(bool rewarded);
    void ReportReward();
    // The overlay, or null (logged) when its layout cannot be built.
    LocalAdVideoOverlay* OpenOverlay(const std::string& headlineKey, const std::string& endedKey,
                                     std::function<void()> onEnded, std::function<void(bool)> onClosed);
    void ReportImpression(const std::string& adUnit, const std::string& placement);

    engine::Engine& engine_;
    Options options_;
    std::shared_ptr<LocalAdScript> script_;
    // Callbacks held by the overlay reach the client only while it lives.
    std::shared_ptr<LocalAdClient*> self_;
    engine::Ref<LocalAdVideoOverlay> overlay_;

    bool consent_ = false;
    bool initialised_ = false;
    bool paused_ = false;
    std::string advertisingId_;

    InterstitialState interstitial_ = InterstitialState::None;
    LocalAdOutcome interstitialOutcome_ = LocalAdOutcome::Rewarded;
    bool rewardedAvailable_ = false;
    bool rewardedShowing_ = false;
    std::uint64_t impressions_ = 0;

    LocalTimers timers_{"the local ad client"};
};

}  // namespace Brisolo::Services
