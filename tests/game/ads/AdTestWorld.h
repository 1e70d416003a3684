#pragma once
// A headless game for the ad tests: the shipped configuration and layouts, recording analytics sinks,
// an ad client the test drives by hand, and the managers the ads work with placed from their
// prefabs (power-up catalogue, profile, wallet, audio with the general sound group loaded, views).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/device/Reachability.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPooler.h"
#include "game/frame/save/SavePaths.h"
#include "game/progression/PlayerManager.h"
#include "game/services/ads/AdvertisementManager.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/clients/IAdMediationClient.h"
#include "tests/game/save/SaveTestProfile.h"
#include "tests/game/services/RecordingClients.h"
#include "tests/support/Harness.h"

namespace Brisolo::ads_test {

using Services::testing::CallLog;
using Services::testing::RecordedCall;

// An ad client that records what it is asked and answers only when the test raises its events.
class HandAdClient final : public Services::IAdMediationClient {
public:
    std::vector<std::string> calls;  // "consent:1", "track:1", "init:KEY", "load", "show:PLACEMENT", ...
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    std::string advertisingId = "ad-id-1";

    void SetConsent(bool accepted) override {
        calls.push_back(std::string("consent:") + (accepted ? "1" : "0"));
    }
    void ShouldTrackNetworkState(bool track) override {
        calls.push_back(std::string("track:") + (track ? "1" : "0"));
    }
    void Init(const std::string& appKey) override { calls.push_back("init:" + appKey); }
    void OnApplicationPause(bool paused) override {
        calls.push_back(std::string("pause:") + (paused ? "1" : "0"));
    }
    std::string AdvertisingId() const override { return advertisingId; }
    void LoadInterstitial() override { calls.push_back("load"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& placement) override { calls.push_back("show:" + placement); }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo() override { calls.push_back("video"); }

    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

class AdWorld : public ::testing::Test {
protected:
    static constexpr double kFrame = test_support::Harness::kFrame;

    AdWorld() {
        Engine().SetService(
            std::make_shared<Managers::SavePaths>(Managers::SavePaths{harness.DataDir(), ""}));
        log = Services::testing::InstallRecordingSinks(Engine());
        Services::ServiceClients::Of(Engine()).SetAdClient(ads);
    }

    engine::Engine& Engine() { return harness.Engine(); }

    engine::SceneObject* Place(const std::string& prefab) {
        std::string error;
        auto document = Engine().Service<engine::DocumentSource>()->LoadDocument(prefab, error);
        EXPECT_TRUE(document) << prefab << ": " << error;
        return document ? engine::InstantiatePrefab(*document) : nullptr;
    }

    // A new profile with this many stars; its managers have started when this returns.
    Managers::PlayerData& PlaceProfile(int stars) {
        Place("prefabs/PowerUpManager");
        Place("prefabs/PlayerManager");
        Place("prefabs/PlayerEconomyManager");
        harness.Step();
        Managers::PlayerData& profile = *Managers::PlayerManager::GetInstance()->playerData;
        profile.playerStars = stars;
        return profile;
    }

    // The audio manager with the general group loaded and the music stopped.
    void PlaceAudio() {
        engine::SceneObject* root = Place("prefabs/AudioManager");
        ASSERT_NE(root, nullptr);
        audio = root->GetComponent<Managers::AudioManager>();
        harness.Step();
        engine::Routine load = audio->LoadGeneralAudioReferences();
        std::shared_ptr<engine::RoutineState> state = load.State();
        audio->StartRoutine(std::move(load));
        ASSERT_TRUE(harness.RunUntil([&] { return state->done; }, 5));
        audio->StopBGM();
    }

    engine::AudioSource* Music() const {
        return audio->gameObject().GetComponent<AudioPooler>()->bgmAudioSource.Get();
    }
    bool MusicPlaying() const { return Music()->IsPlaying() && Music()->Volume() > 0; }

    Managers::AdvertisementManager& PlaceAds() {
        engine::SceneObject* root = Place("prefabs/AdvertisementManager");
        EXPECT_NE(root, nullptr);
        harness.Step();
        return *Managers::AdvertisementManager::GetInstance();
    }

    void PlaceAttribution() {
        Engine().CreateObject("Attribution").AddComponent<Managers::AttributionManager>();
    }

    void SetOnline(bool online) { Engine().Service<engine::Reachability>()->SetReachable(online); }

    // Attribution calls of one event name.
    std::vector<RecordedCall> Sent(const std::string& sink, const std::string& name) const {
        std::vector<RecordedCall> found;
        for (RecordedCall& call : log->Calls(sink)) {
            if (call.name == name) found.push_back(std::move(call));
        }
        return found;
    }

    Managers::save_test::LogLines lines;
    test_support::Harness harness;
    std::shared_ptr<CallLog> log;
    std::shared_ptr<HandAdClient> ads = std::make_shared<HandAdClient>();
    Managers::AudioManager* audio = nullptr;
};

}  // namespace Brisolo::ads_test
