#pragma once
// A save file as readable JSON and back, through the save service's own writer and reader, so test
// fixtures and scripts can start from a known profile. The JSON is the save record itself: the
// sections the file holds, by their saved names (docs/save-file.md).
#include <filesystem>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/Result.h"

namespace Brisolo::Managers {

// Writes the profile as the save file of the current engine's data folder (SavePaths), and its
// privacy answer into the stored settings, where the consent screen looks for it.
engine::Result<void> WriteSaveProfile(const engine::Json& profile);
// The save file of the current engine's data folder as JSON.
engine::Result<engine::Json> ReadSaveProfile();

}  // namespace Brisolo::Managers
