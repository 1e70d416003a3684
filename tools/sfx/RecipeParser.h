#pragma once
// Reads sound recipe files (assets/sounds/*.json): a sound group and its clips, with shared clip
// sets pulled in by "include".
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/sfx/Clip.h"

namespace tools::sfx {

struct SoundGroupRecipe {
    std::string label;
    std::vector<Clip> clips;  // in file order (includes first); several clips may share an id
    std::vector<std::filesystem::path> inputs;  // every recipe file read
};

// A name containing "SoundGroup" is a label already; any other (a restaurant id) becomes
// "k<name>SoundGroup".
std::string SoundGroupLabel(const std::string& name);

// One clip recipe (an object with "voices" or "music"). `transpose` shifts every pitch (semitones).
// Throws std::runtime_error naming `where` and the field at fault.
Clip ParseClip(const std::string& id, const nlohmann::ordered_json& recipe, const std::string& where,
               double transpose = 0);

// The clips of a "clips" object; an id whose value is a list gives one clip per entry.
std::vector<Clip> ParseClips(const nlohmann::ordered_json& clips, const std::string& where,
                             double transpose = 0);

// A group file and its includes (paths relative to the group file's folder).
SoundGroupRecipe LoadSoundGroup(const std::filesystem::path& file);

}  // namespace tools::sfx
