#pragma once
// Installs the local clients of the outside services into the engine's ServiceClients: the three
// analytics sinks (JSON lines under "<data dir>/analytics/"), the remote-configuration backend
// ("<data dir>/remote-config.json", cached in "remote-config-cache.json"), the notification client
// (kept in "<data dir>/notifications.json", a banner when due), and the clients that ask the player
// in a window and play scripted answers without one: the ad client (its stand-in video; every ad
// watched to its end), the store client (its purchase dialog; every purchase confirmed), the social
// login (its login dialog; cancelled) and the review flow (its review dialog; closed unrated).
// Uses the engine's clock (the machine's when the engine has none). Call on the main thread before
// the scenes wake.
#include <filesystem>

namespace engine {
class Engine;
}

namespace Brisolo::Services {

void InstallLocalServiceClients(engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace Brisolo::Services
