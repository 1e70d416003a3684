/*
 * Checks the audio switches against a real player profile: what is written to the save file, which
 * analytics event follows, and how the profile and the level state decide which music starts. A
 * recording client stands in for the attribution service and reads the save file at the moment
 * each event arrives, which makes the order of saving and sending visible. The fixture builds the
 * profile managers first and the audio manager last, then drops the events sent during start-up.
 */
#include "engine/storage/AtomicFile.h"
#include "game/frame/save/SaveEnvelope.h"
#include "game/progression/save/SaveGameManager.h"
#include "game/frame/save/SavePaths.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/analytics/AttributionManager.h"
#include "game/services/clients/ServiceClients.h"
#include "tests/game/audio/AudioTestWorld.h"

namespace Brisolo::audio_test {
namespace {

using Managers::AudioManager;

// The attribution client, recording each event with the audio section the save file held when the
// event arrived.
class EventsWithDisk final : public Services::IAttributionClient {
public:
    struct Sent {
        std::string name;
        Services::AnalyticsDictionary attributes;
        engine::Json savedAudio;
    };
    explicit EventsWithDisk(std::filesystem::path saveFile) : saveFile_(std::move(saveFile)) {}

    // Reads the file afresh, unwraps the envelope and parses the text. A failure at any of these
    // steps, or a missing section, gives a null value, which a caller can tell from saved settings
    // with is_object().
    engine::Json SavedAudio() const {
        auto bytes = engine::ReadFileBounded(saveFile_, Managers::SaveGameManager::MaxFileBytes);
        if (!bytes) return nullptr;
        auto text = Managers::SaveEnvelope::Unwrap(bytes.Value());
        if (!text) return nullptr;
        auto json = engine::ParseJson(text.Value());
        return json && json.Value().contains("audioConfig") ? json.Value()["audioConfig"] : engine::Json();
    }

    void SendEvent(const std::string& name) override { sent.push_back({name, {}, SavedAudio()}); }
    // The values are dropped; only the name and the state on disk are kept.
    void SendEvent(const std::string& name, const std::vector<Services::AnalyticsValue>&) override {
        sent.push_back({name, {}, SavedAudio()});
    }
    void SendEvent(const std::string& name, const Services::AnalyticsDictionary& attributes) override {
        sent.push_back({name, attributes, SavedAudio()});
    }
    void ReportAdRevenue(const Services::AdRevenueRecord&) override {}
    void SetLimitDataSharing(bool) override {}

    std::vector<Sent> sent;

private:
    std::filesystem::path saveFile_;
};

// The audio manager beside a real profile and the attribution manager.
class ProfileAudioWorld : public AudioWorld {
protected:
    void SetUp() override {
        // Set before the player manager is spawned, so that the profile lives in this test's own
        // data folder. The client below must watch the same saveFile.sv.
        Engine().SetService(
            std::make_shared<Managers::SavePaths>(Managers::SavePaths{harness.DataDir(), ""}));
        auto client = std::make_shared<EventsWithDisk>(harness.DataDir() / "saveFile.sv");
        // A plain pointer for the tests to read through; the service clients hold the shared
        // ownership that keeps it alive.
        attribution = client.get();
        Services::ServiceClients::Of(Engine()).attribution = client;
        ASSERT_NE(Spawn<Managers::PowerUpManager>("prefabs/PowerUpManager"), nullptr);
        player = Spawn<Managers::PlayerManager>("prefabs/PlayerManager");
        ASSERT_NE(player, nullptr);
        restaurants = Spawn<Managers::RestaurantManager>("prefabs/RestaurantManager");
        ASSERT_NE(restaurants, nullptr);
        Engine().CreateObject("Attribution").AddComponent<Managers::AttributionManager>();
        AudioWorld::SetUp();
        harness.Step(2);
        // Start-up may send events of its own, and the tests should count only those they cause.
        attribution->sent.clear();
    }

    std::vector<EventsWithDisk::Sent> SwitchEvents() const {
        std::vector<EventsWithDisk::Sent> events;
        for (const auto& event : attribution->sent) {
            if (event.name.starts_with("vm_change")) events.push_back(event);
        }
        return events;
    }

