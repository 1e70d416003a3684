#pragma once
// One catalog fragment: {"assets": [{"address", "type", "path", "root"?, "guid"?, "labels"?}, ...]}.
// Local fragments live in assets/catalog/*.json; remote packs list their assets the same way.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLocation.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

struct FragmentRoots {
    std::map<std::string, std::filesystem::path, std::less<>> roots;  // "authored", "built", ...
    std::string defaultRoot;                                          // used when "root" is absent
};

// Entries in authored order with absolute paths. Strict: an unknown member, a path that leaves its
// root, a bracket in an address or an address twice in the fragment fails the whole fragment.
Result<std::vector<AssetLocation>> ParseCatalogFragment(const Json& json, std::string_view origin,
                                                        const FragmentRoots& roots);

// A relative path that stays inside its root: not empty, not absolute, no "..".
bool IsContainedRelativePath(std::string_view path);

}  // namespace engine
