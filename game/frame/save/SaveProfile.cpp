/*
 * Turns a JSON profile into a save file and back by way of SaveGameManager. Writing lends the
 * manager a temporary snapshot as its source for one save; reading loads the file, copies the
 * record and converts the copy.
 */
#include "game/frame/save/SaveProfile.h"

#include <fmt/format.h>

#include "game/frame/save/SaveFileSnapshot.h"
#include "game/frame/save/SaveGameManager.h"
#include "game/services/privacy/PrivacySettingsHelper.h"

namespace Brisolo::Managers {

engine::Result<void> WriteSaveProfile(const engine::Json& profile) {
    auto record = engine::ReadRecord<SaveFile>(profile);
    if (!record) return engine::Result<void>::Failure(fmt::format("bad profile: {}", record.Error()));
    SaveFile file = std::move(record).Value();
    file.LoadSaveData();  // into the form the profile has in memory
    SaveFileSnapshot snapshot(std::move(file));
    if (snapshot.file.privacySettings)
        PrivacySettingsHelper::SetDevicePrivacySettings(*snapshot.file.privacySettings);
    // The manager holds a pointer to a local here, so the source has to be cleared before any
    // return, a failed save included.
    SaveGameManager::SetSnapshotSource(&snapshot);
    const bool saved = SaveGameManager::GetInstance()->SaveGame();
    SaveGameManager::ClearSnapshotSource(&snapshot);
    if (!saved) return engine::Result<void>::Failure("the save file was not written (see the log)");
    return engine::Result<void>::Success();
}

engine::Result<engine::Json> ReadSaveProfile() {
    SaveGameManager& saves = *SaveGameManager::GetInstance();
    if (!saves.LoadGame() || !saves.GetSaveFile())
        return engine::Result<engine::Json>::Failure("no readable save file (see the log)");
    // A copy, because PrepareSaveData changes the record and the manager's own must keep its
    // in-memory form.
    SaveFile file = *saves.GetSaveFile();
    file.PrepareSaveData();  // back to the saved form
    return engine::Result<engine::Json>::Success(engine::Json(file));
}

}  // namespace Brisolo::Managers
