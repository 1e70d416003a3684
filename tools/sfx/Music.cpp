/*
 * Converts note names to pitches and expands a piece of music into voices with start times in
 * seconds. Sequence checks each track's instrument and patterns first, then lays the patterns end
 * to end until the loop is full, adding one voice per instrument layer and chord tone. Pitches
 * stay in semitones from A4 until a layer is placed at a frequency.
 */
#include "tools/sfx/Music.h"

#include <cmath>
#include <stdexcept>

namespace tools::sfx {

double NoteSemitones(const std::string& name) {
    // Octave numbers change at C, so letters count from C. An accidental may cross that border:
    // "Cb4" has semitone -1 and gives -10, the same as "B3".
    static const int kFromC[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("bad note \"" + name + "\"");
    int semitone = kFromC[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        semitone += 1, ++i;
    else if (name[i] == 'b')
        semitone -= 1, ++i;
    if (i >= name.size()) throw std::invalid_argument("bad note \"" + name + "\"");
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(name.substr(i), &used);
        // std::stoi stops at the first non-digit, so this refuses "C4x"; the handler below rewords
        // the error with the full name.
        if (used != name.size() - i) throw std::invalid_argument("");
    } catch (const std::exception&) {
        throw std::invalid_argument("bad note \"" + name + "\"");
    }
    if (octave < 0 || octave > 8) throw std::invalid_argument("note \"" + name + "\" is out of range");
    // MIDI numbering: C4 = 60, A4 = 69.
    return 12.0 * (octave + 1) + semitone - 69.0;
}

double SemitonesToFrequency(double semitones) {
    return 440.0 * std::pow(2.0, semitones / 12.0);
}

namespace {

double Swung(double beat, double swing) {
    const double frac = beat - std::floor(beat);
    // Only notes on the half beat move; the tolerance absorbs rounding. With swing 1/3, beat 2.5
    // becomes about 2.667.
    return std::abs(frac - 0.5) < 1e-9 ? beat + swing * 0.5 : beat;
}

// A layer playing a pitched note keeps its glide as a ratio, so a falling kick stays a fall.
Voice AtPitch(const Voice& layer, double frequency) {
    Voice v = layer;
    // Needs the layer's old freq, so freq is replaced afterwards: a fall from 150 to 50 Hz played
    // at 300 Hz ends at 100.
    if (v.freqEnd > 0 && v.freq > 0) v.freqEnd *= frequency / v.freq;
    v.freq = frequency;
    return v;
}

}  // namespace

std::vector<Voice> Sequence(const Music& music) {
    const double secondsPerBeat = 60.0 / music.tempo;
    const double loopBeats = static_cast<double>(music.bars) * music.beatsPerBar;
    std::vector<Voice> voices;
    std::uint32_t seed = 1;
    for (const Track& track : music.tracks) {
        const auto instrument = music.instruments.find(track.instrument);
        if (instrument == music.instruments.end())
            throw std::runtime_error("unknown instrument \"" + track.instrument + "\"");
        double sequenceBeats = 0;
        for (const PatternUse& use : track.sequence) {
            const auto pattern = music.patterns.find(use.pattern);
            if (pattern == music.patterns.end())
                throw std::runtime_error("unknown pattern \"" + use.pattern + "\"");
            sequenceBeats += pattern->second.beats;
        }
        // Without any length, offset would never advance and the fill loop below would not end.
        if (sequenceBeats <= 0)
            throw std::runtime_error("a track of \"" + track.instrument + "\" plays nothing");

        for (double offset = 0; offset < loopBeats;) {
            for (const PatternUse& use : track.sequence) {
                const Pattern& pattern = music.patterns.at(use.pattern);
                for (const NoteEvent& note : pattern.notes) {
                    const double beat = offset + note.beat;
                    // Skips instead of stopping, because a pattern's notes need not be sorted by
                    // beat.
                    if (beat >= loopBeats) continue;
                    const double start = Swung(beat, music.swing) * secondsPerBeat;
                    auto add = [&](Voice v) {
                        v.at = start;
                        v.duration = note.beats * secondsPerBeat;
                        v.gain *= note.velocity * track.gain;
                        // One counter runs through all tracks and replaces the layer's seed, so
                        // voices differ but the same music gives the same seeds.
                        v.seed = seed++;
                        voices.push_back(v);
                    };
                    for (const Voice& layer : instrument->second) {
                        // A note without pitches keeps the layer's own frequency, and the
                        // pattern's transpose does not touch it.
                        if (note.semitones.empty()) {
                            add(layer);
                            continue;
                        }
                        for (double semitones : note.semitones)
                            add(AtPitch(layer, SemitonesToFrequency(semitones + use.transpose)));
                    }
                }
                offset += pattern.beats;
                if (offset >= loopBeats) break;
            }
        }
    }
    return voices;
}

}  // namespace tools::sfx
