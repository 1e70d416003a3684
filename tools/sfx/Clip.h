#pragma once
// A sound clip as the synthesizer sees it: voices placed in time, plus clip-wide effects. Music is
// expanded into voices by the sequencer before it gets here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tools::sfx {

inline constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Triangle, Saw, Noise, Pluck };

struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.7;  // level held from the end of decay until the gate closes
    double release = 0.05;
};

struct Voice {
    Wave wave = Wave::Sine;
    double at = 0;          // start, seconds from the clip start
    double duration = 0.1;  // gate length; the release follows it
    double freq = 440;
    double freqEnd = 0;  // > 0: exponential glide to this over the whole voice
    double duty = 0.5;   // square pulse width
    double vibratoRate = 0;
    double vibratoDepth = 0;  // semitones
    double fmRatio = 0;       // > 0: sine carrier frequency-modulated by a sine at freq * ratio
    double fmIndex = 0;
    double fmIndexEnd = -1;  // >= 0: modulation index glides to this (bell and e-piano decays)
    double gain = 1;
    double lowpass = 0;  // Hz, 0 = off
    double lowpassEnd = 0;
    double highpass = 0;
    double q = 0.707;
    double drive = 0;      // tanh saturation, 0 = clean
    double damping = 0.5;  // pluck: 0 rings long and bright, 1 dies fast and dull
    std::uint32_t seed = 1;
    Envelope envelope;

    double End() const { return at + duration + envelope.release; }
};

struct Echo {
    double delay = 0.12;
    double feedback = 0.3;
    double mix = 0.3;
};

struct Clip {
    std::string id;
    std::vector<Voice> voices;
    std::optional<Echo> echo;
    double peak = 0.8;  // the clip is normalised so its loudest sample reaches this
    bool loop = false;
    double length = 0;  // loops: the exact loop length; others: 0 = until the last voice (and echo) ends
};

}  // namespace tools::sfx
