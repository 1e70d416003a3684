/*
 * Puts sound and music requests to the audio manager in a headless engine and reads back what the
 * players hold. A request finds its id only in a group that is already loaded, so the tests first
 * load the general group, a restaurant group or one mounted on the spot. Effects are observed
 * through the pool's players and music through its separate player. Time moves only when the
 * harness steps, which lets the tests look at a clip just before and just after it ends.
 */
#include <set>

#include "tests/game/audio/AudioTestWorld.h"

namespace Brisolo::audio_test {
namespace {

// ---- which requests play

struct PlayCase {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    bool loadGeneral;
    bool loadRestaurant;
    bool effectsOn;
    bool musicOn;
    const char* id;
    bool isBGM;
    bool plays;
};

// googletest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const PlayCase& c, std::ostream* os) {
    *os << c.name;
}

class PlaySoundTest : public AudioWorld, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlaySoundTest, PlaysOnlyWhileAGroupHoldsTheIdAndItsSwitchIsOn) {
    const PlayCase& c = GetParam();
    if (c.loadGeneral) {
        ASSERT_TRUE(LoadGeneral());
    }
    if (c.loadRestaurant) {
        ASSERT_TRUE(LoadRestaurant("CoffeeShop"));
    }
    harness.RunFor(2.5);  // past the pool's fade-in
    audio->SetSFXEnabled(c.effectsOn);
    audio->SetBGMEnabled(c.musicOn);
    // Leaves every pool player idle, so whatever plays below was started by the single request
    // under test.
    audio->StopAllSounds();

    audio->PlaySound(c.id, c.isBGM);

    const std::vector<std::string> playing = PlayingEffects();
    if (!c.plays) {
        EXPECT_TRUE(playing.empty());
        return;
    }
    ASSERT_EQ(playing, std::vector<std::string>{c.id});
    // With the whole pool idle the request lands on its first player, so the front source is the
    // one to inspect.
    engine::AudioSource* source = pool->Sources().front();
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(source->Loop(), c.isBGM);
}

