#pragma once
// The list of remote packs, `<remote root>/catalog.json`:
//   {"packs": [{"name": "restaurants",
//               "files": [{"path": "content/CoffeeShop.json", "size": 1234, "sha256": "<64 hex>"}],
//               "assets": [{"address": "CoffeeShop", "type": "json", "path": "content/CoffeeShop.json"}]}]}
// A pack's files live in `<remote root>/<name>/` and are copied to `<cache>/<name>/`; its assets are
// catalog entries (as in a fragment, without "root") whose paths name files of the pack.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetLocation.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

struct RemoteFile {
    std::string path;  // relative to the pack's folder
    std::uint64_t size = 0;
    std::string sha256;  // lower-case hex
};

struct RemotePack {
    std::string name;
    std::vector<RemoteFile> files;
    std::vector<AssetLocation> assets;  // paths inside the cached copy
    std::uint64_t Size() const;
    bool Holds(std::string_view keyOrLabel) const;
};

struct RemoteCatalog {
    std::vector<RemotePack> packs;
};

// `cacheDir` is where the packs' assets will resolve once copied.
Result<RemoteCatalog> ParseRemoteCatalog(const Json& json, const std::filesystem::path& cacheDir);
Result<RemoteCatalog> ReadRemoteCatalog(const std::filesystem::path& file,
                                        const std::filesystem::path& cacheDir);

}  // namespace engine
