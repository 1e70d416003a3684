#pragma once
// How the executable (and the test harness) starts the game on the engine.
#include <filesystem>

#include "engine/app/Application.h"

namespace Brisolo {

engine::AppSetup MakeGameSetup(const std::filesystem::path& authoredAssets,
                               const std::filesystem::path& builtAssets);

}  // namespace Brisolo
