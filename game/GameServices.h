#pragma once
// The game's own services on top of the engine's: where the save lives and the local outside-service
// clients. The executable and the test harness install them the same way.
namespace engine {
class Engine;
}

namespace Brisolo {

void InstallGameServices(engine::Engine& engine);

}  // namespace Brisolo
