/*
 * Decodes WAV files built in memory and checks the samples, the length and the error texts of
 * AudioClip::FromWav. WavSpec describes the format, WavFile wraps sample bytes in a header, and
 * the decoded result is expected as signed 16-bit samples whatever the source format.
 */
#include "engine/sound/AudioClip.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "tests/engine/sound/WavBytes.h"

namespace engine {
namespace {

using test::PutLe;
using test::WavFile;
using test::WavSpec;

// Copies the bits of each float unchanged into four little-endian bytes, the layout of float
// samples in a WAV file.
std::string Float32(const std::vector<float>& samples) {
    std::string out;
    for (float s : samples) PutLe(out, std::bit_cast<std::uint32_t>(s), 4);
    return out;
}

TEST(AudioClipTest, DecodesEachSampleFormatToSixteenBits) {
    struct Case {
        const char* name;
        WavSpec shape;
        std::string data;
        std::vector<std::int16_t> expected;
    };
    // Eight-bit samples are unsigned around 0x80, so 0xC0 becomes (192 - 128) * 256. Wider
    // integers keep their top 16 bits: the bytes 00 10 20 are 0x201000 and give 0x2010. Floats are
    // clamped to the range -1 to 1 and scaled by 32767, so -2 gives -32767 and 0.5 rounds to
    // 16384. Byte strings that contain zeros pass their length, or they would end at the first
    // one.
    const std::vector<Case> cases = {
        {"pcm16 mono", {}, test::Pcm16({0, 1000, -32768, 32767}), {0, 1000, -32768, 32767}},
        {"pcm8 stereo",
         {.channels = 2, .bits = 8},
         std::string("\x80\xFF\x00\xC0", 4),
         {0, 127 * 256, -32768, 64 * 256}},
        {"pcm24", {.bits = 24}, std::string("\x00\x10\x20\xFF\xFF\xFF", 6), {0x2010, -1}},
        {"pcm32", {.bits = 32}, std::string("\x00\x00\x34\x12\x00\x00\x00\x80", 8), {0x1234, -32768}},
        {"float32 clamps", {.format = 3, .bits = 32}, Float32({0.5f, -2.0f, 1.0f}), {16384, -32767, 32767}},
        {"extensible pcm16", {.format = 0xFFFE, .channels = 2}, test::Pcm16({7, -7}), {7, -7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::FromWav(WavFile(c.shape, c.data), "clip");
        ASSERT_TRUE(clip) << clip.Error();
        EXPECT_EQ(clip.Value().Samples(), c.expected);
        EXPECT_EQ(clip.Value().Channels(), c.shape.channels);
        EXPECT_EQ(clip.Value().SampleRate(), static_cast<int>(c.shape.sampleRate));
    }
}

TEST(AudioClipTest, LengthCountsFramesNotSamples) {
    // 4000 samples over 2 channels are 2000 frames, and at 4000 frames a second they last 0.5
    // seconds.
    WavSpec stereo{.channels = 2, .sampleRate = 4000};
    auto clip =
        AudioClip::FromWav(WavFile(stereo, test::Pcm16(std::vector<std::int16_t>(4000, 0))), "stereo");
    ASSERT_TRUE(clip) << clip.Error();
    EXPECT_EQ(clip.Value().FrameCount(), 2000u);
    EXPECT_FLOAT_EQ(clip.Value().Length(), 0.5f);
}

TEST(AudioClipTest, SkipsUnknownChunksAndTheirPadding) {
    std::string file = WavFile({}, test::Pcm16({5, 6}));
    // An odd-sized "LIST" chunk (padded to even) before "fmt ".
    std::string extra = "LIST";
    // The size field says 3 and leaves out the padding byte. A reader that moves on by 3 instead
    // of 4 would start one byte early and miss "fmt ".
    PutLe(extra, 3, 4);
    extra += "abc";
    extra += '\0';
    // Offset 12 is just behind the RIFF tag, the size and the WAVE tag, where the first chunk
    // begins.
    file.insert(12, extra);
    auto clip = AudioClip::FromWav(file, "tagged");
    ASSERT_TRUE(clip) << clip.Error();
    EXPECT_EQ(clip.Value().Samples(), (std::vector<std::int16_t>{5, 6}));
}

TEST(AudioClipTest, RejectsDamagedFilesWithAReason) {
    const std::string good = WavFile({}, test::Pcm16({1, 2, 3}));
    // The data chunk still announces 6 bytes, but only 4 are left.
    std::string truncated = good.substr(0, good.size() - 2);
    // Keeps the 12-byte file header and the 24-byte format chunk, and cuts right before the data
    // chunk.
    std::string noData = good.substr(0, 36);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", "", "not a RIFF/WAVE file"},
        {"other RIFF", "RIFF" + std::string(4, '\0') + "AVI ", "not a RIFF/WAVE file"},
        {"data past the end", truncated, "runs past the end"},
        {"no data chunk", noData, "no data chunk"},
        {"12-bit", WavFile({.bits = 12}, "xx"), "not supported"},
        {"float64", WavFile({.format = 3, .bits = 64}, std::string(8, '\0')), "not supported"},
        {"no channels", WavFile({.channels = 0}, ""), "0 channels"},
        {"sample rate zero", WavFile({.sampleRate = 0}, ""), "sample rate 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::FromWav(c.bytes, "bad");
        ASSERT_FALSE(clip);
        // The message must also name the clip, so that a failure can be traced to its file.
        EXPECT_NE(clip.Error().find("\"bad\""), std::string::npos) << clip.Error();
        EXPECT_NE(clip.Error().find(c.reason), std::string::npos) << clip.Error();
    }
}

}  // namespace
}  // namespace engine
