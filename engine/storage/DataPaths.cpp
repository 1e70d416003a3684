/*
 * Chooses the data folder from the argument or the environment, then makes it ready for a run.
 * ResolveDataDir only works out the path; PrepareDataDir calls it, creates the folder, takes the
 * lock and returns both together.
 */
#include "engine/storage/DataPaths.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// getenv gives null for an unset variable, which a std::string cannot be built from. Unset and
// empty therefore look the same to ResolveDataDir.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DataDirSources DataDirSources::FromEnvironment(std::string dataDirArgument) {
    return {std::move(dataDirArgument), Environment("XDG_DATA_HOME"), Environment("HOME")};
}

Result<std::filesystem::path> ResolveDataDir(const DataDirSources& sources) {
    using Path = Result<std::filesystem::path>;
    std::filesystem::path folder;
    if (!sources.dataDirArgument.empty())
        folder = sources.dataDirArgument;
    else if (std::filesystem::path(sources.xdgDataHome).is_absolute())
        folder = std::filesystem::path(sources.xdgDataHome) / "brisolo";
    else if (!sources.home.empty())
        folder = std::filesystem::path(sources.home) / ".local" / "share" / "brisolo";
    else
        return Path::Failure("no data folder: give --data-dir, or set XDG_DATA_HOME or HOME");

    std::error_code error;
    // A relative folder is taken from the current directory: "saves" given in /home becomes
    // /home/saves.
    std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error)
        return Path::Failure(
            fmt::format("cannot resolve the data folder {}: {}", folder.string(), error.message()));
    absolute = absolute.lexically_normal();
    // Normalizing keeps a trailing slash, which leaves an empty filename: "/srv/x/../game/"
    // becomes "/srv/game/" and then "/srv/game". The root also has an empty filename but is kept
    // as it is.
    if (absolute.filename().empty() && absolute != absolute.root_path()) absolute = absolute.parent_path();
    return Path::Success(absolute);
}

Result<PreparedDataDir> PrepareDataDir(const DataDirSources& sources) {
    using Prepared = Result<PreparedDataDir>;
    auto folder = ResolveDataDir(sources);
    if (!folder) return Prepared::Failure(folder.Error());
    std::error_code error;
    std::filesystem::create_directories(folder.Value(), error);
    if (error || !std::filesystem::is_directory(folder.Value(), error))
        return Prepared::Failure(fmt::format("cannot create the data folder {}: {}", folder.Value().string(),
                                             error ? error.message() : "a file of that name is in the way"));
    // The lock file lives inside the folder, so the folder has to exist before this call.
    DataDirLock lock = DataDirLock::Acquire(folder.Value());
    switch (lock.GetOutcome()) {
        case DataDirLock::Outcome::InUse:
            return Prepared::Failure(lock.Error());
        case DataDirLock::Outcome::Unavailable:
            Log::Warning("Running without a lock on the data folder: {}", lock.Error());
            break;
        case DataDirLock::Outcome::Held:
            RemoveLeftoverTempFiles(folder.Value());
            break;
    }
    // Moving the lock hands over its descriptor, so the local object's destructor does not release
    // it on return.
    return Prepared::Success({folder.Value(), std::move(lock)});
}

}  // namespace engine
