#pragma once
// Gives the world map what it needs from the layers above it (music, hub display, the switch into
// the restaurant, the power-ups' unlock level, the daily bonus).
namespace Brisolo {

void InstallMapHooks();

}  // namespace Brisolo