    EventsWithDisk* attribution = nullptr;
    Managers::PlayerManager* player = nullptr;
    Managers::RestaurantManager* restaurants = nullptr;
};

struct SwitchCase {
    const char* name;
    // Plain function pointers are enough because the lambdas in the case list capture nothing.
    void (*set)(AudioManager&, bool);
    bool (*get)(const AudioManager&);
    const char* field;
    const char* eventKey;  // null: the switch sends no event
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class SwitchSaveTest : public ProfileAudioWorld, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchSaveTest, EachChangeIsSavedAtOnceBeforeItsEvent) {
    const SwitchCase& c = GetParam();
    // The switches start out on, so off comes first to make a real change, and on then changes it
    // back.
    for (bool on : {false, true}) {
        attribution->sent.clear();
        c.set(*audio, on);
        EXPECT_EQ(c.get(*audio), on);

        const engine::Json saved = attribution->SavedAudio();
        ASSERT_TRUE(saved.is_object()) << "nothing saved";
        std::vector<std::string> keys;
        for (const auto& [key, value] : saved.items()) {
            keys.push_back(key);
            // Only the tested field follows the switch; the other two must still be true. After
            // the music is turned off, for instance, only bgmEnabled is false.
            EXPECT_EQ(value.get<bool>(), key == c.field ? on : true) << key;
        }
        // The order counts as well: these keys are not alphabetical, so the check also pins the
        // order in which they are written.
        EXPECT_EQ(keys, (std::vector<std::string>{"sfxEnabled", "alertsEnabled", "bgmEnabled"}));

        const auto events = SwitchEvents();
        if (!c.eventKey) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        // Music and effects share this event name, so only the attribute key tells them apart.
        EXPECT_EQ(events[0].name, "vm_change_bgm");
        EXPECT_EQ(events[0].attributes, (Services::AnalyticsDictionary{{c.eventKey, on}}));
        // Looks at the copy taken when the event arrived, not at the file as it is now, which
        // would hold the new value in either order.
        EXPECT_EQ(events[0].savedAudio[c.field].get<bool>(), on) << "the event went out before the save";
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchSaveTest,
                         ::testing::Values(
                             SwitchCase{"Music", [](AudioManager& a, bool on) { a.SetBGMEnabled(on); },
                                        [](const AudioManager& a) { return a.GetBGMEnabled(); }, "bgmEnabled", "sfx"},
                             SwitchCase{"Effects", [](AudioManager& a, bool on) { a.SetSFXEnabled(on); },
                                        [](const AudioManager& a) { return a.GetSFXEnabled(); }, "sfxEnabled",
                                        "vbgm"},
                             SwitchCase{"Alerts", [](AudioManager& a, bool on) { a.SetAlertsEnabled(on); },
                                        [](const AudioManager& a) { return a.GetAlertsEnabled(); }, "alertsEnabled",
                                        nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileAudioWorld, SwitchingMusicOnPlaysRestaurantMusicOnlyWhileALevelRuns) {
    ASSERT_TRUE(LoadGeneral());
    ASSERT_TRUE(LoadRestaurant("CoffeeShop"));
    struct Case {
        const char* name;
        bool levelManager;
        bool gameInited;
        const char* music;
    };
    Gameplay::GameplayManager* level = nullptr;
    // The order of the cases matters. The level manager is created at the second case and stays,
    // so the case without one has to come first, and the third changes only isGameInited.
    for (const Case& c : {Case{"no level manager", false, false, "kBGMMap"},
                          Case{"level not running", true, false, "kBGMMap"},
                          Case{"level running", true, true, "kBGMCoffeeShop"}}) {
        if (c.levelManager && !level)
            level = Engine().CreateObject("Level").AddComponent<Gameplay::GameplayManager>();
        if (level) level->isGameInited = c.gameInited;
        // With the music stopped, finding it playing below proves that switching on started it.
        audio->StopBGM();
        audio->SetBGMEnabled(false);
        audio->SetBGMEnabled(true);
        EXPECT_EQ(ClipName(*music), c.music) << c.name;
        EXPECT_TRUE(music->IsPlaying()) << c.name;
    }
}

TEST_F(ProfileAudioWorld, TheGeneralLoadStartsTheMapMusicOnceTheCurrentRestaurantsFirstLevelWasPlayed) {
    // The played mark stays in the profile, so the unplayed case must run first. Both rounds load
    // the general group; only the second, with the mark set for the current restaurant, should
    // start the map music.
    for (bool played : {false, true}) {
        if (played) player->SaveTutorialPlayedOnRestaurantSaveData(restaurants->CurrentRestaurantId());
        ASSERT_TRUE(LoadGeneral());
        EXPECT_EQ(music->IsPlaying(), played);
        if (played) {
            EXPECT_EQ(ClipName(*music), "kBGMMap");
        }
    }
}

TEST_F(ProfileAudioWorld, TheSwitchesAreReadFromTheProfile) {
    // Taken by reference and changed directly, without the manager's setters. The getters can show
    // the new values only if they look at the profile and keep no copy of their own.
    Managers::AudioConfig& profile = player->GetAudioConfig();
    profile.sfxEnabled = false;
    profile.alertsEnabled = false;
    EXPECT_FALSE(audio->GetSFXEnabled());
    EXPECT_FALSE(audio->GetAlertsEnabled());
    EXPECT_TRUE(audio->GetBGMEnabled());
}

}  // namespace
}  // namespace Brisolo::audio_test
