// Sound recipe files: clip parsing, groups, includes and the written index.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"
#include "tools/sfx/RecipeParser.h"
#include "tools/sfx/SoundGroupWriter.h"

namespace tools::sfx {
namespace {

using Json = nlohmann::ordered_json;

// Follows a sound recipe from JSON to files: ParseClip turns one entry into voices, LoadSoundGroup
// merges a group file with its includes, and WriteSoundGroup writes the WAV files and their index.
// The clip tests parse text in memory, while the group tests use a temporary folder. Json is the
// ordered variant, so clips and index items keep the order of the recipe, and the checks by
// position depend on that. WriteFile creates missing parent folders before it opens the file.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(SoundGroupLabelTest, RestaurantIdsGetTheGroupFormAndLabelsStay) {
    // An id is wrapped as "k" + id + "SoundGroup".
    EXPECT_EQ(SoundGroupLabel("CoffeeShop"), "kCoffeeShopSoundGroup");
    EXPECT_EQ(SoundGroupLabel("Japanese"), "kJapaneseSoundGroup");
    EXPECT_EQ(SoundGroupLabel("kGeneralSoundGroup"), "kGeneralSoundGroup");
    // The text "SoundGroup" anywhere in the name marks it as a label already. This one lacks the
    // leading k and does not end in it, yet it stays as it is.
    EXPECT_EQ(SoundGroupLabel("MySoundGroupX"), "MySoundGroupX");
}

TEST(ClipRecipeTest, ReadsVoicesWithNotesEnvelopesAndRepeats) {
    // The first voice repeats three times and the second stands alone, so copies fill indices 0 to
    // 2 and the sine voice is index 3.
    const Clip clip = ParseClip("kSFXTest", Json::parse(R"({
        "peak": 0.5, "echo": { "delay": 0.2, "feedback": 0.4, "mix": 0.1 },
        "voices": [
          { "wave": "square", "note": "A5", "noteEnd": "A6", "duty": 0.25, "at": 0.1, "duration": 0.05,
            "env": { "attack": 0.01, "decay": 0.02, "sustain": 0.5, "release": 0.03 },
            "repeat": { "count": 3, "every": 0.1, "transpose": 12, "gain": 0.5 } },
          { "wave": "sine", "freq": 300, "fm": { "ratio": 2, "index": 3, "indexEnd": 0 } } ] })"),
                                "test");
    EXPECT_EQ(clip.id, "kSFXTest");
    EXPECT_DOUBLE_EQ(clip.peak, 0.5);
    ASSERT_TRUE(clip.echo.has_value());
    EXPECT_DOUBLE_EQ(clip.echo->feedback, 0.4);
    ASSERT_EQ(clip.voices.size(), 4u);
    EXPECT_EQ(clip.voices[0].wave, Wave::Square);
    // A5 is 12 semitones above A4 at 440 Hz, which doubles it to 880. A6 doubles it again.
    EXPECT_NEAR(clip.voices[0].freq, 880, 1e-9);
    EXPECT_NEAR(clip.voices[0].freqEnd, 1760, 1e-9);
    EXPECT_DOUBLE_EQ(clip.voices[0].envelope.release, 0.03);
    EXPECT_DOUBLE_EQ(clip.voices[2].at, 0.1 + 0.2);
    // Transposing adds up from copy to copy: the third is 2 * 12 semitones higher, so 880 becomes
    // 3520.
    EXPECT_NEAR(clip.voices[2].freq, 3520, 1e-6);
    // Gain multiplies per copy, so 1 * 0.5 * 0.5 leaves 0.25 for the third.
    EXPECT_DOUBLE_EQ(clip.voices[2].gain, 0.25);
    // Copies get seeds of their own, so a repeated noise voice does not play identical samples.
    EXPECT_NE(clip.voices[0].seed, clip.voices[1].seed);
    // An explicit 0 must survive as a value and not be taken for a field that was left out.
    EXPECT_DOUBLE_EQ(clip.voices[3].fmIndexEnd, 0);
    EXPECT_FALSE(clip.loop);
}

