#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to "<name>.tmp-<pid>-<n>"
// in the same folder, are flushed and fsynced, and the temporary is renamed over the target; then the
// folder is fsynced so the rename itself survives a power cut. A crash leaves either the old file or the
// new one, plus possibly a temporary that RemoveLeftoverTempFiles clears at the next start.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/Result.h"

namespace engine {

// Where a test can make a write stop as if the process died there (the temporary stays on disk).
enum class AtomicWriteStop { Never, AfterHalfTheBytes, BeforeRename };

struct AtomicWriteOptions {
    AtomicWriteStop simulateCrash = AtomicWriteStop::Never;
};

Result<void> WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes,
                             const AtomicWriteOptions& options = {});

// The whole file, or why not (missing, not a regular file, larger than maxBytes, unreadable).
Result<std::string> ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes);

// Deletes the temporaries interrupted writes left in the folder; answers how many went.
int RemoveLeftoverTempFiles(const std::filesystem::path& folder);

// True for names WriteFileAtomic gives its temporaries.
bool IsAtomicTempFileName(std::string_view fileName);

}  // namespace engine
