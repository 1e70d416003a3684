#pragma once
// Where the save service keeps its file, set by the application (or a test) as an engine service:
// the persistent data folder and, where one exists, the older version's data folder for the one-time
// import (none unless configured: this platform never had the older version's folder layout).
#include <filesystem>
#include <string>

namespace Brisolo::Managers {

struct SavePaths {
    std::filesystem::path dataFolder;
    std::string oldVersionFolder;
};

}  // namespace Brisolo::Managers
