#include "game/GameSetup.h"

namespace Brisolo {

engine::AppSetup MakeGameSetup(const std::filesystem::path& authoredAssets, const std::filesystem::path& builtAssets) {
    engine::AppSetup setup;
    setup.authoredAssets = authoredAssets;
    setup.builtAssets = builtAssets;
    setup.firstScene = "#0";  // the splash scene
    return setup;
}

}  // namespace Brisolo
