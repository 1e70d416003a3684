/*
 * Registers the game's services with an engine: the save paths, the import of older saves with its
 * database source, and the local service clients. The data directory and stored settings are read
 * once, here, so they must be installed beforehand to have an effect.
 */
#include "game/GameServices.h"

#include "engine/core/Engine.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/save/SavePaths.h"
#include "game/progression/save/legacy/GameSaveDataBackup.h"
#include "game/progression/save/legacy/LegacySaveImport.h"
#include "game/services/clients/local/LocalServiceClients.h"

namespace Brisolo {

void InstallGameServices(engine::Engine& engine) {
    const engine::DataDirectory* dataDir = engine.Service<engine::DataDirectory>();
    // Without a data directory the folder stays an empty path, and both the save paths and the
    // local clients receive it.
    const std::filesystem::path folder = dataDir ? dataDir->path : std::filesystem::path{};
    // The older version's private files folder, where a device has one; none by default.
    const engine::StoredSettings* settings = engine.Service<engine::StoredSettings>();
    const std::string filesFolder =
        settings ? settings->GetString(kOlderVersionFilesFolderKey) : std::string();
    // An unset folder stays empty instead of being turned into a path derived from nothing.
    const std::string olderFolder =
        filesFolder.empty() ? std::string() : Managers::OlderVersionFolder(filesFolder);
    engine.SetService(std::make_shared<Managers::SavePaths>(Managers::SavePaths{folder, olderFolder}));
    engine.SetService<Managers::ILegacySaveImport>(std::make_shared<Managers::LegacySaveImport>());
    engine.SetService<Utils::GameSaveDataBackupSource>(
        std::make_shared<Utils::SqliteGameSaveDataBackupSource>());
    Services::InstallLocalServiceClients(engine, folder);
}

}  // namespace Brisolo