// After the name come general group, restaurant group, effects switch and music switch; the two
// last flags are music request and expected to play. The kSFXCutInsert pair differs only in the
// restaurant group, so it is silent with (true, false) and heard with (true, true). The kBGMMap
// pair shows that a music request obeys the music switch and ignores the effects switch.
INSTANTIATE_TEST_SUITE_P(
    Requests, PlaySoundTest,
    ::testing::Values(PlayCase{"GeneralIdOnceLoaded", true, false, true, true, "kSFXButtonIn", false, true},
                      PlayCase{"NothingLoaded", false, false, true, true, "kSFXButtonIn", false, false},
                      PlayCase{"EffectsOff", true, true, false, true, "kSFXButtonIn", false, false},
                      PlayCase{"KitchenIdWithoutItsGroup", true, false, true, true, "kSFXCutInsert", false,
                               false},
                      PlayCase{"KitchenIdWithItsGroup", true, true, true, true, "kSFXCutInsert", false, true},
                      PlayCase{"UnknownId", true, true, true, true, "kSFXNoSuchSound", false, false},
                      PlayCase{"MusicRequestWithEffectsOff", true, false, false, true, "kBGMMap", true, true},
                      PlayCase{"MusicRequestWithMusicOff", true, false, true, false, "kBGMMap", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the pool

class LoadedAudioWorld : public AudioWorld {
protected:
    // The base set-up goes first because both loads run as routines on the manager it spawns. A
    // failed load here is fatal, and googletest then skips the test body.
    void SetUp() override {
        AudioWorld::SetUp();
        ASSERT_TRUE(LoadGeneral());
        ASSERT_TRUE(LoadRestaurant("CoffeeShop"));
        harness.RunFor(2.5);
    }
};

TEST_F(AudioWorld, AnIdWithThreeItemsPlaysOneOfItsThreeClipsChosenAfreshEachTime) {
    // One id listed three times gives it three clips. MountGroup copies them to 0.wav, 1.wav and
    // 2.wav, so the clip name tells which item was picked.
    MountGroup("kTripleSoundGroup", {{"kSFXTriple", "kGeneralSoundGroup/kSFXButtonIn.wav"},
                                     {"kSFXTriple", "kGeneralSoundGroup/kSFXButtonOut.wav"},
                                     {"kSFXTriple", "kGeneralSoundGroup/kSFXPopupIn.wav"}});
    ASSERT_TRUE(LoadRestaurant("Triple"));
    harness.RunFor(2.5);
    std::set<std::string> heard;
    // With an even choice, the chance that one given clip is missed in 60 draws is (2/3)^60, about
    // 3 in 100 billion, so a failure points to the choice and not to bad luck.
    for (int i = 0; i < 60; ++i) {
        // Without the stop, earlier clips would still count as playing and the pool would keep
        // growing.
        audio->StopAllSounds();
        audio->PlaySound("kSFXTriple");
        for (const std::string& name : PlayingEffects()) heard.insert(name);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"0", "1", "2"}));  // the clips are named after their files
}

TEST_F(LoadedAudioWorld, BusyPlayersGrowThePoolAndALoopingPlayerIsNeverTakenAgain) {
    // Two players at rest: the first two requests fill them and the third must add a player.
    ASSERT_EQ(pool->Sources().size(), 2u);
    audio->PlaySound("kSFXButtonIn");
    audio->PlaySound("kSFXPopupIn");
    audio->PlaySound("kSFXShopBuy");
    EXPECT_EQ(PlayingEffects(), (std::vector<std::string>{"kSFXButtonIn", "kSFXPopupIn", "kSFXShopBuy"}));
    harness.RunFor(3);
    EXPECT_TRUE(PlayingEffects().empty());
    ASSERT_EQ(pool->Sources().size(), 3u) << "the pool keeps the player it grew";

    audio->PlaySound("kBGMMap", true);
    engine::AudioSource* looping = pool->Sources().front();
    ASSERT_TRUE(looping->Loop());
    // The music loop holds one of three players, leaving two free. The first two effects take
    // those and the third adds a player, hence four in the end and the loop untouched.
    for (int i = 0; i < 3; ++i) audio->PlaySound("kSFXButtonOut");
    EXPECT_EQ(ClipName(*looping), "kBGMMap");
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(pool->Sources().size(), 4u);
}

TEST_F(LoadedAudioWorld, ResetAudiosReplacesEveryPoolPlayer) {
    for (int i = 0; i < 3; ++i) audio->PlaySound("kSFXButtonIn");
    // A Ref tests false once its object is destroyed, so the old players can be checked afterwards
    // without following dangling pointers.
    std::vector<engine::Ref<engine::AudioSource>> before;
    for (engine::AudioSource* source : pool->Sources()) before.emplace_back(source);
    ASSERT_EQ(before.size(), 3u);

    audio->ResetAudios();
    harness.Step();

    for (const auto& old : before) EXPECT_FALSE(old) << "an old player survived the reset";
    ASSERT_EQ(pool->Sources().size(), 2u);
    EXPECT_TRUE(PlayingEffects().empty());
    EXPECT_TRUE(music != nullptr && pool->bgmAudioSource) << "the music player is not part of the pool";
}

TEST_F(LoadedAudioWorld, StopAllSoundsStopsTheMusicAndEveryPoolPlayer) {
    audio->PlayMapBGMSound();
    audio->PlaySound("kSFXButtonIn");
    audio->PlaySound("kSFXGameWin");
    audio->StopAllSounds();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(PlayingEffects().empty());
    // One line for the whole call, although three players were sounding. The search text has to
    // match the logged spelling.
    EXPECT_EQ(log.Count("Stoping Sound"), 1);
}

// ---- sequences

TEST_F(LoadedAudioWorld, ASequenceWaitsEachClipsLengthOnOnePlayerAndSkipsWhatCannotPlay) {
    // The two middle entries cannot play, so the sequence should pass from the first clip straight
    // to the last. The routine runs up to its first wait as soon as it is started, which is why a
    // clip is already playing before any step.
    audio->StartRoutine(audio->PlaySounds({"kSFXGachaReveal", "", "kSFXNoSuchSound", "kSFXGachaRevealEnd"}));
    ASSERT_EQ(PlayingEffects(), std::vector<std::string>{"kSFXGachaReveal"});
    engine::AudioSource* player = nullptr;
    for (engine::AudioSource* source : pool->Sources()) {
        if (source->IsPlaying()) player = source;
    }
    ASSERT_NE(player, nullptr);
    const double first = player->ClipLength();
    // Keeps the wait below positive and well clear of its three-frame margin.
    ASSERT_GT(first, 0.1);

    // Stops three frames before the first clip ends; the five frames that follow land two frames
    // past the end. An extra wait for a skipped id would miss that window.
    harness.RunFor(first - 3 * test_support::Harness::kFrame);
    EXPECT_EQ(ClipName(*player), "kSFXGachaReveal") << "the next clip started before the first had ended";
    harness.RunFor(5 * test_support::Harness::kFrame);
    EXPECT_EQ(ClipName(*player), "kSFXGachaRevealEnd") << "skipped ids must not add a wait";
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->Loop());
}

