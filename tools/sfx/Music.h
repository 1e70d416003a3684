#pragma once
// A small step sequencer: instruments (voice templates), patterns of notes measured in beats, and
// tracks that play patterns back to back until the loop is full.
#include <map>
#include <string>
#include <vector>

#include "tools/sfx/Clip.h"

namespace tools::sfx {

struct NoteEvent {
    double beat = 0;                // from the pattern start
    std::vector<double> semitones;  // from A4, one per chord tone; empty = the instrument's own pitch
    double beats = 1;               // gate length
    double velocity = 1;
};

struct Pattern {
    double beats = 4;
    std::vector<NoteEvent> notes;
};

struct PatternUse {
    std::string pattern;
    int transpose = 0;  // semitones
};

struct Track {
    std::string instrument;
    double gain = 1;
    std::vector<PatternUse> sequence;
};

struct Music {
    double tempo = 100;  // beats per minute
    int beatsPerBar = 4;
    int bars = 16;
    double swing = 0;  // 0 straight; 1/3 moves off-beat eighths to the triplet
    std::map<std::string, std::vector<Voice>> instruments;  // layers of each instrument
    std::map<std::string, Pattern> patterns;
    std::vector<Track> tracks;

    double LoopSeconds() const { return bars * beatsPerBar * 60.0 / tempo; }
};

// Semitones from A4 of a note name such as "C4", "F#3" or "Bb5". Throws std::invalid_argument.
double NoteSemitones(const std::string& name);
double SemitonesToFrequency(double semitones);

// Every note of every track as a voice. Throws std::runtime_error for an unknown instrument or
// pattern, or a track whose sequence has no length.
std::vector<Voice> Sequence(const Music& music);

}  // namespace tools::sfx
