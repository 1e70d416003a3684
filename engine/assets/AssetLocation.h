#pragma once
// Where one asset of the catalog lives: its file, its type and how it is found.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AssetLocation {
    std::string address;              // the catalog key, "atlases/food"
    std::string subAsset;             // set when the location answers "atlases/food[tomato]"
    std::string type;                 // "json", "text", "scene", "prefab", "atlas", "audio", ...
    std::filesystem::path path;       // the file, absolute
    std::string guid;                 // may be empty
    std::vector<std::string> labels;  // in authored order
    std::string origin;               // the fragment file or "pack <name>" that listed it
};

}  // namespace engine