TEST(ClipRecipeTest, MusicBecomesALoopOfItsBars) {
    // The pattern lasts one bar, so both tracks have to play it twice to fill the two bars. "p@2"
    // raises it by 2 semitones, "x" plays the instrument at its own pitch, and the final 12 is the
    // transpose that a group would pass in.
    const Clip clip = ParseClip("kBGMTest", Json::parse(R"({ "music": {
        "tempo": 60, "beatsPerBar": 3, "bars": 2,
        "instruments": { "bell": { "wave": "sine" }, "drum": [{ "wave": "noise" }, { "wave": "sine", "freq": 80 }] },
        "patterns": { "p": { "beats": 3, "notes": [[0, "C4 E4", 1], [1, "x", 0.5, 0.5]] } },
        "tracks": [{ "instrument": "bell", "sequence": ["p@2"] }, { "instrument": "drum", "sequence": ["p"] }] } })"),
                                "test", 12);
    // The recipe has no loop field, so music alone makes the clip a loop.
    EXPECT_TRUE(clip.loop);
    // At 60 beats per minute a beat lasts one second, so 2 bars of 3 beats are 6 seconds.
    EXPECT_DOUBLE_EQ(clip.length, 6.0);
    // bell: 2 bars x (2 chord tones + 1 own-pitch note); drum: 2 layers x 3 notes per bar.
    EXPECT_EQ(clip.voices.size(), 6u + 12u);
    // C4 up 2 by the pattern and 12 by the group's transpose.
    EXPECT_NEAR(clip.voices[0].freq, 261.6256 * std::pow(2.0, 14 / 12.0), 1e-3);
}

TEST(ClipRecipeTest, NamesTheFieldAtFault) {
    // Each pair holds a recipe and the text its error must contain. The pattern with a note that
    // lacks a length is refused though no track plays it, so unused parts are checked too. An
    // instrument may not set "at", because start times come from the pattern. With "p@up" the
    // transpose is rejected before the missing instrument is noticed.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"voices": [{"wave": "sine", "frq": 3}]})", "frq"},
        {R"({"voices": [{"wave": "organ"}]})", "organ"},
        {R"({"voices": [{"freq": 3}]})", "wave"},
        {R"({"voices": [{"wave": "sine", "freq": -3}]})", "freq"},
        {R"({"voices": [{"wave": "sine", "note": "Q4"}]})", "Q4"},
        {R"({"voices": [{"wave": "sine", "freq": 3, "note": "A4"}]})", "not both"},
        {R"({"voices": [{"wave": "noise", "fm": {"ratio": 2}}]})", "fm"},
        {R"({"voices": [{"wave": "sine", "env": {"attack": 0.1, "hold": 1}}]})", "hold"},
        {R"({"voices": []})", "voices"},
        {R"({})", "exactly one"},
        {R"({"voices": [{"wave": "sine"}], "echo": {"feedback": 2}})", "feedback"},
        {R"({"music": {"tempo": 90, "instruments": {}, "patterns": {}, "tracks": [{"instrument": "x", "sequence": ["p"]}]}})",
         "instrument \"x\""},
        {R"({"music": {"instruments": {"i": {"wave": "sine"}}, "patterns": {"p": {"notes": [[0, "A4"]]}}, "tracks": []}})",
         "a note"},
        {R"({"music": {"instruments": {"i": {"wave": "sine", "at": 1}}, "patterns": {}, "tracks": []}})",
         "\"at\""},
        {R"({"music": {"instruments": {}, "patterns": {}, "tracks": [{"instrument": "i", "sequence": ["p@up"]}]}})",
         "p@up"},
    };
    for (const auto& [recipe, mention] : cases) {
        // The message has to be read, so the exception is caught by hand instead of using
        // EXPECT_THROW.
        try {
            ParseClip("kSFXBad", Json::parse(recipe), "where");
            ADD_FAILURE() << "accepted " << recipe;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(mention), std::string::npos) << e.what();
        }
    }
}

