#pragma once
// Installs the local clients of the outside services into the engine's ServiceClients: the three
// analytics sinks (JSON lines under "<data dir>/analytics/"), the remote-configuration backend
// ("<data dir>/remote-config.json", cached in "remote-config-cache.json"), the social login (scripted
// answers; nobody is logged in otherwise), the ad client (its stand-in video in a window, every ad watched to
// its end without one), the store client (its purchase dialog in a window, every purchase confirmed without
// one) and the notification client (kept in "<data dir>/notifications.json", a banner when due) and the
// review flow (granted at once). Uses the engine's clock (the machine's when the
// engine has none). Call on the main thread before the scenes wake.
#include <filesystem>

namespace engine {
class Engine;
}

namespace Brisolo::Services {

void InstallLocalServiceClients(engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace Brisolo::Services
