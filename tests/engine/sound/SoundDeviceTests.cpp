/*
 * Checks how long voices last and how they end, using AudioSource components on an engine stepped
 * by hand at 60 frames a second. Some tests leave the device to its default, which is the null
 * backend. Others install a SoundDevice with a RecordingBackend and keep hold of its shared State,
 * through which they see the calls that reach the backend and can make a voice end early. Clips
 * are silent, as only their length matters.
 */
#include "engine/sound/SoundDevice.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/core/SceneObject.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "tests/engine/sound/WavBytes.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60;

// Records what the device sends to the speaker, and can end a voice early as a real mixer may.
class RecordingBackend final : public SoundBackend {
public:
    // Shared between the test and the backend, because the device takes sole ownership of the
    // backend. Entries are never erased, so the size of volumes is the number of voices started so
    // far.
    struct State {
        std::map<VoiceId, float> volumes;
        std::set<VoiceId> stopped;
        std::set<VoiceId> released;
        // Filled by the test and not by the backend. A voice listed here is reported as no longer
        // sounding.
        std::set<VoiceId> endedEarly;
        // Stays empty until the device first calls SetPaused, which tells "never told" apart from
        // "told false".
        std::optional<bool> paused;
    };
    explicit RecordingBackend(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::string_view Name() const override { return "recording"; }
    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>&, float volume, bool) override {
        state_->volumes[voice] = volume;
    }
    void Stop(VoiceId voice) override { state_->stopped.insert(voice); }
    void Release(VoiceId voice) override { state_->released.insert(voice); }
    void SetVolume(VoiceId voice, float volume) override { state_->volumes[voice] = volume; }
    bool IsSounding(VoiceId voice) const override { return !state_->endedEarly.contains(voice); }
    void SetPaused(bool paused) override { state_->paused = paused; }

private:
    std::shared_ptr<State> state_;
};

std::shared_ptr<const AudioClip> Clip(double seconds) {
    auto clip = AudioClip::FromWav(test::SilentWav(seconds), "clip");
    // The function returns a value, so a fatal assertion would not compile here.
    EXPECT_TRUE(clip) << clip.Error();
    return std::make_shared<const AudioClip>(std::move(clip).Value());
}

class SoundDeviceTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    AudioSource& Player(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        // Each call creates a new object with its own source, so several players can exist side by
        // side in one test.
        auto* source = engine.CreateObject("Player").AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return *source;
    }
    Engine engine;
};

TEST_F(SoundDeviceTest, NonLoopingClipStopsOnceItsLengthHasPassed) {
    AudioSource& player = Player(Clip(0.5));
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(SoundDevice::Of(engine).BackendName(), "null");
    Frames(27);  // 0.45 s
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.45f, 1e-4);
    // The 30th frame brings the clip to its full 0.5 seconds. The time then reads 0 and does not
    // stay at the end.
    Frames(3);  // 0.5 s
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0f);
    EXPECT_FLOAT_EQ(player.ClipLength(), 0.5f);
}

TEST_F(SoundDeviceTest, LoopingClipKeepsPlayingAndWrapsItsTime) {
    AudioSource& player = Player(Clip(0.5), true);
    player.Play();
    Frames(45);  // 0.75 s
    EXPECT_TRUE(player.IsPlaying());
    // 45 frames are 0.75 seconds, which is 0.25 into the second pass. The 600 frames that follow
    // add ten seconds, or twenty more passes.
    EXPECT_NEAR(player.Time(), 0.25f, 1e-4);
    Frames(600);
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundDeviceTest, ClipTimeRunsOnUnscaledTime) {
    AudioSource& player = Player(Clip(0.5));
    player.Play();
    // With the scale at 0 the scaled time stands still, so the clip can only end if its time is
    // unscaled.
    engine.GetTime().SetTimeScale(0);
    Frames(30);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundDeviceTest, PlayRestartsFromTheBeginning) {
    AudioSource& player = Player(Clip(0.5));
    player.Play();
    Frames(24);
    player.Play();
    EXPECT_EQ(player.Time(), 0.0f);
    // Makes 48 frames, or 0.8 seconds, since the first Play. The 0.5 second clip would have ended
    // by now without the restart, and the count of one shows that the old voice did not keep
    // playing beside the new one.
    Frames(24);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(SoundDevice::Of(engine).PlayingCount(), 1u);
}

TEST_F(SoundDeviceTest, WithoutClipOrWhileInactiveNothingPlays) {
    AudioSource& empty = Player(nullptr);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.ClipLength(), 0.0f);

    AudioSource& hidden = Player(Clip(1));
    hidden.gameObject().SetActive(false);
    hidden.Play();
    EXPECT_FALSE(hidden.IsPlaying());
}