TEST(SoundGroupTest, IncludesTransposeSharedClipsAndVariantsGetTheirOwnFiles) {
    test_support::TempDir dir;
    // The value of kSFXCoin is an array, which makes its two recipes variants of one id.
    WriteFile(dir / "shared/kitchen.json", R"({"clips": {
        "kSFXDing": {"voices": [{"wave": "sine", "note": "A4"}]},
        "kSFXCoin": [{"voices": [{"wave": "sine", "freq": 900}]}, {"voices": [{"wave": "sine", "freq": 1000}]}] }})");
    // The include path is relative to the folder of this group file, not to the directory the test
    // runs in.
    WriteFile(dir / "kCafeSoundGroup.json", R"({"group": "Cafe",
        "include": [{"file": "shared/kitchen.json", "transpose": 12}],
        "clips": {"kBGMCafe": {"voices": [{"wave": "triangle", "duration": 0.5}], "loop": true}}})");
    const SoundGroupRecipe group = LoadSoundGroup(dir / "kCafeSoundGroup.json");
    EXPECT_EQ(group.label, "kCafeSoundGroup");
    // One ding, two coin variants and the group's own music make four. Included clips come before
    // the group's own.
    ASSERT_EQ(group.clips.size(), 4u);
    // The include's transpose of 12 lifts A4 from 440 to 880.
    EXPECT_NEAR(group.clips[0].voices[0].freq, 880, 1e-9);
    // The inputs are the group file and the file it includes.
    EXPECT_EQ(group.inputs.size(), 2u);

    // Stands for a clip left by an earlier build that the recipe no longer has. The last check of
    // this test expects WriteSoundGroup to delete it.
    WriteFile(dir / "out/kCafeSoundGroup/kSFXOld.wav", "stale");
    WriteSoundGroup(group, dir / "out");
    const Json index = Json::parse(std::ifstream(dir / "out/kCafeSoundGroup.json"));
    EXPECT_EQ(index["group"], "kCafeSoundGroup");
    ASSERT_EQ(index["items"].size(), 4u);
    // The first variant keeps the plain file name and the second gets "_2".
    const char* files[] = {"kCafeSoundGroup/kSFXDing.wav", "kCafeSoundGroup/kSFXCoin.wav",
                           "kCafeSoundGroup/kSFXCoin_2.wav", "kCafeSoundGroup/kBGMCafe.wav"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(index["items"][i]["file"], files[i]);
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / "out" / files[i])) << files[i];
    }
    // Both variants carry the same id in the index and differ only in their file.
    EXPECT_EQ(index["items"][1]["id"], "kSFXCoin");
    EXPECT_EQ(index["items"][2]["id"], "kSFXCoin");
    EXPECT_EQ(index["items"][3]["loop"], true);
    // The recipe sets no length for the loop, so it comes from the voice's duration.
    EXPECT_DOUBLE_EQ(index["items"][3]["length"].get<double>(), 0.5);
    // Half a second at 44100 samples per second is 22050 samples of 2 bytes, after a 44 byte
    // header.
    EXPECT_EQ(std::filesystem::file_size(dir / "out/kCafeSoundGroup/kBGMCafe.wav"), 44u + 2u * 22050u);
    EXPECT_FALSE(std::filesystem::exists(dir / "out/kCafeSoundGroup/kSFXOld.wav"));
}

TEST(SoundGroupTest, RejectsAClipDefinedBothInAnIncludeAndTheGroup) {
    test_support::TempDir dir;
    WriteFile(dir / "shared.json", R"({"clips": {"kSFXDing": {"voices": [{"wave": "sine"}]}}})");
    // An include may be a plain path, as here, or an object with a transpose. The group's clip
    // does not override the included one: defining an id twice is an error.
    WriteFile(dir / "g.json", R"({"group": "G", "include": ["shared.json"],
        "clips": {"kSFXDing": {"voices": [{"wave": "saw"}]}}})");
    EXPECT_THROW(LoadSoundGroup(dir / "g.json"), std::runtime_error);
    // An include that is not there stops the load instead of being skipped.
    WriteFile(dir / "h.json", R"({"group": "H", "include": ["absent.json"]})");
    EXPECT_THROW(LoadSoundGroup(dir / "h.json"), std::runtime_error);
}

}  // namespace
}  // namespace tools::sfx
