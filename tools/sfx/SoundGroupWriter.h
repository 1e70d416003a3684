#pragma once
// Writes a rendered sound group: <out>/<label>/<file>.wav per clip and the index <out>/<label>.json.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "tools/sfx/RecipeParser.h"

namespace tools::sfx {

// {"group": label, "items": [{"id", "file", "length", "loop"}]} in clip order. The first clip of an
// id is "<id>.wav", later variants "<id>_2.wav", "<id>_3.wav"; "file" is relative to the index.
// Lengths are in seconds, one per clip.
nlohmann::ordered_json MakeSoundIndex(const SoundGroupRecipe& group, const std::vector<double>& lengths);

// Renders every clip, writes the WAVs and the index, and removes WAVs of the group folder that no
// clip makes any more. Throws std::runtime_error.
void WriteSoundGroup(const SoundGroupRecipe& group, const std::filesystem::path& outDir);

}  // namespace tools::sfx
