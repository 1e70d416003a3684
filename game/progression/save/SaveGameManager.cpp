/*
 * Writes the registered profile to the save file and reads the file back. A save takes a snapshot
 * from the profile, converts it, serialises it into one reused buffer and replaces the file
 * atomically. A load leaves its result in saveFile and does not touch the profile. The two paths
 * meet in writeBlocked: when a load finds an unreadable file that cannot be moved aside, later
 * saves are refused. SetSnapshotSource has to be called before SaveGame.
 */
#include "game/progression/save/SaveGameManager.h"

#include <exception>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/save/SaveEnvelope.h"
#include "game/frame/save/SavePaths.h"
#include "game/progression/save/SaveFileReader.h"
#include "game/services/clients/ServiceClients.h"

namespace Brisolo::Managers {
namespace {

const SavePaths* Paths() {
    return engine::Engine::Current().Service<SavePaths>();
}

// Does not own the profile, which must outlive its registration or be taken out with
// ClearSnapshotSource.
struct SnapshotSourceSlot {
    PlayerProfile* source = nullptr;
};

// The order matters: the snapshot replaces the whole file record, date included, so the date is
// set after it. The hooks come last and work on the copy, so the profile's own saved-form fields
// stay as they were.
void Fill(SaveFile& file, PlayerProfile& source) {
    file = source.TakeSnapshot();
    file.saveDate = SaveClock().Today();
    file.PrepareSaveData();
}

// The read limit is the one WriteSnapshot checks before writing, so the two have to stay equal.
engine::Result<SaveFile> ReadSaveFile(const std::filesystem::path& path) {
    auto bytes = engine::ReadFileBounded(path, SaveGameManager::MaxFileBytes);
    if (!bytes) return engine::Result<SaveFile>::Failure(bytes.Error());
    return ReadSaveFileBytes(bytes.Value());
}

// Only this file's temporaries: other files of the folder have writers of their own.
void RemoveLeftoverTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code error;
    // The error-code forms end the loop quietly when the folder is missing or cannot be listed;
    // the sweep must not stop a save or load.
    for (std::filesystem::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !engine::IsAtomicTempFileName(name)) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError))
            engine::Log::Info("Removed the leftover temporary file {}", it->path().string());
        else
            engine::Log::Warning("Cannot remove the leftover temporary file {}: {}", it->path().string(),
                                 removeError.message());
    }
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SaveGameManager) {}

void SaveGameManager::SetSnapshotSource(PlayerProfile* source) {
    engine::Engine::Current().GetStatics().Get<SnapshotSourceSlot>().source = source;
}

// Clears the slot just when it still holds the caller, so a profile that goes away late does not
// unregister its successor. It also copes with the engine being gone already.
void SaveGameManager::ClearSnapshotSource(const PlayerProfile* source) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    auto& slot = engine->GetStatics().Get<SnapshotSourceSlot>();
    if (slot.source == source) slot.source = nullptr;
}

std::optional<std::filesystem::path> SaveGameManager::PrepareFilePath() {
    const SavePaths* paths = Paths();
    if (!paths || paths->dataFolder.empty()) {
        engine::Log::Error("No data folder is set for the save file");
        return std::nullopt;
    }
    std::filesystem::path path = paths->dataFolder / FileName;
    if (!leftoversCleared) {
        // Set before the sweep, so it is tried once per manager even when a file could not be
        // removed.
        leftoversCleared = true;
        RemoveLeftoverTemporaries(path);
    }
    return path;
}

bool SaveGameManager::SaveGame() {
    PlayerProfile* source = engine::Engine::Current().GetStatics().Get<SnapshotSourceSlot>().source;
    if (!source) {
        engine::Log::Error("Game not saved: no profile to save");
        return false;
    }
    const auto path = PrepareFilePath();
    if (!path) return false;
    // Set by KeepDamagedFile; a write now would replace the sole copy of the player's unreadable
    // progress.
    if (writeBlocked) {
        engine::Log::Error("Game not saved: the unreadable save file {} is still in place", path->string());
        return false;
    }
    // A failing save costs the player this save only, never the run.
    const engine::Result<void> written = [&] {
        // An exception while converting or serialising becomes a failure result, so it is logged
        // the same way as a failed write.
        try {
            return WriteSnapshot(*source, *path);
        } catch (const std::exception& error) {
            return engine::Result<void>::Failure(error.what());
        }
    }();
    if (!written) {
        engine::Log::Error("Game not saved: {}", written.Error());
        return false;
    }
    engine::Log::Info("Game Saved / {}", GetPath());
    return true;
}

