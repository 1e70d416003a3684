#include "game/GameServices.h"

#include "engine/core/Engine.h"
#include "engine/storage/DataDirectory.h"
#include "game/frame/save/SavePaths.h"
#include "game/services/clients/local/LocalServiceClients.h"

namespace Brisolo {

void InstallGameServices(engine::Engine& engine) {
    const engine::DataDirectory* dataDir = engine.Service<engine::DataDirectory>();
    const std::filesystem::path folder = dataDir ? dataDir->path : std::filesystem::path{};
    engine.SetService(std::make_shared<Managers::SavePaths>(Managers::SavePaths{folder, ""}));
    Services::InstallLocalServiceClients(engine, folder);
}

}  // namespace Brisolo
