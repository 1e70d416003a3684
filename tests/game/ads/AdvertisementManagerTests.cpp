/*
 * These tests drive the advertisement manager through a client that reports nothing by itself: a
 * test sets the client's flags, calls the manager, raises the client's events, then reads the
 * recorded calls, the analytics sinks, the log lines and the music. A load or a show therefore
 * stays open until the test ends it, and delays are measured on the engine's clock. The player,
 * audio and attribution managers a test needs are placed before the advertisement manager, whose
 * first calls to the client come as it wakes. Tables of cases mostly share one world, so results
 * are often compared as differences from counts taken just before the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/StoredSettings.h"
#include "game/services/ads/AdMediationSettings.h"
#include "game/services/privacy/PrivacySettingsHelper.h"
#include "game/services/remote/RemoteConfigManager.h"
#include "game/hub/rewards/VideoOfferViewController.h"
#include "tests/game/ads/AdTestWorld.h"

namespace Brisolo::ads_test {

// A screen controller that has no row in the placement table.
class AdsTestUnlistedScreen : public engine::Component {
    ENGINE_COMPONENT(AdsTestUnlistedScreen, engine::Component)
};
ENGINE_REGISTER_COMPONENT(AdsTestUnlistedScreen) {}

namespace {

using Managers::AdvertisementManager;
using Services::SinkParameters;
using Services::SinkValue;

// A missing key gives back a marker with the key's name, so the caller's comparison fails and
// prints which parameter was absent. A value that holds something other than a string makes
// std::get throw.
std::string Text(const SinkParameters& parameters, const std::string& key) {
    for (const auto& [name, value] : parameters) {
        if (name == key) return std::get<std::string>(value);
    }
    return "<missing " + key + ">";
}

class AdvertisementManagerTest : public AdWorld {
protected:
    double Now() { return Engine().GetTime().RealTimeSinceStart(); }

    // Reads the shipped configuration so that the expected key and network name follow it when it
    // is edited. A record that cannot be read is reported as a failure and default settings are
    // returned.
    Managers::AdMediationSettings AuthoredSettings() {
        std::string error;
        auto json =
            Engine().Service<engine::DocumentSource>()->LoadDocument("config/AdMediationSettings", error);
        EXPECT_TRUE(json) << error;
        auto record = engine::ReadRecord<Managers::AdMediationSettings>(*json);
        EXPECT_TRUE(record);
        return record ? record.Value() : Managers::AdMediationSettings{};
    }
};

TEST_F(AdvertisementManagerTest, WakingStartsTheClientWithTheStoredConsentAndTheAuthoredKey) {
    const Managers::AdMediationSettings settings = AuthoredSettings();
    // With a blank key the expected "init:" entry would also match a manager that passed no key at
    // all.
    ASSERT_FALSE(settings.appKey.empty());
    struct Case {
        const char* label;
        std::optional<bool> accepted;
        const char* consentCall;
    };
    const Case cases[] = {{"accepted", true, "consent:1"},
                          {"refused", false, "consent:0"},
                          {"nothing stored reads as a new answer", {}, "consent:1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* stored = Engine().Service<engine::StoredSettings>();
        // The cases share one store. Without this the third case would still read the refusal of
        // the second and report "consent:0".
        stored->DeleteKey(PrivacySettingsHelper::PRIVACY_PREFS);
        if (c.accepted) {
            Managers::PrivacySettings answer;
            answer.hasAnswered = true;
            answer.acceptedPrivacy = *c.accepted;
            PrivacySettingsHelper::SetDevicePrivacySettings(answer);
        }
        // The client outlives each manager, so its list is emptied before the next one wakes and
        // can then be compared whole. The comparison fixes the order too: consent and tracking are
        // set before Init, and the first load follows it.
        ads->calls.clear();
        AdvertisementManager& manager = PlaceAds();
        EXPECT_EQ(ads->calls,
                  (std::vector<std::string>{c.consentCall, "track:1", "init:" + settings.appKey, "load"}));
        EXPECT_EQ(manager.adNetworkName, settings.adNetworkName);

        Engine().SetApplicationPaused(true);
        Engine().SetApplicationPaused(false);
        EXPECT_EQ(ads->Count("pause:1"), 1);
        EXPECT_EQ(ads->Count("pause:0"), 1);
        // Destroyed at once so that the next case wakes a fresh manager and the pause counts come
        // from one manager alone.
        Engine().DestroyImmediate(&manager.gameObject());
    }
}

TEST_F(AdvertisementManagerTest, TheInterstitialIsShownOnlyToAnAllowedPlayerAndRefusalsStartTheMapMusic) {
    Managers::PlayerData& profile = PlaceProfile(20);
    PlaceAudio();
    PlaceAttribution();
    AdvertisementManager& manager = PlaceAds();
    struct Case {
        const char* label;
        int stars;
        bool switchOn, online, noAds, ready;
        bool shown, blockedLine;
    };
    // Twenty stars pass and nineteen do not, which pins the limit. Only the star rule writes the
    // blocked line: 25 stars offline writes none, while 19 stars offline does, so the stars must
    // have been judged before the network. The last row passes the player rules and is refused by
    // the client's readiness.
    const Case cases[] = {
        {"allowed", 20, true, true, false, true, true, false},
        {"19 stars", 19, true, true, false, true, false, true},
        {"19 stars and offline: the star rule is tested first", 19, true, false, false, true, false, true},
        {"switched off", 25, false, true, false, true, false, false},
        {"offline", 25, true, false, false, true, false, false},
        {"no ads", 25, true, true, true, true, false, false},
        {"allowed, but none ready", 25, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        profile.playerStars = c.stars;
        profile.noAds = c.noAds;
        manager.showInterstitialADs = c.switchOn;
        SetOnline(c.online);
        ads->interstitialReady = c.ready;
        // The music starts each case in the state opposite to the expected one, playing before a
        // show and silent before a refusal, so the check after the call proves that the manager
        // changed it.
        if (c.shown)
            audio->PlayMapBGMSound();  // showing stops every sound
        else
            audio->StopBGM();
        const int shows = ads->Count("show:SuccessScreen");
        const int blockedLines = lines.Count(engine::LogLevel::Error, "Ads Bloqueado");
        const std::size_t impressions = Sent("U", "vm_ads_impression").size();

        manager.ShowInterstitialAD("SuccessScreen");

        EXPECT_EQ(ads->Count("show:SuccessScreen") - shows, c.shown ? 1 : 0);
        EXPECT_EQ(lines.Count(engine::LogLevel::Error, "Ads Bloqueado") - blockedLines,
                  c.blockedLine ? 1 : 0);
        EXPECT_EQ(MusicPlaying(), !c.shown);
        EXPECT_EQ(manager.blockButtons, c.shown);
        const auto sent = Sent("U", "vm_ads_impression");
        // Stops the test here on a wrong count, because the last element read below must be the
        // impression of this case and not one from an earlier row.
        ASSERT_EQ(sent.size() - impressions, c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(Text(sent.back().parameters, "vadtype"), "interstitial");
            EXPECT_EQ(Text(sent.back().parameters, "vadlocation"), "SuccessScreen");
            // Both sinks are compared by their totals over all rows so far, so an extra or lost
            // impression in an earlier case would show here as well.
            EXPECT_EQ(Sent("A", "vm_ads_impression").size(), sent.size());
        }
        // No closing event is raised for the shown interstitial, so the button block has to end by
        // time alone, within 3.1 seconds. The next row then starts with it cleared.
        harness.RunFor(3.1);
        EXPECT_FALSE(manager.blockButtons);
    }
}

TEST_F(AdvertisementManagerTest, WithoutAPlayerNoInterstitialShowsAndTheMapMusicStarts) {
    PlaceAudio();
    AdvertisementManager& manager = PlaceAds();
    // The client has an interstitial to offer, so its readiness cannot be the reason for the
    // refusal. The absent blocked line below tells this refusal apart from the one for too few
    // stars.
    ads->interstitialReady = true;
    manager.ShowInterstitialAD("SuccessScreen");
    EXPECT_EQ(ads->Count("show:SuccessScreen"), 0);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(lines.Count(engine::LogLevel::Error, "Ads Bloqueado"), 0);
}

TEST_F(AdvertisementManagerTest, FailedLoadsRetryAfterDoublingDelaysCappedAtSixtyFourSecondsUntilOneLoads) {
    // Zero stars keep a player from being shown an interstitial but do not stop the manager from
    // requesting one.
    PlaceProfile(0);
    // Has to exist before the manager wakes, because the first request is made then and the
    // attribution calls are later compared with every load.
    PlaceAttribution();
    AdvertisementManager& manager = PlaceAds();
    ASSERT_EQ(ads->Count("load"), 1);
    // Fails the current load and returns the seconds until the next request. The limit of 70
    // seconds lies above the longest delay of 64; if no request comes by then, the wait itself is
    // reported as a failure.
    auto failAndMeasure = [&] {
        const int loads = ads->Count("load");
        const double failedAt = Now();
        ads->onInterstitialLoadFailed.Raise("no fill");
        EXPECT_TRUE(harness.RunUntil([&] { return ads->Count("load") > loads; }, 70));
        return Now() - failedAt;
    };
    // Attempt n waits 2 to the power n seconds: the sixth waits 64, and the seventh would wait 128
    // but is held at 64. The attempt counter is not capped and still goes on to 7.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(failAndMeasure(), expected[i], 2 * kFrame);
        EXPECT_EQ(manager.InterstitialAdRetryAttempt, i + 1);
    }
    // A successful load sets the counter back, so the next failure waits 2 seconds again and not
    // 64.
    ads->onInterstitialReady.Raise();
    EXPECT_EQ(manager.InterstitialAdRetryAttempt, 0);
    EXPECT_NEAR(failAndMeasure(), 2, 2 * kFrame);

    // Every request, and only a request, tells the attribution service.
    const auto cached = Sent("A", "vm_ads_cache_completed");
    ASSERT_EQ(static_cast<int>(cached.size()), ads->Count("load"));
    ASSERT_EQ(cached.front().arguments.size(), 1u);
    EXPECT_EQ(std::get<std::string>(cached.front().arguments[0]), "vcache_completed");
}

TEST_F(AdvertisementManagerTest, AClosedOrFailedInterstitialStartsTheMapMusicAndRequestsTheNextAtOnce) {
    PlaceProfile(30);
    PlaceAudio();
    PlaceAds();
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"closed", [&] { ads->onInterstitialClosed.Raise(); }},
        {"show failed", [&] { ads->onInterstitialShowFailed.Raise("no interstitial is ready"); }},
    };
    for (const auto& [label, end] : endings) {
        SCOPED_TRACE(label);
        // Silence first, so that music heard after the event can only have been started by it.
        audio->StopBGM();
        const int loads = ads->Count("load");
        end();
        // No frame is stepped between the event and this check, so the next request is made inside
        // the event's handler. Only a failed load waits for the growing delay.
        EXPECT_EQ(ads->Count("load"), loads + 1);
        EXPECT_TRUE(MusicPlaying());
    }
}

TEST_F(AdvertisementManagerTest, WithNoAdsNoInterstitialIsRequestedOrCached) {
    Managers::PlayerData& profile = PlaceProfile(30);
    profile.noAds = true;
    PlaceAttribution();
    AdvertisementManager& manager = PlaceAds();
    // Three ways to a request are tried: waking, a direct call, and the end of an interstitial.
    // The noAds flag is set before the manager wakes so that it covers the first one too.
    manager.LoadInterstitial();
    ads->onInterstitialClosed.Raise();
    // Three seconds outlast the first retry delay of two, so a request that was merely postponed
    // would be seen as well.
    harness.RunFor(3);
    EXPECT_EQ(ads->Count("load"), 0);
    EXPECT_TRUE(Sent("A", "vm_ads_cache_completed").empty());
}

TEST_F(AdvertisementManagerTest, ARewardedVideoReportsThePlacementOfItsScreenOrItsText) {
    PlaceAttribution();
    Engine().CreateObject("Remote").AddComponent<Managers::RemoteConfigManager>();
    AdvertisementManager& manager = PlaceAds();
    struct Case {
        const char* label;
        std::function<void()> request;
        std::string placement;
    };
    const auto ignore = [](bool) {};
    // A request by type looks its placement up in the table under the screen's type, with
    // "defaultScreen" when there is no row. A request by text hands the text on as it was given,
    // without the table.
    const Case cases[] = {
        {"free-gem offer by type", [&] { manager.ShowRewardedAD<UI::VideoOfferViewController>(ignore); },
         "HomeScreen~FreeHC"},
        {"a type without a row", [&] { manager.ShowRewardedAD<AdsTestUnlistedScreen>(ignore); },
         "defaultScreen"},
        {"oven hurry by text", [&] { manager.ShowRewardedAD(ignore, "PowerUp~Hurry"); }, "PowerUp~Hurry"},
        {"shop with an empty text", [&] { manager.ShowRewardedAD(ignore, ""); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ads->rewardedAvailable = true;
        c.request();
        const auto usage = Sent("U", "vm_ads_impression");
        ASSERT_FALSE(usage.empty());
        const SinkParameters& sent = usage.back().parameters;
        EXPECT_EQ(Text(sent, "vadlocation"), c.placement);
        EXPECT_EQ(Text(sent, "vadtype"), "incentivizedInterstitial");
        EXPECT_EQ(Text(sent, "vimpression_id"), ads->advertisingId);
        EXPECT_EQ(Text(sent, "vadnetwork"), AuthoredSettings().adNetworkName);
        // The three sinks are compared by running totals, so each request has to reach all of them
        // once.
        EXPECT_EQ(Sent("A", "vm_ads_impression").size(), usage.size());
        EXPECT_EQ(Sent("B", "vm_ads_impression").size(), usage.size());
    }
    // None of these videos is rewarded or closed, so a request still waiting for its result does
    // not hold back the next one.
    EXPECT_EQ(ads->Count("video"), 4);

    // The rows the screens rely on; an emptied row falls back like a missing one.
    EXPECT_EQ(manager.PlacementFor("DailyBonusViewController"), "DailyRwd~Multiply");
    EXPECT_EQ(manager.PlacementFor("VideoGachaViewController"), "Gacha~OneMoreItem");
    EXPECT_EQ(manager.PlacementFor("LevelUpViewController"), "LevelUp~Multiply");
    EXPECT_EQ(manager.PlacementFor("AccelerateRecipeVideoViewController"), "PowerUp~Hurry");
    EXPECT_EQ(manager.PlacementFor("AccelerateUpgradeVideoViewController"), "defaultScreen");
    // The table is read at each call, so a row changed while the game runs takes effect at once.
    manager.viewControllersAdvertisementNames["DailyBonusViewController"] = "";
    EXPECT_EQ(manager.PlacementFor("DailyBonusViewController"), "defaultScreen");
}

TEST_F(AdvertisementManagerTest, ARewardedVideoAnswersExactlyOnceWhateverOrderTheClientReportsIn) {
    PlaceAudio();
    PlaceAttribution();
    AdvertisementManager& manager = PlaceAds();
    const double grace = manager.rewardGraceSeconds;
    // One case places the reward 0.3 seconds before the grace ends. The grace must be longer than
    // that, or the reward would not come after the close at 0.5.
    ASSERT_GT(grace, 0.5);
    enum class Report { Reward, Close };
    struct Case {
        const char* label;
        std::vector<std::pair<double, Report>> reports;  // seconds after the show
        bool rewarded;
        double answeredAt;
        int closedLinesTrue;
    };
    // With a grace of 2 seconds, for example, a close at 0.5 keeps the request open until 2.5: a
    // reward at 2.2 answers true at 2.2, no reward answers false at 2.5, and a reward at 3.0
    // changes nothing. The "Closed: True" line tells what was known when the video closed, so a
    // reward that comes after the close does not produce it.
    const Case cases[] = {
        {"reward, then close", {{0.5, Report::Reward}, {0.6, Report::Close}}, true, 0.5, 1},
        {"close, then a reward within the grace",
         {{0.5, Report::Close}, {0.5 + grace - 0.3, Report::Reward}},
         true,
         0.5 + grace - 0.3,
         0},
        {"close alone", {{0.5, Report::Close}}, false, 0.5 + grace, 0},
        {"close, then a reward too late",
         {{0.5, Report::Close}, {0.5 + grace + 0.5, Report::Reward}},
         false,
         0.5 + grace,
         0},
        {"the reward twice",
         {{0.5, Report::Reward}, {0.7, Report::Reward}, {0.8, Report::Close}},
         true,
         0.5,
         1},
    };
    const Services::AdReward reward{"DefaultRewardedVideo", "Gems", 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::pair<bool, double>> answers;
        const std::size_t claimed = Sent("A", "daily_bonus_claimed").size();
        const int trueLines = lines.Count(engine::LogLevel::Error, "On rewarded ad Closed: True");
        // Music has to be playing here, or the silence expected right after the show would prove
        // nothing.
        audio->PlayMapBGMSound();
        ads->rewardedAvailable = true;
        const double shownAt = Now();
        manager.ShowRewardedAD([&](bool rewarded) { answers.emplace_back(rewarded, Now() - shownAt); }, "x");
        EXPECT_FALSE(MusicPlaying());
        for (const auto& [at, report] : c.reports) {
            // Report times count from the show, so frame rounding does not add up over several
            // reports. The small tolerance keeps a rounding error in the clock from costing one
            // more frame.
            harness.RunUntil([&] { return Now() - shownAt >= at - 1e-9; });
            if (report == Report::Reward)
                ads->onRewardedVideoRewarded.Raise(reward);
            else
                ads->onRewardedVideoClosed.Raise();
        }
        // Runs past the end of the grace so that a second answer would be caught. It also leaves
        // no request waiting whose callback refers to the locals of this case.
        harness.RunFor(grace + 1);

        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].first, c.rewarded);
        EXPECT_NEAR(answers[0].second, c.answeredAt, 2 * kFrame);
        EXPECT_FALSE(manager.IsAwaitingRewardResult());
        EXPECT_TRUE(MusicPlaying());
        EXPECT_EQ(lines.Count(engine::LogLevel::Error, "On rewarded ad Closed: True") - trueLines,
                  c.closedLinesTrue);
        const auto claims = Sent("A", "daily_bonus_claimed");
        // The claim follows the answer and not the client's event: a reward that comes too late
        // sends none, and a reward reported twice sends one.
        ASSERT_EQ(claims.size() - claimed, c.rewarded ? 1u : 0u);
        if (c.rewarded) {
            // The reward's own name serves as the attribute key and its amount as the value.
            const Services::AnalyticsDictionary expected = {
                {"placemente_name", std::string("DefaultRewardedVideo")}, {"Gems", std::int32_t{1}}};
            EXPECT_EQ(claims.back().attributes, expected);
        }
    }
}

TEST_F(AdvertisementManagerTest, WithoutAVideoNothingHappensAndANewRequestReplacesTheWaitingCallback) {
    PlaceAudio();
    AdvertisementManager& manager = PlaceAds();
    audio->PlayMapBGMSound();
    int unavailableAnswers = 0;
    // No video is available yet, so this callback is dropped and not kept: neither the close
    // raised next nor the end of the grace may call it, and the music plays on.
    manager.ShowRewardedAD([&](bool) { ++unavailableAnswers; }, "x");
    ads->onRewardedVideoClosed.Raise();
    harness.RunFor(manager.rewardGraceSeconds + 1);
    EXPECT_EQ(unavailableAnswers, 0);
    EXPECT_EQ(ads->Count("video"), 0);
    EXPECT_TRUE(MusicPlaying());

    ads->rewardedAvailable = true;
    std::vector<std::string> answers;
    // The second request takes the place of this one before any result arrives. The first callback
    // is then never answered, not even with false.
    manager.ShowRewardedAD([&](bool) { answers.push_back("first"); }, "x");
    manager.ShowRewardedAD(
        [&](bool rewarded) { answers.push_back(rewarded ? "second:true" : "second:false"); }, "x");
    ads->onRewardedVideoRewarded.Raise({"p", "r", 1});
    ads->onRewardedVideoClosed.Raise();
    harness.RunFor(manager.rewardGraceSeconds + 1);
    EXPECT_EQ(answers, std::vector<std::string>{"second:true"});
}

TEST_F(AdvertisementManagerTest, AvailabilityChangesReachTheButtonsEvents) {
    AdvertisementManager& manager = PlaceAds();
    std::vector<std::string> heard;
    engine::Subscription on =
        manager.onRewardedVideoAdRewardedEventIsAvailable.Subscribe([&] { heard.push_back("on"); });
    engine::Subscription off =
        manager.onRewardedVideoAdRewardedEventIsNotAvailable.Subscribe([&] { heard.push_back("off"); });
    ads->onRewardedVideoAvailabilityChanged.Raise(true);
    ads->onRewardedVideoAvailabilityChanged.Raise(false);
    ads->onRewardedVideoAvailabilityChanged.Raise(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"on", "off", "on"}));
    // Raising the event leaves the client's own flag untouched, so it is set here for the direct
    // query.
    ads->rewardedAvailable = true;
    EXPECT_TRUE(manager.IsRewardedVideoAvailable());
}

}  // namespace
}  // namespace Brisolo::ads_test
