#pragma once
// A file that cannot be read is kept for inspection instead of being overwritten: it is renamed to
// "<name>.damaged-<yyyyMMdd-HHmmss>" (with "-2", "-3", ... when that name is taken).
#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/storage/Result.h"

namespace engine {

// `when` stamps the new name (the caller passes its clock's time). Answers the new path.
Result<std::filesystem::path> MoveDamagedFileAside(const std::filesystem::path& file, const DateTime& when);

}  // namespace engine
