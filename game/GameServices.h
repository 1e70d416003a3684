#pragma once
// The game's own services on top of the engine's: where the save lives, the older version's save
// import and the local outside-service clients. The executable and the test harness install them the
// same way.
namespace engine {
class Engine;
}

namespace Brisolo {

// The stored setting naming the older version's private files folder (its "files" folder; the
// databases are read from the "app_data" folder beside it).
inline constexpr const char* kOlderVersionFilesFolderKey = "OlderVersionFilesFolder";

void InstallGameServices(engine::Engine& engine);

}  // namespace Brisolo
