/*
 * Reads a sound group's JSON recipe and the files it includes, and turns them into clips made of
 * voices. LoadSoundGroup hands each "clips" object to ParseClips, which calls ParseClip per recipe
 * or variant; that builds voices directly with ParseVoice, or through ParseMusic and Sequence. A
 * `where` text grows on the way down, so that an error names the file, clip and part it came from.
 * Checks run before values are used, and the first problem ends the load with a
 * std::runtime_error.
 */
#include "tools/sfx/RecipeParser.h"

#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/common/BuildOutput.h"
#include "tools/sfx/Music.h"

namespace tools::sfx {

namespace {

using Json = nlohmann::ordered_json;

// Being noreturn, it can end a function that returns a value, as in ParseWave, and code after a
// failed check can rely on that check.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Refusing unknown keys makes a misspelt field an error instead of a silent default. It also
// proves that the value is an object, which the key lookups after it rely on.
void CheckFields(const Json& object, const std::set<std::string>& known, const std::string& where) {
    if (!object.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : object.items())
        if (!known.count(key)) Fail(where, "unknown field \"" + key + "\"");
}

double Number(const Json& object, const char* key, double fallback, const std::string& where, double min,
              double max) {
    // Looking up a missing key on a const Json is not allowed, so presence is tested first. The
    // fallback skips the range check, which lets callers pass a default outside the range.
    if (!object.contains(key)) return fallback;
    const Json& value = object[key];
    if (!value.is_number()) Fail(where, std::string("\"") + key + "\" must be a number");
    const double v = value.get<double>();
    // Both bounds are allowed. The negated form would refuse a NaN too, since every comparison
    // with it is false.
    if (!(v >= min && v <= max))
        Fail(where, std::string("\"") + key + "\" must be from " + std::to_string(min) + " to " +
                        std::to_string(max));
    return v;
}

// Gives the same seed for the same text on every run and platform, which std::hash does not
// promise. The multiplication wraps at 32 bits by design of the hash, and unsigned char keeps
// bytes above 127 from being sign-extended.
std::uint32_t HashSeed(const std::string& text) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

Wave ParseWave(const std::string& name, const std::string& where) {
    static const std::pair<const char*, Wave> kWaves[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},   {"noise", Wave::Noise},   {"pluck", Wave::Pluck}};
    for (const auto& [text, wave] : kWaves)
        if (name == text) return wave;
    Fail(where, "unknown wave \"" + name + "\" (sine, square, triangle, saw, noise, pluck)");
}

double Pitch(const Json& voice, const char* freqKey, const char* noteKey, double fallback,
             const std::string& where) {
    if (voice.contains(freqKey) && voice.contains(noteKey))
        Fail(where, std::string("give \"") + freqKey + "\" or \"" + noteKey + "\", not both");
    // A note name is limited by NoteSemitones' octaves 0 to 8, not by the hertz range below. "A5"
    // is 12 semitones above A4, so it gives 880 Hz. A bad name is rethrown through Fail to add the
    // place.
    if (voice.contains(noteKey)) {
        if (!voice[noteKey].is_string()) Fail(where, std::string("\"") + noteKey + "\" must be a note name");
        try {
            return SemitonesToFrequency(NoteSemitones(voice[noteKey].get<std::string>()));
        } catch (const std::invalid_argument& e) {
            Fail(where, e.what());
        }
    }
    return Number(voice, freqKey, fallback, where, 1, 20000);
}

// A voice; `timed` voices (clips) take "at", "duration" and "repeat", instrument layers do not.
std::vector<Voice> ParseVoice(const Json& json, const std::string& where, bool timed, std::uint32_t seed) {
    std::set<std::string> known = {"wave",    "freq",  "note",    "freqEnd", "noteEnd",    "duty",
                                   "vibrato", "fm",    "gain",    "lowpass", "lowpassEnd", "highpass",
                                   "q",       "drive", "damping", "seed",    "env"};
    // An instrument layer giving one of these fails as an unknown field; its start and gate length
    // come from the note, since Sequence overwrites both.
    if (timed) known.insert({"at", "duration", "repeat"});
    CheckFields(json, known, where);
    Voice v;
    if (!json.contains("wave") || !json["wave"].is_string()) Fail(where, "needs a \"wave\"");
    v.wave = ParseWave(json["wave"].get<std::string>(), where);
    v.at = Number(json, "at", 0, where, 0, 120);
    v.duration = Number(json, "duration", 0.1, where, 0.001, 120);
    v.freq = Pitch(json, "freq", "note", 440, where);
    // 0 means no glide and lies below the 1 Hz minimum of a written "freqEnd", so it can only come
    // from leaving both keys out.
    v.freqEnd = json.contains("freqEnd") || json.contains("noteEnd")
                    ? Pitch(json, "freqEnd", "noteEnd", 0, where)
                    : 0;
    v.duty = Number(json, "duty", 0.5, where, 0.01, 0.99);
    v.gain = Number(json, "gain", 1, where, 0, 10);
    v.lowpass = Number(json, "lowpass", 0, where, 0, 20000);
    v.lowpassEnd = Number(json, "lowpassEnd", 0, where, 0, 20000);
    v.highpass = Number(json, "highpass", 0, where, 0, 20000);
    v.q = Number(json, "q", 0.707, where, 0.1, 30);
    v.drive = Number(json, "drive", 0, where, 0, 1);
    v.damping = Number(json, "damping", 0.5, where, 0, 1);
    // The caller's seed is only the default; a written one wins. A double holds every 32-bit
    // integer exactly, so nothing is lost on the way.
    v.seed = static_cast<std::uint32_t>(Number(json, "seed", seed, where, 0, 4294967295.0));
    // An empty object already turns vibrato on, with rate 5 and depth 0.2; without the key the
    // depth stays 0.
    if (json.contains("vibrato")) {
        const Json& vib = json["vibrato"];
        CheckFields(vib, {"rate", "depth"}, where + " vibrato");
        v.vibratoRate = Number(vib, "rate", 5, where, 0, 50);
        v.vibratoDepth = Number(vib, "depth", 0.2, where, 0, 12);
    }
    if (json.contains("fm")) {
        // The modulation in Voice is defined for a sine carrier, so another wave is refused rather
        // than having its "fm" ignored.
        if (v.wave != Wave::Sine) Fail(where, "\"fm\" works on sine voices only");
        const Json& fm = json["fm"];
        CheckFields(fm, {"ratio", "index", "indexEnd"}, where + " fm");
        v.fmRatio = Number(fm, "ratio", 2, where, 0.01, 32);
        v.fmIndex = Number(fm, "index", 1, where, 0, 50);
        // The default of -1 means the index does not glide; 0 is a real target, a modulation that
        // fades out.
        v.fmIndexEnd = Number(fm, "indexEnd", -1, where, -1, 50);
    }
    if (json.contains("env")) {
        const Json& env = json["env"];
        CheckFields(env, {"attack", "decay", "sustain", "release"}, where + " env");
        // The fallbacks are the Envelope's own defaults, so a partial "env" changes just the
        // fields it names.
        v.envelope.attack = Number(env, "attack", v.envelope.attack, where, 0, 30);
        v.envelope.decay = Number(env, "decay", v.envelope.decay, where, 0, 30);
        v.envelope.sustain = Number(env, "sustain", v.envelope.sustain, where, 0, 1);
        v.envelope.release = Number(env, "release", v.envelope.release, where, 0, 30);
    }
    std::vector<Voice> voices{v};
    if (timed && json.contains("repeat")) {
        // Repeats make ticks, trills and rising arpeggios: each copy later, shifted and scaled.
        const Json& repeat = json["repeat"];
        CheckFields(repeat, {"count", "every", "transpose", "gain"}, where + " repeat");
        const int count = static_cast<int>(Number(repeat, "count", 1, where, 1, 256));
        const double every = Number(repeat, "every", v.duration, where, 0.001, 60);
        // Semitones become a factor because equal pitch steps are equal ratios: 12 gives 2, and
        // -12 gives 0.5.
        const double step = std::pow(2.0, Number(repeat, "transpose", 0, where, -48, 48) / 12.0);
        const double gain = Number(repeat, "gain", 1, where, 0, 4);
        // The original counts as the first, and each copy builds on the one before, so changes add
        // up. With count 3, every 0.1, transpose 12 and gain 0.5, a 440 Hz voice at 0 s is
        // followed by 880 Hz at 0.1 s with half the gain and 1760 Hz at 0.2 s with a quarter.
        for (int i = 1; i < count; ++i) {
            Voice copy = voices.back();
            copy.at += every;
            copy.freq *= step;
            // The end scales with the start to keep the glide's interval, and a 0 stays 0, so no
            // glide appears.
            copy.freqEnd *= step;
            copy.gain *= gain;
            // Gives each copy its own seed; unsigned arithmetic wraps on overflow.
            copy.seed += 7919;
            voices.push_back(copy);
        }
    }
    return voices;
}

std::vector<Voice> ParseLayers(const Json& json, const std::string& where) {
    std::vector<Voice> layers;
    // A list stacks several layers that sound together on each note; a lone object is short for a
    // list of one. The seed 1 is a placeholder, as Sequence numbers the voices itself.
    if (json.is_array()) {
        for (size_t i = 0; i < json.size(); ++i) {
            auto voice = ParseVoice(json[i], where + " layer " + std::to_string(i), false, 1);
            layers.insert(layers.end(), voice.begin(), voice.end());
        }
    } else {
        layers = ParseVoice(json, where, false, 1);
    }
    if (layers.empty()) Fail(where, "has no layer");
    return layers;
}

NoteEvent ParseNote(const Json& json, const std::string& where) {
    // The order matters: the array and size tests must pass before the elements are indexed, and
    // json[3] is read only when there are four.
    if (!json.is_array() || json.size() < 3 || json.size() > 4 || !json[0].is_number() ||
        !json[1].is_string() || !json[2].is_number() || (json.size() == 4 && !json[3].is_number()))
        Fail(where, "a note is [beat, \"notes\", beats] or [beat, \"notes\", beats, velocity]");
    NoteEvent note;
    note.beat = json[0].get<double>();
    note.beats = json[2].get<double>();
    note.velocity = json.size() == 4 ? json[3].get<double>() : 1.0;
    // Beat 0 and velocity 0 are allowed, but a length of 0 is not.
    if (note.beat < 0 || note.beats <= 0 || note.velocity < 0)
        Fail(where, "a note has a negative beat or length");
    std::istringstream names(json[1].get<std::string>());
    std::string name;
    // Names separated by spaces form a chord: "C4 E4 G4" gives -9, -5 and -2. "x" adds nothing, so
    // alone it leaves the list empty, which Sequence takes as the instrument's own pitch.
    while (names >> name) {
        if (name == "x") continue;  // the instrument's own pitch (drums)
        try {
            note.semitones.push_back(NoteSemitones(name));
        } catch (const std::invalid_argument& e) {
            Fail(where, e.what());
        }
    }
    return note;
}

PatternUse ParsePatternUse(const std::string& text, const std::string& where) {
    const size_t at = text.find('@');
    // Whether the pattern exists is not checked here; Sequence does that when it adds up the
    // track's length.
    if (at == std::string::npos) return {text, 0};
    try {
        size_t used = 0;
        const int transpose = std::stoi(text.substr(at + 1), &used);
        // The number must fill the rest of the text: "bass@-5" gives "bass" and -5, while
        // "bass@5x" falls through to the error below, as does text std::stoi cannot read.
        if (used == text.size() - at - 1) return {text.substr(0, at), transpose};
    } catch (const std::exception&) {
    }
    Fail(where, "\"" + text + "\" is not pattern or pattern@semitones");
}

Music ParseMusic(const Json& json, const std::string& where) {
    CheckFields(json, {"tempo", "beatsPerBar", "bars", "swing", "instruments", "patterns", "tracks"}, where);
    Music music;
    // The lower limit keeps the tempo away from 0, by which Sequence and LoopSeconds divide.
    music.tempo = Number(json, "tempo", 100, where, 20, 300);
    // The cast drops a fraction, so 4.9 counts as 4; the minimum of 1 still holds after it.
    music.beatsPerBar = static_cast<int>(Number(json, "beatsPerBar", 4, where, 1, 16));
    music.bars = static_cast<int>(Number(json, "bars", 16, where, 1, 512));
    music.swing = Number(json, "swing", 0, where, 0, 0.9);
    // All three must exist before the lookups below, which need their keys present.
    for (const char* key : {"instruments", "patterns", "tracks"})
        if (!json.contains(key)) Fail(where, std::string("needs \"") + key + "\"");
    for (const auto& [name, layers] : json["instruments"].items())
        music.instruments[name] = ParseLayers(layers, where + " instrument \"" + name + "\"");
    for (const auto& [name, pattern] : json["patterns"].items()) {
        const std::string at = where + " pattern \"" + name + "\"";
        CheckFields(pattern, {"beats", "notes"}, at);
        Pattern p;
        // Since every pattern has a positive length, a track can only fail Sequence's length check
        // by having an empty sequence.
        p.beats = Number(pattern, "beats", 4, at, 0.25, 256);
        if (!pattern.contains("notes") || !pattern["notes"].is_array()) Fail(at, "needs a \"notes\" list");
        for (const Json& note : pattern["notes"]) p.notes.push_back(ParseNote(note, at));
        music.patterns[name] = std::move(p);
    }
    if (!json["tracks"].is_array()) Fail(where, "\"tracks\" must be a list");
    for (size_t i = 0; i < json["tracks"].size(); ++i) {
        const Json& track = json["tracks"][i];
        const std::string at = where + " track " + std::to_string(i);
        CheckFields(track, {"instrument", "gain", "sequence"}, at);
        Track t;
        if (!track.contains("instrument") || !track["instrument"].is_string())
            Fail(at, "needs an \"instrument\"");
        t.instrument = track["instrument"].get<std::string>();
        t.gain = Number(track, "gain", 1, at, 0, 10);
        if (!track.contains("sequence") || !track["sequence"].is_array())
            Fail(at, "needs a \"sequence\" list");
        for (const Json& use : track["sequence"]) {
            if (!use.is_string()) Fail(at, "sequence entries are pattern names");
            t.sequence.push_back(ParsePatternUse(use.get<std::string>(), at));
        }
        music.tracks.push_back(std::move(t));
    }
    return music;
}

// Scales start and end together, so glides keep their interval and a freqEnd of 0 stays off.
// Filter cutoffs do not move, and fmRatio needs no change because it is relative to freq.
void Transpose(std::vector<Voice>& voices, double semitones) {
    if (semitones == 0) return;
    const double k = std::pow(2.0, semitones / 12.0);
    for (Voice& v : voices) {
        v.freq *= k;
        v.freqEnd *= k;
    }
}

}  // namespace

