#pragma once
// The run's data folder (save file, settings, logs, caches), as an engine service.
#include <filesystem>

namespace engine {

struct DataDirectory {
    std::filesystem::path path;
};

}  // namespace engine
