#pragma once
// The strict reader of the save file's bytes: envelope, JSON (no duplicate keys) and record, with the
// profile section present. Anything less is refused as a whole, never half-read.
#include <string_view>

#include "engine/storage/Result.h"
#include "game/progression/save/SaveFile.h"

namespace Brisolo::Managers {

engine::Result<SaveFile> ReadSaveFileBytes(std::string_view bytes);

}  // namespace Brisolo::Managers