engine::Result<void> SaveGameManager::WriteSnapshot(PlayerProfile& source,
                                                    const std::filesystem::path& path) {
    // An empty saveFile means that nothing has been loaded or saved yet, so this is a new
    // profile's first save and level 1 is reported. The record is filled aside first: if Fill
    // throws, saveFile stays empty and the next save comes through here again.
    if (!saveFile) {
        SaveFile created;
        Fill(created, source);
        saveFile = std::move(created);
        Services::ServiceClients::Current().UsageAnalytics().SetPlayerLevel(1);
    } else {
        Fill(*saveFile, source);
    }
    // Written straight into the file's buffer: the envelope is sealed around the text in place.
    // The buffer is kept between saves, so a save of a profile that has not grown allocates nothing.
    buffer.assign(SaveEnvelope::ReservedBytes, '\0');
    // The writer appends after the reserved bytes, which Seal then uses. The sealed view points
    // into the buffer, so the buffer must not change before the write below is done.
    engine::JsonWriter writer(buffer);
    engine::json_detail::Write(writer, *saveFile);
    const std::string_view bytes = SaveEnvelope::Seal(buffer);
    // A file the reader would refuse must never replace a good one.
    if (bytes.size() > MaxFileBytes)
        return engine::Result<void>::Failure(
            fmt::format("the profile takes {} bytes, over the limit of {}", bytes.size(), MaxFileBytes));
    return engine::WriteFileAtomic(path, bytes);
}

bool SaveGameManager::LoadGame() {
    const auto path = PrepareFilePath();
    if (!path) return false;
    std::error_code error;
    if (!std::filesystem::exists(*path, error)) {
        // exists gives false both for a missing file and for a failed check. Just the first means
        // a new player; after a failed check a file may be there, so it is handled as damaged.
        if (error) {
            KeepDamagedFile(*path, error.message());
            return false;
        }
        engine::Log::Info("No game saved!");
        return false;
    }
    auto loaded = ReadSaveFile(*path);
    if (!loaded) {
        KeepDamagedFile(*path, loaded.Error());
        return false;
    }
    // Reached once the whole file has been accepted, so a failed load leaves saveFile as it was.
    // The hooks then rebuild the dates and maps from their saved forms.
    saveFile = std::move(loaded).Value();
    saveFile->LoadSaveData();
    engine::Log::Info("Game Loaded");
    return true;
}

void SaveGameManager::KeepDamagedFile(const std::filesystem::path& path, const std::string& problem) {
    auto moved = engine::MoveDamagedFileAside(path, SaveClock().Now());
    if (moved) {
        engine::Log::Error("Save file {} cannot be read ({}); kept as {}, starting a new profile",
                           path.string(), problem, moved.Value().string());
        return;
    }
    // Neither readable nor movable: SaveGame checks this flag and leaves the file in place.
    writeBlocked = true;
    engine::Log::Error("Save file {} cannot be read ({}) nor moved aside ({}); it will not be overwritten",
                       path.string(), problem, moved.Error());
}

std::string SaveGameManager::GetPathOldPah() const {
    const SavePaths* paths = Paths();
    std::string path = paths ? paths->oldVersionFolder : std::string();
    engine::Log::Info("Got internal path: {}", path);
    return path;
}

// With no backup source registered the caller gets a NullGameSaveDataBackup rather than a null
// pointer.
std::unique_ptr<Utils::IGameSaveDataBackup> SaveGameManager::GetGameSaveDataBackup() const {
    if (auto* source = engine::Engine::Current().Service<Utils::GameSaveDataBackupSource>())
        return source->Open(GetPathOldPah());
    return std::make_unique<Utils::NullGameSaveDataBackup>();
}

// Gives the folder, not the file in it, and an empty string when no SavePaths service is
// registered.
std::string SaveGameManager::GetPath() const {
    const SavePaths* paths = Paths();
    return paths ? paths->dataFolder.string() : std::string();
}

}  // namespace Brisolo::Managers
