#pragma once
// Development builds only: adds the developer tools to the game's start. Once the hub overlay scene
// has loaded, its screens get the cheat menu and the test screen (prefabs "debug/DebugMenu" and
// "debug/UITest"); the scenes themselves stay the same as in a release build.
#include "engine/app/Application.h"

namespace Brisolo::Debug {

inline constexpr const char* kHubScene = "hub";
inline constexpr const char* kScreensRoot = "Screens";
inline constexpr const char* kMenuPrefab = "debug/DebugMenu";
inline constexpr const char* kTestScreenPrefab = "debug/UITest";

void AddDebugTools(engine::AppSetup& setup);
// What AddDebugTools installs into a running engine (tests use it directly).
void InstallDebugTools(engine::Engine& engine);

}  // namespace Brisolo::Debug
