/*
 * Synthesizes clips sample by sample. RenderClip sizes a buffer, has RenderVoice produce each
 * voice on its own, mixes the results at their start times, then applies echo, normalisation and,
 * for one-shots, end fades. RenderVoice runs an oscillator through the filters, drive and
 * envelope. In a loop, whatever passes the end is folded back onto the beginning, both in the mix
 * and in the echo. Noise, filter and string state live inside one RenderVoice call, so voices do
 * not disturb each other.
 */
#include "tools/sfx/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools::sfx {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Xorshift generator. A zero state would stay zero for ever, so a zero seed is replaced by a
// non-zero constant.
class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed ? seed : 0x9E3779B9u) {}
    // Uniform in [-1, 1).
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state;
};

// Two-pole filter (the common "cookbook" biquad), coefficients refreshed while the cutoff glides.
class Biquad {
public:
    void SetLowpass(double cutoff, double q) { Set(cutoff, q, true); }
    void SetHighpass(double cutoff, double q) { Set(cutoff, q, false); }
    double Process(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    // The limits on cutoff and q keep alpha positive and finite, which the filter needs to stay
    // stable. Dividing by a0 here saves Process from doing it.
    void Set(double cutoff, double q, bool low) {
        const double f = std::clamp(cutoff, 10.0, kSampleRate * 0.45);
        const double w = kTwoPi * f / kSampleRate;
        const double alpha = std::sin(w) / (2 * std::max(q, 0.1));
        const double c = std::cos(w);
        const double a0 = 1 + alpha;
        b0 = (low ? (1 - c) / 2 : (1 + c) / 2) / a0;
        b1 = (low ? (1 - c) : -(1 + c)) / a0;
        b2 = b0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    // The last two inputs and outputs. Set leaves them alone, so refreshing the cutoff mid-voice
    // does not restart the filter.
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// Removes the step at each wrap of a saw or square (polynomial band-limited step).
double PolyBlep(double t, double dt) {
    // Just after the wrap the correction runs from -1 to 0, and just before it (below) from 0 to
    // 1. Subtracted from a saw, it brings both sides of the jump to 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Level at t seconds, with the release beginning at gate. The release starts from whatever level
// was reached: with attack 0.1 and gate 0.05 the note fades from 0.5, without jumping to the
// sustain level.
double EnvelopeAt(const Envelope& env, double t, double gate) {
    auto held = [&](double u) {
        if (u < env.attack) return env.attack > 0 ? u / env.attack : 1.0;
        u -= env.attack;
        if (u < env.decay) return 1 - (1 - env.sustain) * (u / env.decay);
        return env.sustain;
    };
    if (t < gate) return held(t);
    if (env.release <= 0) return 0;
    const double r = (t - gate) / env.release;
    return r >= 1 ? 0 : held(gate) * (1 - r);
}

double Lerp(double a, double b, double k) {
    return a + (b - a) * k;
}

// Exponential glide: equal musical steps per second.
double GlideAt(double from, double to, double k) {
    // A ratio needs two positive values; otherwise the start value is held. From 200 to 800, k =
    // 0.5 gives 400.
    if (to <= 0 || from <= 0) return from;
    return from * std::pow(to / from, k);
}

// Karplus-Strong string: a noise burst circulating through a delay line that averages and damps it.
class Pluck {
public:
    Pluck(double freq, double damping, Random& random) {
        const double period = kSampleRate / std::max(freq, 20.0);
        length = std::max<size_t>(2, static_cast<size_t>(std::ceil(period)) + 2);
        line.assign(length, 0.0);
        for (size_t i = 0; i < length; ++i) line[i] = random.Next();
        loss = 0.999 - 0.02 * std::clamp(damping, 0.0, 1.0);
        brightness = 0.5 + 0.3 * (1 - std::clamp(damping, 0.0, 1.0));
        delay = period - (1 - brightness);  // the two-tap average delays by its older tap's weight
    }
    double Next() {
        const double read = static_cast<double>(write) - delay;
        const double wrapped = read < 0 ? read + length : read;
        const size_t i0 = static_cast<size_t>(wrapped) % length;
        const size_t i1 = (i0 + 1) % length;
        const double frac = wrapped - std::floor(wrapped);
        // i0 is the older neighbour of the fractional read point, i1 the newer. With delay 99.8,
        // write 0 and 102 slots the read point is 2.2, so slot 3 gets weight 0.2.
        const double delayed = Lerp(line[i0], line[i1], frac);
        const size_t previous = (i0 + length - 1) % length;
        const double out = loss * (brightness * delayed + (1 - brightness) * line[previous]);
        line[write] = out;
        write = (write + 1) % length;
        return out;
    }

private:
    std::vector<double> line;
    size_t length = 0;
    size_t write = 0;
    double delay = 0;
    double loss = 0.99;
    double brightness = 0.5;
};

void Normalise(std::vector<float>& samples, double peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0) return;
    const float k = static_cast<float>(peak / loudest);
    for (float& s : samples) s *= k;
}

// Clicks at the very ends of one-shot clips come from a non-zero first or last sample.
void FadeEnds(std::vector<float>& samples) {
    // About 2 ms per end, but at most half the clip, so the two ramps cannot overlap. The first
    // step has k = 0, which forces both outermost samples to zero.
    const size_t fade = std::min<size_t>(samples.size() / 2, kSampleRate / 500);
    for (size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= k;
        samples[samples.size() - 1 - i] *= k;
    }
}

void ApplyEcho(std::vector<float>& samples, const Echo& echo, bool wrap) {
    // At least one sample, so wet[i - delay] below is already computed when it is read.
    const size_t delay = std::max<size_t>(1, static_cast<size_t>(std::lround(echo.delay * kSampleRate)));
    const size_t n = samples.size();
    if (n == 0) return;
    const std::vector<float> dry = samples;
    std::vector<float> wet(n, 0.0f);
    if (!wrap) {
        for (size_t i = delay; i < n; ++i)
            wet[i] = static_cast<float>(echo.feedback * (dry[i - delay] + wet[i - delay]));
    } else {
        // Run the feedback around the loop until what is left of the first lap is inaudible, so the
        // echo state at the end equals the state at the start.
        const double laps =
            std::ceil(std::log(1e-5) / std::log(std::max(echo.feedback, 1e-3)) * delay / n) + 1;
        // Feedback 0.5 takes about 16.6 repeats to fall to 1e-5; with a delay of a quarter loop
        // that is 4.15 laps, rounded up to 5, plus one: 6. The cap of 64 bounds the work for
        // long-ringing echoes.
        const size_t steps = static_cast<size_t>(std::min(laps, 64.0)) * n;
        for (size_t step = 0; step < steps; ++step) {
            const size_t i = step % n;
            const size_t j = (i + n - delay % n) % n;
            wet[i] = static_cast<float>(echo.feedback * (dry[j] + wet[j]));
        }
    }
    for (size_t i = 0; i < n; ++i) samples[i] = dry[i] + static_cast<float>(echo.mix) * wet[i];
}

}  // namespace

std::vector<float> RenderVoice(const Voice& v) {
    const double seconds = v.duration + v.envelope.release;
    const size_t count = static_cast<size_t>(std::max(0.0, std::ceil(seconds * kSampleRate)));
    std::vector<float> out(count, 0.0f);
    Random random(v.seed);
    std::optional<Pluck> pluck;
    // The string is tuned once from v.freq, so glides and vibrato do not bend it.
    if (v.wave == Wave::Pluck) pluck.emplace(v.freq, v.damping, random);
    Biquad low, high;
    double phase = 0, modPhase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // k spans the release as well, so pitch, FM index and low-pass glides go on after the
        // gate.
        const double k = seconds > 0 ? t / seconds : 0;
        double freq = GlideAt(v.freq, v.freqEnd, k);
        if (v.vibratoDepth > 0)
            freq *= std::pow(2.0, v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * t) / 12.0);
        const double dt = freq / kSampleRate;

        double s = 0;
        switch (v.wave) {
            case Wave::Sine: {
                double offset = 0;
                if (v.fmRatio > 0) {
                    // Sidebands reach about freq + (index + 1) * modulator; capping the index keeps
                    // high bells below Nyquist instead of folding back as harsh aliases.
                    const double modulator = freq * v.fmRatio;
                    const double ceiling = std::max(0.0, (0.45 * kSampleRate - freq) / modulator - 1);
                    const double index =
                        std::min(ceiling, v.fmIndexEnd >= 0 ? Lerp(v.fmIndex, v.fmIndexEnd, k) : v.fmIndex);
                    offset = index * std::sin(kTwoPi * modPhase);
                    modPhase += dt * v.fmRatio;
                    modPhase -= std::floor(modPhase);
                }
                s = std::sin(kTwoPi * phase + offset);
                break;
            }
            case Wave::Square:
                // The first correction smooths the rising edge at the wrap, the second the falling
                // edge at duty: with duty and phase both 0.25 the fmod gives 0, the point of the
                // step.
                s = (phase < v.duty ? 1.0 : -1.0) + PolyBlep(phase, dt) -
                    PolyBlep(std::fmod(phase + 1 - v.duty, 1.0), dt);
                break;
            case Wave::Triangle:
                s = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Saw:
                s = 2 * phase - 1 - PolyBlep(phase, dt);
                break;
            case Wave::Noise:
                s = random.Next();
                break;
            case Wave::Pluck:
                s = pluck->Next();
                break;
        }
        phase += dt;
        phase -= std::floor(phase);

        if (v.lowpass > 0) {
            // Sample 0 passes this test, so the coefficients are set before their first use.
            if (i % 32 == 0)
                low.SetLowpass(v.lowpassEnd > 0 ? GlideAt(v.lowpass, v.lowpassEnd, k) : v.lowpass, v.q);
            s = low.Process(s);
        }
        if (v.highpass > 0) {
            if (i == 0) high.SetHighpass(v.highpass, v.q);
            s = high.Process(s);
        }
        // Dividing by tanh of the same gain keeps full scale at full scale: drive 0.5 multiplies
        // by 5, so 1 stays 1 while 0.5 rises to about 0.99. The envelope comes afterwards, so
        // fading a note does not change its distortion.
        if (v.drive > 0) s = std::tanh(s * (1 + 8 * v.drive)) / std::tanh(1 + 8 * v.drive);
        out[i] = static_cast<float>(s * v.gain * EnvelopeAt(v.envelope, t, v.duration));
    }
    return out;
}