TEST_F(SoundDeviceTest, DisablingDestroyingOrChangingTheClipStopsThePlayer) {
    auto state = std::make_shared<RecordingBackend::State>();
    auto& device =
        engine.SetService(std::make_shared<SoundDevice>(engine, std::make_unique<RecordingBackend>(state)));
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*act)(Engine&, AudioSource&);
    };
    const std::vector<Case> cases = {
        {"object deactivated", [](Engine&, AudioSource& p) { p.gameObject().SetActive(false); }},
        {"component disabled", [](Engine&, AudioSource& p) { p.SetEnabled(false); }},
        {"destroyed", [](Engine& e, AudioSource& p) { e.Destroy(&p.gameObject()); }},
        {"new clip", [](Engine&, AudioSource& p) { p.SetClip(Clip(2)); }},
    };
    // The cases share one device and one State, so the counts add up: after the third case there
    // are three voices started and three stopped. The assertion on PlayingCount also proves that
    // the players left from earlier cases are silent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& player = Player(Clip(1));
        player.Play();
        ASSERT_EQ(device.PlayingCount(), 1u);
        c.act(engine, player);
        // One frame lets the engine finish the change, and it is far too short for the one-second
        // clip to end by itself.
        engine.Step(kFrame);
        EXPECT_EQ(device.PlayingCount(), 0u);
        EXPECT_EQ(state->stopped.size(), state->volumes.size());
    }
}

TEST_F(SoundDeviceTest, VolumeIsClampedAndReachesAPlayingVoice) {
    auto state = std::make_shared<RecordingBackend::State>();
    engine.SetService(std::make_shared<SoundDevice>(engine, std::make_unique<RecordingBackend>(state)));
    AudioSource& player = Player(Clip(1));
    player.SetVolume(1.5f);
    EXPECT_EQ(player.Volume(), 1.0f);
    player.Play();
    ASSERT_EQ(state->volumes.size(), 1u);
    const VoiceId voice = state->volumes.begin()->first;
    EXPECT_EQ(state->volumes[voice], 1.0f);
    // No frame runs between here and the check, so the new volume must reach the backend within
    // the call.
    player.SetVolume(0.25f);
    EXPECT_EQ(state->volumes[voice], 0.25f);
    player.SetVolume(-1);
    EXPECT_EQ(state->volumes[voice], 0.0f);
}

TEST_F(SoundDeviceTest, AVoiceTheMixerFinishedEndsAndIsReleased) {
    auto state = std::make_shared<RecordingBackend::State>();
    engine.SetService(std::make_shared<SoundDevice>(engine, std::make_unique<RecordingBackend>(state)));
    AudioSource& early = Player(Clip(1));
    AudioSource& onTime = Player(Clip(0.1));
    early.Play();
    onTime.Play();
    // The map is ordered by voice id, so its first entry is the voice of early as long as ids grow
    // in the order of the Play calls.
    state->endedEarly.insert(state->volumes.begin()->first);
    engine.Step(kFrame);
    EXPECT_FALSE(early.IsPlaying());
    EXPECT_TRUE(onTime.IsPlaying());
    // Seven frames in total are about 0.117 seconds, just past the 0.1 second clip.
    Frames(6);
    EXPECT_FALSE(onTime.IsPlaying());
    // Both ways of ending, by the mixer and by length, must release the voice without stopping it.
    // Stop is for voices cut short.
    EXPECT_EQ(state->released.size(), 2u);
    EXPECT_TRUE(state->stopped.empty());
}

TEST_F(SoundDeviceTest, ApplicationPauseFreezesClipsAndTheBackend) {
    auto state = std::make_shared<RecordingBackend::State>();
    engine.SetService(std::make_shared<SoundDevice>(engine, std::make_unique<RecordingBackend>(state)));
    AudioSource& player = Player(Clip(0.5));
    player.Play();
    Frames(15);
    engine.SetApplicationPaused(true);
    // Two seconds of paused frames, four times the clip's length, must leave its time at the 0.25
    // seconds reached before.
    Frames(120);
    EXPECT_EQ(state->paused, true);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.25f, 1e-4);
    engine.SetApplicationPaused(false);
    // 15 and 14 frames make 29, one short of the 30 that fill 0.5 seconds, so the next frame ends
    // the clip.
    Frames(14);
    EXPECT_EQ(state->paused, false);
    EXPECT_TRUE(player.IsPlaying());
    Frames(1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundDeviceTest, PlayOnAwakePlaysAtEveryActivation) {
    SceneObject& holder = engine.CreateObject("Music");
    // Deactivated before the component is added, so that playOnAwake and the clip are both set by
    // the time the object is first activated.
    holder.SetActive(false);
    auto* music = holder.AddComponent<AudioSource>();
    music->playOnAwake = true;
    music->SetClip(Clip(0.2));
    holder.SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
    // 20 frames are about 0.33 seconds, so the 0.2 second clip has ended and the next activation
    // has to start it afresh.
    Frames(20);
    EXPECT_FALSE(music->IsPlaying());
    holder.SetActive(false);
    holder.SetActive(true);
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(SoundDeviceTest, PlayAndStopAreCallableByName) {
    AudioSource& player = Player(Clip(1));
    // CallMethod returns true when the name is found, so this also checks that Play and Stop are
    // registered under these names.
    EXPECT_TRUE(player.CallMethod("Play"));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_TRUE(player.CallMethod("Stop"));
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
}  // namespace engine