std::string SoundGroupLabel(const std::string& name) {
    // A name that already contains "SoundGroup" is taken as a finished label; "Foo" becomes
    // "kFooSoundGroup".
    if (name.find("SoundGroup") != std::string::npos) return name;
    return "k" + name + "SoundGroup";
}

Clip ParseClip(const std::string& id, const Json& recipe, const std::string& where, double transpose) {
    CheckFields(recipe, {"voices", "music", "echo", "peak", "loop"}, where);
    Clip clip;
    clip.id = id;
    clip.peak = Number(recipe, "peak", 0.8, where, 0.01, 1);
    if (recipe.contains("loop") && !recipe["loop"].is_boolean())
        Fail(where, "\"loop\" must be true or false");
    clip.loop = recipe.value("loop", false);
    // The two are equal when both are present or both are missing, and either case is an error.
    if (recipe.contains("voices") == recipe.contains("music"))
        Fail(where, "needs exactly one of \"voices\" and \"music\"");
    if (recipe.contains("voices")) {
        if (!recipe["voices"].is_array() || recipe["voices"].empty())
            Fail(where, "\"voices\" must be a non-empty list");
        // Default seeds come from the clip's id and the voice's index, so editing other clips does
        // not change them. Variants of one id start from the same seed.
        const std::uint32_t seed = HashSeed(id);
        for (size_t i = 0; i < recipe["voices"].size(); ++i) {
            auto voices = ParseVoice(recipe["voices"][i], where + " voice " + std::to_string(i), true,
                                     seed + static_cast<std::uint32_t>(i));
            clip.voices.insert(clip.voices.end(), voices.begin(), voices.end());
        }
        // Measured to the last gate end without the release: voices at 0 s for 0.5 s and at 0.4 s
        // for 0.3 s give 0.7 s. Other clips keep length 0, which means until the sound ends.
        if (clip.loop) {
            // A synthesized one-shot loop repeats its voices' full span.
            for (const Voice& v : clip.voices) clip.length = std::max(clip.length, v.at + v.duration);
        }
    } else {
        const Music music = ParseMusic(recipe["music"], where + " music");
        // Sequence's errors name the instrument or pattern but not the file, so they are passed on
        // with the place added.
        try {
            clip.voices = Sequence(music);
        } catch (const std::runtime_error& e) {
            Fail(where, e.what());
        }
        clip.loop = true;
        clip.length = music.LoopSeconds();
        // Leaving "loop" out is fine; only an explicit false contradicts music.
        if (recipe.contains("loop") && !recipe["loop"].get<bool>()) Fail(where, "music always loops");
    }
    if (recipe.contains("echo")) {
        const Json& echo = recipe["echo"];
        CheckFields(echo, {"delay", "feedback", "mix"}, where + " echo");
        clip.echo =
            Echo{Number(echo, "delay", 0.12, where, 0.001, 4), Number(echo, "feedback", 0.3, where, 0, 0.95),
                 Number(echo, "mix", 0.3, where, 0, 1)};
    }
    // Comes last so that it reaches voices from both sources, including music notes that use the
    // instrument's own pitch.
    Transpose(clip.voices, transpose);
    return clip;
}

