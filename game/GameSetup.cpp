/*
 * Describes the game to the engine's application: asset folders, first scene and a callback that
 * installs the game's services. Nothing starts here; the services are installed when that callback
 * runs.
 */
#include "game/GameSetup.h"

#include "game/GameServices.h"

namespace Brisolo {

engine::AppSetup MakeGameSetup(const std::filesystem::path& authoredAssets,
                               const std::filesystem::path& builtAssets) {
    engine::AppSetup setup;
    setup.authoredAssets = authoredAssets;
    setup.builtAssets = builtAssets;
    setup.firstScene = "#0";  // the splash scene
    setup.installGame = [](engine::Engine& engine, const engine::AppOptions&) {
        InstallGameServices(engine);
    };
    return setup;
}

}  // namespace Brisolo
