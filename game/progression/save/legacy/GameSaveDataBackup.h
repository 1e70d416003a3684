#pragma once
// Reads the older version's two SQLite databases, "tables.db" and "saves.sqlite", in its data folder.
// Connections are read-only, every query is a prepared statement, and the only table names ever put
// into a query come from a fixed list. A database error is logged with the reader's prefix and the
// reader answers nothing; malformed JSON or a number column that is not a number throws.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/save/IGameSaveDataBackup.h"
#include "game/progression/save/legacy/LegacyRecords.h"

struct sqlite3;

namespace Brisolo::Utils {

class GameSaveDataBackup final : public IGameSaveDataBackup {
public:
    static constexpr const char* tablesDatabaseName = "tables.db";
    static constexpr const char* savesDatabaseName = "saves.sqlite";
    static constexpr const char* restaurantSeasonName = "[0]Season[1]LevelsSaveFile";
    static constexpr const char* restaurantSeasonNameHard = "Hard_[0]Season[1]LevelsSaveFile";

    explicit GameSaveDataBackup(const std::string& path);
    ~GameSaveDataBackup() override;
    GameSaveDataBackup(const GameSaveDataBackup&) = delete;
    GameSaveDataBackup& operator=(const GameSaveDataBackup&) = delete;

    bool HasData() override;
    void CloseDBs() override;

    std::optional<PlayerLevelSaveFile> GetPlayerLevelSaveData();
    std::optional<CreditsFile> GetCreditsData();
    std::optional<std::vector<PowerUpSaveFile>> GetPowerUpData();
    std::optional<CraftingSaveFile> GetCraftingData();
    std::optional<std::vector<RestaurantSaveFile>> GetRestaurantsSaveData();
    RestaurantLevelSaveFileList GetRestauranteLevelSaveFile(bool isHardMode,
                                                            const std::string& restauranteName, int season,
                                                            const std::map<std::string, std::string>& table);
    // The upgradables of one of the old restaurant names; none when that table cannot be read.
    std::optional<std::vector<UpgradableSaveFile>> GetUpgradableSaveData(const std::string& restaurantName);

private:
    sqlite3* tablesDbConnection = nullptr;
    sqlite3* savesDbConnection = nullptr;
};

// Opens a GameSaveDataBackup on a folder, for the save service.
class SqliteGameSaveDataBackupSource final : public GameSaveDataBackupSource {
public:
    std::unique_ptr<IGameSaveDataBackup> Open(const std::string& folder) override {
        return std::make_unique<GameSaveDataBackup>(folder);
    }
};

}  // namespace Brisolo::Utils
