#pragma once
// The save service: writes the whole profile into "<data folder>/saveFile.sv" and reads it back.
// It lives across scene loads and is created on first use.
//
// Writes are atomic (temporary file, fsync, rename), so a crash or a full disk in the middle of a
// save leaves the previous file whole. A file that exists but cannot be read is moved aside to
// "saveFile.sv.damaged-<timestamp>" and the game goes on as a new player; when it cannot be moved,
// nothing is written over it for the rest of the run.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Result.h"
#include "game/frame/Singleton.h"
#include "game/frame/save/IGameSaveDataBackup.h"
#include "game/progression/save/PlayerProfile.h"
#include "game/progression/save/SaveFile.h"

namespace Brisolo::Managers {

class SaveGameManager : public Singleton<SaveGameManager> {
    ENGINE_COMPONENT(SaveGameManager, engine::Component)
public:
    static constexpr const char* FullTypeName = "Brisolo.Managers.SaveGameManager";
    static constexpr std::string_view FileName = "saveFile.sv";
    // Far above any real profile; a larger file is treated as damaged rather than read.
    static constexpr std::size_t MaxFileBytes = std::size_t{64} << 20;

    // Where saves take the profile from, for the current engine's run: the player manager registers
    // itself when it wakes and clears itself when it goes away. Neither call creates the service, so
    // both are safe during shutdown.
    static void SetSnapshotSource(PlayerProfile* source);
    static void ClearSnapshotSource(const PlayerProfile* source);

    // Takes the snapshot from the source and writes the file. The first save of a run without a
    // loaded file reports player level 1 to usage analytics. Answers whether the file was written; a
    // failure is logged.
    bool SaveGame();
    // Reads the file into the save record; false when there is none or it cannot be read.
    bool LoadGame();
    // The record last loaded or saved; null before either.
    SaveFile* GetSaveFile() { return saveFile ? &*saveFile : nullptr; }

    // The older version's data folder ("" when there is none).
    std::string GetPathOldPah() const;
    // A new reader of the older version's databases in that folder.
    std::unique_ptr<Utils::IGameSaveDataBackup> GetGameSaveDataBackup() const;
    // The persistent data folder ("" when the application set none).
    std::string GetPath() const;

private:
    // The save file's path, after clearing what interrupted writes left beside it; null (logged)
    // when no data folder is set.
    std::optional<std::filesystem::path> PrepareFilePath();
    engine::Result<void> WriteSnapshot(PlayerProfile& source, const std::filesystem::path& path);
    void KeepDamagedFile(const std::filesystem::path& path, const std::string& problem);

    std::optional<SaveFile> saveFile;
    bool leftoversCleared = false;
    bool writeBlocked = false;  // a damaged file that could not be moved aside is still in place
    std::string buffer;         // the last save's bytes; its capacity serves the next save
};

}  // namespace Brisolo::Managers
