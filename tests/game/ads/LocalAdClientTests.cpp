#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/localization/LocalizationManager.h"
#include "game/services/clients/local/LocalAdClient.h"
#include "game/services/clients/local/LocalAdVideoOverlay.h"
#include "tests/game/ads/AdTestWorld.h"

namespace Brisolo::ads_test {
namespace {

using Services::LocalAdClient;
using Services::LocalAdOutcome;
using Services::LocalAdScript;

class LocalAdClientTest : public AdWorld {
protected:
    // A fresh client in use, initialised, with its events written down as "name@seconds".
    LocalAdClient& Start(std::shared_ptr<LocalAdScript> script, std::string appKey = "test-key") {
        client = std::make_shared<LocalAdClient>(Engine());
        client->SetScript(std::move(script));
        // Replaces the hand-driven client that the base fixture installed, so a manager placed
        // after Start works with this one.
        Services::ServiceClients::Of(Engine()).SetAdClient(client);
        heard.clear();
        startedAt = Now();
        Listen();
        // Comes last because Init sets the loading going: the start time and the subscriptions
        // must be in place to record what follows.
        client->Init(appKey);
        return *client;
    }

    double Now() { return Engine().GetTime().RealTimeSinceStart(); }
    // Times are kept in whole tenths of a second, so a close 1.52 seconds after Start is written
    // "closed@15". A frame is only a sixth of a tenth, so a small delay usually vanishes in the
    // rounding.
    void Hear(const std::string& what) {
        heard.push_back(what + "@" + std::to_string(static_cast<int>(std::lround((Now() - startedAt) * 10))));
    }
    void Listen() {
        subscriptions.clear();
        subscriptions.push_back(client->onInterstitialReady.Subscribe([this] { Hear("ready"); }));
        subscriptions.push_back(
            client->onInterstitialLoadFailed.Subscribe([this](const std::string&) { Hear("loadFailed"); }));
        subscriptions.push_back(
            client->onInterstitialShowFailed.Subscribe([this](const std::string&) { Hear("showFailed"); }));
        subscriptions.push_back(
            client->onInterstitialClosed.Subscribe([this] { Hear("interstitialClosed"); }));
        subscriptions.push_back(client->onRewardedVideoClosed.Subscribe([this] { Hear("closed"); }));
        subscriptions.push_back(client->onRewardedVideoRewarded.Subscribe(
            [this](const Services::AdReward&) { Hear("rewarded"); }));
        subscriptions.push_back(client->onRewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { Hear(available ? "available" : "unavailable"); }));
        subscriptions.push_back(
            client->ImpressionSuccess().Subscribe([this](const Services::AdImpressionData& impression) {
                Hear("impression:" + impression.adUnit);
            }));
    }
    // Runs until the client has a video to show.
    void AwaitVideo() {
        ASSERT_TRUE(harness.RunUntil([&] { return client->IsRewardedVideoAvailable(); }, 20));
    }
    // Times in tenths of a second since Start.
    static std::string At(const std::string& what, double seconds) {
        // Must round exactly as Hear does, since the two strings are compared for equality.
        return what + "@" + std::to_string(static_cast<int>(std::lround(seconds * 10)));
    }

