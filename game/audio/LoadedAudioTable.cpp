/*
 * Stores entries in a vector to keep their first-seen order, with a map from id to vector position
 * for lookup; the two change together.
 */
#include "game/audio/LoadedAudioTable.h"

#include "engine/assets/AssetCatalog.h"

namespace Brisolo {

void LoadedAudioTable::Add(const std::string& id, ClipHandle clip) {
    // The size is read before the push, so with two entries held a new id gets index 2, its own
    // position.
    auto [found, added] = indexById_.try_emplace(id, entries_.size());
    if (added) entries_.push_back({id, {}});
    entries_[found->second].clips.push_back(std::move(clip));
}

// The pointer holds until a new id is added or the table is released.
const LoadedAudioTable::Entry* LoadedAudioTable::Find(const std::string& id) const {
    auto found = indexById_.find(id);
    return found == indexById_.end() ? nullptr : &entries_[found->second];
}

const LoadedAudioTable::Entry* LoadedAudioTable::FirstWithPrefix(std::string_view prefix) const {
    for (const Entry& entry : entries_) {
        if (std::string_view(entry.id).starts_with(prefix)) return &entry;
    }
    return nullptr;
}

void LoadedAudioTable::ReleaseAll(engine::AssetCatalog* catalog) {
    if (catalog) {
        for (const Entry& entry : entries_) {
            for (const ClipHandle& clip : entry.clips) catalog->Release(clip);
        }
    }
    entries_.clear();
    indexById_.clear();
}

}  // namespace Brisolo
