#pragma once
// The clips of one loaded sound group by sound id: ids in the order the group's items first name
// them, each with its loaded clips in item order. The table holds the catalog handles, so its clips
// stay loaded until it is released.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/sound/AudioClip.h"

namespace engine {
class AssetCatalog;
}

namespace Brisolo {

class LoadedAudioTable {
public:
    using ClipHandle = engine::AsyncHandle<std::shared_ptr<const engine::AudioClip>>;
    struct Entry {
        std::string id;
        std::vector<ClipHandle> clips;  // never empty
    };

    // Appends a loaded clip to the id, adding the id at the end on its first clip.
    void Add(const std::string& id, ClipHandle clip);
    // The id's entry, or null when the table does not hold it.
    const Entry* Find(const std::string& id) const;
    // The first id, in table order, that begins with `prefix`; null when none does.
    const Entry* FirstWithPrefix(std::string_view prefix) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    // Hands every clip back to the catalog (when there is one) and empties the table.
    void ReleaseAll(engine::AssetCatalog* catalog);

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> indexById_;
};

}  // namespace Brisolo