std::vector<float> RenderClip(const Clip& clip) {
    double end = clip.length;
    // A loop keeps its exact length. A one-shot grows to hold its latest voice and then the echo's
    // decay to a thousandth: delay 0.25 and feedback 0.5 take about 10 repeats, adding about 2.5
    // s, with 3 s as the limit.
    if (!clip.loop) {
        for (const Voice& v : clip.voices) end = std::max(end, v.End());
        if (clip.echo && clip.echo->feedback > 0)
            end += std::min(3.0, clip.echo->delay * std::log(1e-3) / std::log(clip.echo->feedback));
    }
    // At least one sample, which also keeps at % n below from dividing by zero.
    const size_t n = static_cast<size_t>(std::max<long>(1, std::lround(end * kSampleRate)));
    std::vector<float> mix(n, 0.0f);
    for (const Voice& v : clip.voices) {
        const std::vector<float> voice = RenderVoice(v);
        const size_t start = static_cast<size_t>(std::lround(v.at * kSampleRate));
        for (size_t i = 0; i < voice.size(); ++i) {
            const size_t at = start + i;
            if (clip.loop)
                mix[at % n] += voice[i];
            else if (at < n)
                mix[at] += voice[i];
        }
    }
    // Echo changes the peak, so it has to come before normalising. A loop gets no fade, since that
    // would put a dip at its seam.
    if (clip.echo) ApplyEcho(mix, *clip.echo, clip.loop);
    Normalise(mix, clip.peak);
    if (!clip.loop) FadeEnds(mix);
    return mix;
}

}  // namespace tools::sfx