    std::shared_ptr<LocalAdClient> client;
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subscriptions;
    double startedAt = 0;
};

TEST_F(LocalAdClientTest, ScriptedRewardedVideosPlayOutTheirOutcome) {
    const LocalAdClient::Options o;
    const double load = o.loadDelaySeconds, video = o.videoSeconds, early = o.closedEarlySeconds;
    struct Case {
        const char* label;
        LocalAdOutcome outcome;
        std::vector<std::string> afterShow;  // relative to the show at `load`
    };
    // With a load of 2 seconds and a video of 10, for example, the show comes at 2, the close at
    // 12 and the next video at 14. The next load counts from the close even when the reward is
    // late, and the order listed for that case needs the late reward to come before the load ends.
    // A video that never answers brings no further load either.
    const Case cases[] = {
        {"rewarded",
         LocalAdOutcome::Rewarded,
         {At("rewarded", load + video), At("closed", load + video), At("available", 2 * load + video)}},
        {"closed early",
         LocalAdOutcome::ClosedEarly,
         {At("closed", load + early), At("available", 2 * load + early)}},
        {"closed, then rewarded",
         LocalAdOutcome::ClosedThenRewarded,
         {At("closed", load + video), At("rewarded", load + video + o.lateRewardSeconds),
          At("available", 2 * load + video)}},
        {"never answers", LocalAdOutcome::NeverAnswers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto script = std::make_shared<LocalAdScript>();
        // One entry serves one video. Once the script is used up a load simply succeeds, which
        // gives the second "available" in the cases that close.
        script->rewardedVideos = {c.outcome};
        Start(script);
        AwaitVideo();
        client->ShowRewardedVideo();
        harness.RunFor(2 * load + video + 5);
        // The show itself makes the video unavailable and reports the impression, so these share
        // the time of the first "available".
        std::vector<std::string> expected = {At("available", load), At("unavailable", load),
                                             At("impression:rewarded_video", load)};
        expected.insert(expected.end(), c.afterShow.begin(), c.afterShow.end());
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(LocalAdClientTest, AScriptedLoadFailureKeepsTheVideoAwayUntilTheRetryLoads) {
    const LocalAdClient::Options o;
    auto script = std::make_shared<LocalAdScript>();
    // The first try fails after the load delay, the second one retry interval later, and the third
    // finds the script empty and succeeds. That puts "available" at the load delay plus two
    // intervals, and the failures before it raise no event heard here.
    script->rewardedVideos = {LocalAdOutcome::LoadFailure, LocalAdOutcome::LoadFailure};
    Start(script);
    harness.RunFor(o.loadDelaySeconds + 2 * o.rewardedRetrySeconds + 0.5);
    EXPECT_EQ(heard,
              std::vector<std::string>{At("available", o.loadDelaySeconds + 2 * o.rewardedRetrySeconds)});
    // The test and the client share the script, so the entries the client has used are gone from
    // it here too.
    EXPECT_TRUE(script->rewardedVideos.empty());
}

TEST_F(LocalAdClientTest, ScriptedInterstitialsLoadFailOrGoSilentInTurn) {
    const LocalAdClient::Options o;
    auto script = std::make_shared<LocalAdScript>();
    // Each entry decides one load: the first fails, the second never reports, and the third
    // becomes ready. The show that follows ends with an impression and a close, without a reward
    // event.
    script->interstitials = {LocalAdOutcome::LoadFailure, LocalAdOutcome::NeverAnswers,
                             LocalAdOutcome::Rewarded};
    Start(script);
    client->ShowInterstitial("SuccessScreen");
    EXPECT_TRUE(heard.empty());  // answered on a later frame
    harness.Step();
    // If the ignored second call took an entry, the script would run out before the third turn. A
    // load that stays silent does not block the load of the next turn.
    for (int load = 0; load < 3; ++load) {
        client->LoadInterstitial();
        client->LoadInterstitial();  // one at a time: this one is ignored
        harness.RunFor(o.loadDelaySeconds + 0.1);
    }
    ASSERT_TRUE(client->IsInterstitialReady());
    client->ShowInterstitial("SuccessScreen");
    harness.RunFor(o.videoSeconds + 0.1);
    // The rewarded video loads alongside on its own timer, and its event would otherwise stand
    // among the interstitial's.
    std::erase_if(heard, [](const std::string& what) { return what.starts_with("available@"); });
    // One turn of the loop. The third load starts after one frame and two turns, so "ready" is due
    // one load delay after that; the silent second turn leaves no entry in the list.
    const double step = o.loadDelaySeconds + 0.1;
    const std::vector<std::string> expected = {
        At("showFailed", 1.0 / 60),
        At("loadFailed", 1.0 / 60 + o.loadDelaySeconds),
        At("ready", 1.0 / 60 + 2 * step + o.loadDelaySeconds),
        At("impression:interstitial", 1.0 / 60 + 3 * step),
        At("interstitialClosed", 1.0 / 60 + 3 * step + o.videoSeconds),
    };
    EXPECT_EQ(heard, expected);
}

TEST_F(LocalAdClientTest, WithoutAnApplicationKeyNothingLoads) {
    Start(std::make_shared<LocalAdScript>(), "");
    EXPECT_EQ(lines.Count(engine::LogLevel::Error, "no application key"), 1);
    EXPECT_FALSE(client->IsInitialised());
    client->LoadInterstitial();
    harness.RunFor(10);
    // A load asked for without a key is still answered, with a failure after the usual delay. It
    // comes once in ten seconds, so the client does not try again by itself; repeating the request
    // is left to the manager.
    EXPECT_EQ(heard, std::vector<std::string>{At("loadFailed", client->GetOptions().loadDelaySeconds)});
    EXPECT_FALSE(client->IsRewardedVideoAvailable());
}

TEST_F(LocalAdClientTest, ThePausedApplicationHoldsTheClientsTimers) {
    Start(std::make_shared<LocalAdScript>());
    client->OnApplicationPause(true);
    // Only the client is told of the pause and the engine runs on, so these ten seconds would be
    // enough for a load if its timers were not held.
    harness.RunFor(10);
    EXPECT_FALSE(client->IsRewardedVideoAvailable());
    client->OnApplicationPause(false);
    harness.RunFor(client->GetOptions().loadDelaySeconds + 0.1);
    EXPECT_TRUE(client->IsRewardedVideoAvailable());
}

TEST_F(LocalAdClientTest, TheAdvertisingIdIsZeroUntilThePlayerConsents) {
    const std::string zero = "00000000-0000-0000-0000-000000000000";
    for (bool consent : {false, true}) {
        SCOPED_TRACE(consent);
        // A new client for each answer, because the check before Init needs one that has not been
        // initialised.
        client = std::make_shared<LocalAdClient>(Engine());
        client->SetConsent(consent);
        // Consent alone is not enough: the identifier appears only when the player has consented
        // and Init has run.
        EXPECT_EQ(client->AdvertisingId(), zero);  // not before Init either
        client->Init("test-key");
        const std::string id = client->AdvertisingId();
        EXPECT_EQ(id.size(), zero.size());
        EXPECT_EQ(id == zero, !consent);
    }
}

TEST_F(LocalAdClientTest, WithoutAScriptTheStandInVideoIsOnScreenAndThePlayerEndsIt) {
    const LocalAdClient::Options o;
    // The stand-in's texts come from the text tables.
    Engine().CreateObject("LocalizationManager").AddComponent<LocalizationSystem::LocalizationManager>();
    // The tables load over several frames. The exact texts checked below need them, so the video
    // is not started before a language is listed.
    ASSERT_TRUE(harness.RunUntil([] {
        auto* languages = LocalizationSystem::LocalizationManager::GetInstance();
        return languages && !languages->LocalizationList().empty();
    }));
    Start(nullptr);
    AwaitVideo();

    // Closed before its end: no reward.
    client->ShowRewardedVideo();
    Services::LocalAdVideoOverlay* overlay = client->Overlay();
    ASSERT_NE(overlay, nullptr);
    harness.Step();
    EXPECT_EQ(overlay->countdownText->text(),
              "Ends in " + std::to_string(static_cast<int>(o.videoSeconds)) + " s");
    harness.RunFor(1);
    // The click comes one second in, before the video has run out, so it ends the video early.
    overlay->closeButton->Click();
    harness.Step();
    EXPECT_EQ(client->Overlay(), nullptr);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "rewarded"), 0);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.back().starts_with("closed@"));

    // Watched to its end: the reward comes with the end, the close when the player closes it.
    AwaitVideo();
    // Drops the events of the first video so that the last entry read below belongs to the second.
    heard.clear();
    client->ShowRewardedVideo();
    // Each show has an overlay of its own. The pointer from the first video is stale once Overlay
    // has returned null, so it is fetched again.
    overlay = client->Overlay();
    ASSERT_NE(overlay, nullptr);
    // Nobody clicks during this run, so the reward comes from the video reaching its end. The
    // overlay stays open afterwards, which is why its texts can still be read.
    harness.RunFor(o.videoSeconds + 0.1);
    ASSERT_FALSE(heard.empty());
    EXPECT_TRUE(heard.back().starts_with("rewarded@"));
    EXPECT_TRUE(overlay->PlayedToEnd());
    EXPECT_EQ(overlay->headlineText->text(), "<b>Rewarded video</b>");
    EXPECT_EQ(overlay->countdownText->text(), "Reward earned! Close the video to collect it.");
    // No frame is stepped before the next check, so the click itself raises the close.
    overlay->closeButton->Click();
    EXPECT_TRUE(heard.back().starts_with("closed@"));
}

TEST_F(LocalAdClientTest, ALateRewardFromTheLocalClientStillAnswersTheManagerOnceWithTrue) {
    auto script = std::make_shared<LocalAdScript>();
    // The first video closes before its reward, which the manager must still accept within its
    // grace. The second closes early without one and must answer false.
    script->rewardedVideos = {LocalAdOutcome::ClosedThenRewarded, LocalAdOutcome::ClosedEarly};
    Start(script);
    Managers::AdvertisementManager& manager = PlaceAds();
    std::vector<bool> answers;
    for (int video = 0; video < 2; ++video) {
        AwaitVideo();
        manager.ShowRewardedAD([&](bool rewarded) { answers.push_back(rewarded); }, "x");
        // Covers the video, the manager's whole grace and one second more, so each request has its
        // answer before the next begins and a double answer would lengthen the list.
        harness.RunFor(client->GetOptions().videoSeconds + manager.rewardGraceSeconds + 1);
    }
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Brisolo::ads_test
