// The sound synthesizer: WAV encoding, voices, clips, loops and the sequencer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tools/sfx/Music.h"
#include "tools/sfx/Synth.h"
#include "tools/sfx/Wav.h"

namespace tools::sfx {
namespace {

// Tests the synthesizer from the bottom up: WAV bytes, single voices, mixed clips, loops and
// finally the sequencer that turns patterns into voices. Voices, clips and music are filled in
// directly, without recipe files. Rendered sound is judged by what can be measured, such as
// period, zero crossings, energy and peak, and not by stored waveforms, so a voice may change its
// exact samples and still pass. The two readers rebuild little-endian numbers byte by byte, so the
// result does not depend on the machine's own byte order.
std::uint32_t Read32(const std::string& s, size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
// The bytes go through unsigned char because a plain char may be negative, and its sign bits would
// overwrite the high byte. The final cast restores the sign: bytes 01 80 form 0x8001, which is
// -32767.
std::int16_t Read16(const std::string& s, size_t at) {
    return static_cast<std::int16_t>(static_cast<unsigned char>(s[at]) |
                                     (static_cast<unsigned char>(s[at + 1]) << 8));
}

TEST(WavTest, WritesAPlayableMonoPcmHeaderAndClampedSamples) {
    const std::string wav = EncodeWav({0.0f, 1.0f, -1.0f, 2.0f, -0.5f}, 44100);
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out the tag and the size field itself, so 54 bytes are stored as 46.
    EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Read32(wav, 16), 16u);
    EXPECT_EQ(Read16(wav, 20), 1);  // PCM
    EXPECT_EQ(Read16(wav, 22), 1);  // mono
    EXPECT_EQ(Read32(wav, 24), 44100u);
    // Bytes per second: 44100 samples of 2 bytes in one channel.
    EXPECT_EQ(Read32(wav, 28), 88200u);
    EXPECT_EQ(Read16(wav, 32), 2);
    EXPECT_EQ(Read16(wav, 34), 16);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(Read32(wav, 40), 10u);
    EXPECT_EQ(Read16(wav, 44), 0);
    EXPECT_EQ(Read16(wav, 46), 32767);
    // Samples are scaled by 32767 in both directions, so -1 does not reach -32768. The 2.0 that
    // follows is clamped to full level instead of wrapping around to a negative value.
    EXPECT_EQ(Read16(wav, 48), -32767);
    EXPECT_EQ(Read16(wav, 50), 32767);
    // -0.5 * 32767 is -16383.5, which rounds away from zero.
    EXPECT_EQ(Read16(wav, 52), -16384);
}

// Counts sign changes between neighbouring samples, with zero counted as positive. A plain tone
// changes sign twice per period, so the count grows with its pitch.
int ZeroCrossings(const std::vector<float>& s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

// The lag of strongest self-similarity over the settled middle of a tone.
double PeriodInSamples(const std::vector<float>& s) {
    // The window skips the attack. At 44100 Hz it covers samples 2205 to 7349, and the largest lag
    // reads up to 7748, so the tone must be longer than that. The 0.21 second voices give 9261
    // samples.
    const size_t from = kSampleRate / 20, to = kSampleRate / 6;
    int best = 0;
    double bestScore = -1e9;
    // These lags cover tones from about 110 to 2205 Hz. A pitch outside that range cannot be
    // found.
    for (int lag = 20; lag < 400; ++lag) {
        double score = 0;
        for (size_t i = from; i < to; ++i) score += s[i] * s[i + lag];
        // A periodic tone also matches itself at multiples of its period. The strict comparison
        // keeps the shorter lag when scores are equal.
        if (score > bestScore) bestScore = score, best = lag;
    }
    return best;
}

TEST(SynthTest, VoicesSoundAtTheirPitchForTheirLength) {
    // Noise is left out because it has no period to measure.
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Pluck}) {
        Voice v;
        v.wave = wave;
        // 441 Hz gives a period of exactly 100 samples at 44100 Hz.
        v.freq = 441;
        v.duration = 0.2;
        v.envelope = {0.001, 0.01, 1.0, 0.01};
        const std::vector<float> s = RenderVoice(v);
        // The release is added after the duration: 0.2 + 0.01 seconds.
        EXPECT_EQ(s.size(), static_cast<size_t>(std::ceil(0.21 * kSampleRate)));
        EXPECT_NEAR(PeriodInSamples(s), kSampleRate / 441.0, 1.0) << static_cast<int>(wave);
        // Both ends must be near silence, or the voice would start and stop with a click.
        EXPECT_LT(std::abs(s.front()), 0.05f);
        EXPECT_LT(std::abs(s.back()), 0.05f);
    }
}

TEST(SynthTest, GlidesAndFiltersDoWhatTheySay) {
    Voice up;
    up.freq = 200;
    up.freqEnd = 800;
    up.duration = 1;
    // With no attack or release the voice lasts exactly one second at a steady level, so the last
    // samples still sound at the end of the glide.
    up.envelope = {0, 0, 1, 0};
    const std::vector<float> s = RenderVoice(up);
    const std::vector<float> first(s.begin(), s.begin() + kSampleRate / 10);
    const std::vector<float> last(s.end() - kSampleRate / 10, s.end());
    // The pitch rises fourfold, but each window already covers a tenth of the glide. A linear
    // glide averages 230 Hz in the first and 770 Hz in the last, a ratio of about 3.3, so the
    // limit is 3.
    EXPECT_GT(ZeroCrossings(last), 3 * ZeroCrossings(first));

    auto energy = [](const std::vector<float>& x) {
        double e = 0;
        for (float v : x) e += v * v;
        return e;
    };
    Voice noise;
    noise.wave = Wave::Noise;
    noise.duration = 0.5;
    const double open = energy(RenderVoice(noise));
    // The same voice is rendered again with only the filter changed, so the drop in energy is due
    // to the filter.
    noise.lowpass = 300;
    EXPECT_LT(energy(RenderVoice(noise)), open * 0.1);
}

TEST(SynthTest, ClipsAreNormalisedAndDeterministic) {
    Clip clip;
    clip.peak = 0.5;
    Voice a;
    a.wave = Wave::Noise;
    a.seed = 7;
    // The gain of 3 would go far over full level. The clip must still come out at its peak of 0.5.
    a.gain = 3;
    clip.voices = {a};
    const std::vector<float> first = RenderClip(clip);
    float loudest = 0;
    for (float v : first) loudest = std::max(loudest, std::abs(v));
    EXPECT_NEAR(loudest, 0.5f, 1e-4);
    // Exact equality of floats is intended: the same seed has to give the same samples, bit for
    // bit.
    EXPECT_EQ(RenderClip(clip), first);
    clip.voices[0].seed = 8;
    EXPECT_NE(RenderClip(clip), first);
}

TEST(SynthTest, EchoLengthensAOneShot) {
    Clip clip;
    Voice v;
    v.duration = 0.05;
    v.envelope.release = 0.01;
    clip.voices = {v};
    const size_t dry = RenderClip(clip).size();
    clip.echo = Echo{0.1, 0.5, 0.5};
    const std::vector<float> wet = RenderClip(clip);
    // The dry clip lasts 0.06 seconds. The echo must add more than half a second, which is over
    // five delays of 0.1 seconds.
    EXPECT_GT(wet.size(), dry + kSampleRate / 2);
    // The first repeat is heard one delay later.
    const size_t at = static_cast<size_t>(0.12 * kSampleRate);
    // The search covers 500 samples from 0.12 seconds, about 11 milliseconds. The dry voice ended
    // at 0.06, so what sounds there is the echo.
    float repeat = 0;
    for (size_t i = at; i < at + 500; ++i) repeat = std::max(repeat, std::abs(wet[i]));
    EXPECT_GT(repeat, 0.1f);
}

TEST(SynthTest, LoopsHaveTheirExactLengthAndWrapTailsToTheStart) {
    Clip clip;
    clip.loop = true;
    clip.length = 1.0;
    Voice late;
    late.at = 0.9;
    late.duration = 0.3;  // runs 0.2 s past the end
    late.envelope = {0.001, 0.01, 1, 0.01};
    clip.voices = {late};
    const std::vector<float> s = RenderClip(clip);
    // The loop keeps its length of one second although the voice ends after 1.2.
    ASSERT_EQ(s.size(), static_cast<size_t>(kSampleRate));
    float head = 0;
    // Nothing starts before 0.9 seconds, so sound in the first tenth can only be the tail carried
    // over from the end.
    for (size_t i = 0; i < kSampleRate / 10; ++i) head = std::max(head, std::abs(s[i]));
    EXPECT_GT(head, 0.5f);
    // The joint is continuous: the step across end -> start is like any step inside the tone.
    EXPECT_LT(std::abs(s.front() - s.back()), 0.1f);
}

TEST(MusicTest, NoteNamesMapToSemitonesFromA4) {
    // Octave numbers change at C and not at A, so C4 lies 9 semitones below A4 and Bb3 lies 11
    // below. C0 is four octaves under C4: -9 - 48 = -57.
    const std::pair<const char*, double> cases[] = {{"A4", 0},  {"C4", -9},  {"C#4", -8}, {"Bb3", -11},
                                                    {"A5", 12}, {"C0", -57}, {"G#8", 47}};
    for (const auto& [name, semitones] : cases) EXPECT_DOUBLE_EQ(NoteSemitones(name), semitones) << name;
    EXPECT_NEAR(SemitonesToFrequency(NoteSemitones("C4")), 261.63, 0.01);
    // Rejected are an unknown letter, a missing octave, a stray character in the middle or at the
    // end, a lower-case letter, and C9, which is above the accepted range.
    for (const char* bad : {"H4", "A", "A#", "Cx4", "C9", "c4", "A4x"})
        EXPECT_THROW(NoteSemitones(bad), std::invalid_argument) << bad;
}

TEST(MusicTest, TracksRepeatTheirSequenceTransposedAndSwungUntilTheLoopIsFull) {
    Music music;
    music.tempo = 120;  // half a second per beat
    music.beatsPerBar = 4;
    music.bars = 2;
    music.swing = 0.5;
    Voice layer;
    // The layer's own pitches matter only as a ratio here, since the notes replace them: the glide
    // falls to half.
    layer.freq = 100;
    layer.freqEnd = 50;
    music.instruments["lead"] = {layer};
    // The pattern is 2 beats long. Its first note lasts a full beat at full gain, and its second
    // starts half a beat in, an octave up, with half the length and half the gain.
    music.patterns["two"] = Pattern{2, {NoteEvent{0, {0}, 1, 1}, NoteEvent{0.5, {12}, 0.5, 0.5}}};
    music.tracks = {Track{"lead", 0.8, {{"two", 0}, {"two", 12}}}};
    const std::vector<Voice> voices = Sequence(music);
    ASSERT_EQ(voices.size(), 8u);  // 8 beats of a 2-beat pattern, two notes each
    EXPECT_DOUBLE_EQ(voices[0].at, 0);
    // Semitone 0 means A4, so the note sets 440 Hz in place of the layer's 100.
    EXPECT_NEAR(voices[0].freq, 440, 1e-9);
    EXPECT_NEAR(voices[0].freqEnd, 220, 1e-9);  // the layer's glide ratio survives
    EXPECT_DOUBLE_EQ(voices[0].duration, 0.5);
    // Half a beat is 0.25 seconds, and a swing of 0.5 delays it by another 0.125.
    EXPECT_DOUBLE_EQ(voices[1].at, 0.375);  // off-beat swung by half its eighth
    // The track's 0.8 times the note's 0.5.
    EXPECT_NEAR(voices[1].gain, 0.4, 1e-12);
    EXPECT_NEAR(voices[2].freq, 880, 1e-9);  // second use, an octave up
    // Two patterns of 2 beats last 2 seconds, half the loop, so the fifth voice begins the second
    // pass.
    EXPECT_DOUBLE_EQ(voices[4].at, 2.0);     // sequence starts over
    EXPECT_NE(voices[0].seed, voices[4].seed);
    EXPECT_DOUBLE_EQ(music.LoopSeconds(), 4.0);

    // A track that names an unknown instrument, or a pattern that was not defined, is an error and
    // not a silent track.
    music.tracks = {Track{"missing", 1, {{"two", 0}}}};
    EXPECT_THROW(Sequence(music), std::runtime_error);
    music.tracks = {Track{"lead", 1, {{"nothing", 0}}}};
    EXPECT_THROW(Sequence(music), std::runtime_error);
}

}  // namespace
}  // namespace tools::sfx