TEST_F(LoadedAudioWorld, ASequenceTestsTheEffectsSwitchAnewForEveryId) {
    audio->StartRoutine(audio->PlaySounds({"kSFXGachaReveal", "kSFXGachaRevealEnd"}));
    ASSERT_EQ(PlayingEffects(), std::vector<std::string>{"kSFXGachaReveal"});
    audio->SetSFXEnabled(false);
    harness.RunFor(3);
    // Compares the clip each player holds, playing or not, so it does not depend on the moment of
    // the check.
    for (engine::AudioSource* source : pool->Sources()) EXPECT_NE(ClipName(*source), "kSFXGachaRevealEnd");
}

// ---- music

TEST_F(LoadedAudioWorld, EachMusicComesFromItsOwnGroupOnTheMusicPlayer) {
    audio->PlayMapBGMSound();
    EXPECT_EQ(ClipName(*music), "kBGMMap");
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->Loop()) << "the authored loop flag";
    audio->PlayBGMSound();
    EXPECT_EQ(ClipName(*music), "kBGMCoffeeShop");
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    EXPECT_TRUE(PlayingEffects().empty()) << "music never takes a pool player";
}

// Uses the bare fixture because LoadedAudioWorld would already have brought in a restaurant group
// with music.
TEST_F(AudioWorld, RestaurantMusicNeedsARestaurantGroupWithAMusicId) {
    ASSERT_TRUE(LoadGeneral());
    audio->PlayBGMSound();
    EXPECT_FALSE(music->IsPlaying()) << "no restaurant group loaded";

    MountGroup("kQuietSoundGroup", {{"kSFXCutInsert", "kCoffeeShopSoundGroup/kSFXCutInsert.wav"}});
    ASSERT_TRUE(LoadRestaurant("Quiet"));
    audio->PlayBGMSound();
    EXPECT_FALSE(music->IsPlaying()) << "a group without a kBGM id";
}

TEST_F(LoadedAudioWorld, TurningMusicOffMutesWithoutStoppingAndOnRestartsItFromTheStart) {
    audio->PlayMapBGMSound();
    harness.RunFor(1);
    audio->SetBGMEnabled(false);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
    EXPECT_TRUE(music->IsPlaying());
    // The position has kept moving for the second that was run, so switching off only takes the
    // volume to zero.
    EXPECT_GT(music->Time(), 0.9f);

    audio->SetBGMEnabled(true);
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
    // A mere unmute would leave the position near one second; close to zero means the track was
    // started again.
    EXPECT_LT(music->Time(), 0.05f);
    EXPECT_EQ(ClipName(*music), "kBGMMap") << "no level runs, so the map music";
}

TEST_F(LoadedAudioWorld, EffectsOffLeavesTheMusicPlaying) {
    audio->SetSFXEnabled(false);
    audio->PlayMapBGMSound();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
}

struct AdCase {
    bool musicOn;
    float volumeDuring;
    float volumeAfter;
};

void PrintTo(const AdCase& c, std::ostream* os) {
    *os << (c.musicOn ? "music on" : "music off");
}

class AdvertStateTest : public LoadedAudioWorld, public ::testing::WithParamInterface<AdCase> {};

// Passing false silences the music for the advert and true ends that state. With the switch on,
// the volume goes 1, 0, 1; with it off it stays 0, because the end of an advert must not override
// the player's choice.
TEST_P(AdvertStateTest, MusicIsSilentAroundAnAdvertAndReturnsToTheRememberedSwitch) {
    audio->PlayMapBGMSound();
    audio->SetBGMEnabled(GetParam().musicOn);
    audio->SetAudioStateForAd(false);
    EXPECT_FLOAT_EQ(music->Volume(), GetParam().volumeDuring);
    audio->SetAudioStateForAd(true);
    EXPECT_FLOAT_EQ(music->Volume(), GetParam().volumeAfter);
}

INSTANTIATE_TEST_SUITE_P(Switch, AdvertStateTest,
                         ::testing::Values(AdCase{true, 0.0f, 1.0f}, AdCase{false, 0.0f, 0.0f}));

TEST_F(AudioWorld, ToggleBGMLeavesAMusicPlayerWithoutAClipSilent) {
    audio->ToggleBGM(true);
    EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
}

}  // namespace
}  // namespace Brisolo::audio_test
