#pragma once
// One sound group as an asset: its label and its items in authored order. The build writes each
// group as an index beside its clips (`sounds/<label>.json`, see docs/assets.md); the catalog's
// "audiodata" type reads such an index into this record.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/Result.h"
#include "game/audio/AudioItem.h"

namespace engine {
class AssetCatalog;
}

namespace Brisolo {

struct AudioData {
    static constexpr const char* kCatalogType = "audiodata";
    // A group holds a few dozen clips; far more means the index is damaged.
    static constexpr std::size_t kMaxItems = 4096;

    std::string name;  // the group's label
    std::vector<AudioItem> audioItems;

    // Reads a built group index; its clip files are relative to `folder` and must stay inside it.
    static engine::Result<AudioData> FromIndex(const engine::Json& index,
                                               const std::filesystem::path& folder);
};

// Adds the catalog's "audiodata" type (registering it again replaces the loader, so this is safe to
// call more than once).
void RegisterAudioDataLoader(engine::AssetCatalog& catalog);

}  // namespace Brisolo