std::vector<Clip> ParseClips(const Json& clips, const std::string& where, double transpose) {
    if (!clips.is_object()) Fail(where, "\"clips\" must be an object of id: recipe");
    std::vector<Clip> out;
    for (const auto& [id, recipe] : clips.items()) {
        if (id.empty()) Fail(where, "a clip has an empty id");
        // A list holds variants: each becomes a separate clip with the same id, in list order.
        if (recipe.is_array()) {
            if (recipe.empty()) Fail(where + " clip \"" + id + "\"", "an empty list of variants");
            for (size_t i = 0; i < recipe.size(); ++i)
                out.push_back(ParseClip(
                    id, recipe[i], where + " clip \"" + id + "\" variant " + std::to_string(i), transpose));
        } else {
            out.push_back(ParseClip(id, recipe, where + " clip \"" + id + "\"", transpose));
        }
    }
    return out;
}

SoundGroupRecipe LoadSoundGroup(const std::filesystem::path& file) {
    auto load = [](const std::filesystem::path& path) {
        // With exceptions turned off, a syntax error yields a discarded value, which the next line
        // reports with the file's path.
        Json json = Json::parse(ReadTextFile(path), nullptr, false);
        if (json.is_discarded()) Fail(path.string(), "is not valid JSON");
        return json;
    };
    const Json root = load(file);
    const std::string where = file.string();
    CheckFields(root, {"group", "include", "clips"}, where);
    if (!root.contains("group") || !root["group"].is_string() || root["group"].get<std::string>().empty())
        Fail(where, "needs a \"group\" (a restaurant id or a sound group label)");
    SoundGroupRecipe group;
    group.label = SoundGroupLabel(root["group"].get<std::string>());
    // Lists each file read: the recipe first, then its includes in order.
    group.inputs.push_back(file);

    if (root.contains("include")) {
        if (!root["include"].is_array()) Fail(where, "\"include\" must be a list");
        for (const Json& include : root["include"]) {
            // "shared/kitchen.json" or {"file": "shared/kitchen.json", "transpose": -2}
            const bool detailed = include.is_object();
            if (detailed) CheckFields(include, {"file", "transpose"}, where + " include");
            // A missing "file" becomes null here and fails the string check below. The reference
            // keeps the temporary alive for the rest of the iteration.
            const Json& name = detailed ? include.value("file", Json()) : include;
            if (!name.is_string()) Fail(where, "an include needs a file name");
            // A transpose of -2 turns 440 Hz into about 392 Hz in all clips of this include.
            const double transpose = detailed ? Number(include, "transpose", 0, where, -24, 24) : 0;
            // Names are relative to the recipe's folder, not the working directory.
            const std::filesystem::path path = file.parent_path() / name.get<std::string>();
            const Json shared = load(path);
            // An included file may hold clips only, so includes cannot nest or form a cycle.
            CheckFields(shared, {"clips"}, path.string());
            if (!shared.contains("clips")) Fail(path.string(), "needs \"clips\"");
            auto clips = ParseClips(shared["clips"], path.string(), transpose);
            group.clips.insert(group.clips.end(), clips.begin(), clips.end());
            group.inputs.push_back(path);
        }
    }
    // Collected before the group's own clips join the list, because variants within one file
    // rightly share an id and must not count as a clash.
    std::set<std::string> included;
    for (const Clip& clip : group.clips) included.insert(clip.id);
    if (root.contains("clips")) {
        auto clips = ParseClips(root["clips"], where);
        for (const Clip& clip : clips)
            if (included.count(clip.id)) Fail(where, "clip \"" + clip.id + "\" is also in an included file");
        group.clips.insert(group.clips.end(), clips.begin(), clips.end());
    }
    if (group.clips.empty()) Fail(where, "the group has no clips");
    return group;
}

}  // namespace tools::sfx
