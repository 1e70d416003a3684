#pragma once
// Where the game keeps its files: --data-dir DIR, else $XDG_DATA_HOME/brisolo, else
// $HOME/.local/share/brisolo. The environment comes in as values so tests never read the real one.
#include <filesystem>
#include <string>

#include "engine/storage/DataDirLock.h"
#include "engine/storage/Result.h"

namespace engine {

struct DataDirSources {
    std::string dataDirArgument;  // the value of --data-dir; empty when not given
    std::string xdgDataHome;      // ignored unless absolute, as the XDG rules ask
    std::string home;

    // The only place that reads the process environment.
    static DataDirSources FromEnvironment(std::string dataDirArgument);
};

// The folder the sources name (absolute), without touching the disk.
Result<std::filesystem::path> ResolveDataDir(const DataDirSources& sources);

struct PreparedDataDir {
    std::filesystem::path path;
    DataDirLock lock;  // keep it for the whole run
};

// Resolves the folder, creates it when missing, locks it and, only while holding the lock, clears
// temporaries a crashed write left there. Fails when another running game holds the folder. A
// folder where no lock file can be made (read-only) is used unlocked: nothing can be saved there,
// so its temporaries are left alone.
Result<PreparedDataDir> PrepareDataDir(const DataDirSources& sources);

}  // namespace engine
