#include "game/progression/save/SaveFileReader.h"

#include <fmt/format.h>

#include "engine/storage/JsonStreamReader.h"
#include "game/frame/save/SaveEnvelope.h"

namespace Brisolo::Managers {

engine::Result<SaveFile> ReadSaveFileBytes(std::string_view bytes) {
    using Read = engine::Result<SaveFile>;
    auto text = SaveEnvelope::Unwrap(bytes);
    if (!text) return Read::Failure(text.Error());
    auto record = engine::ReadRecordText<SaveFile>(text.Value(), {.rejectDuplicateKeys = true});
    if (!record) return Read::Failure(fmt::format("bad save file text: {}", record.Error()));
    // The other sections are created on demand when absent; a file without the profile holds
    // nothing a new profile could build on, and saving over it would lose what it does hold.
    if (!record.Value().playerData)
        return Read::Failure("no player profile (\"playerData\" is missing or null)");
    return record;
}

}  // namespace Brisolo::Managers
