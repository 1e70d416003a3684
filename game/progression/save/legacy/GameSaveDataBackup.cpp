/*
 * Turns rows of two SQLite files into the plain records that the import consumes. The constructor
 * opens both files; a getter that queries prepares a Statement, steps through its rows and hands
 * text columns to LegacyJson. Failures take two paths: a DatabaseError is caught inside the
 * getters and becomes an empty optional, while other exceptions, such as those from parsing, pass
 * through to the caller. GetRestaurantsSaveData joins both files, taking levels from one and
 * upgradables from the other.
 */
#include "game/progression/save/legacy/GameSaveDataBackup.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/frame/config/GameConstants.h"
#include "game/progression/save/legacy/LegacyJson.h"

namespace Brisolo::Utils {
namespace {

const char* const kRecordsTable = "tabletodb";
const char* const kPlayerLevelTable = "PlayerLevelSaveModel";
const char* const kUpgradablesTable = "UpgradablesSaveModel";
constexpr int kSeasons = 4;

// A failure of the database itself (not of what it holds): the reader logs it and answers nothing.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Owns one prepared statement and finalizes it at scope end. That has to happen before the
// connection is closed, because sqlite3_close refuses while a statement is still open on it. A
// copy would finalize the same statement twice, so copying is deleted.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        // A null handle is what a failed open or CloseDBs leaves behind. Throwing here turns it
        // into the error the getters already absorb.
        if (!db) throw DatabaseError("the database is not open");
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) {
            // The text belongs to SQLite and later calls may overwrite it, so it is copied first.
            // The destructor does not run when a constructor throws, hence the explicit finalize,
            // which accepts null.
            const std::string message = sqlite3_errmsg(db);
            sqlite3_finalize(statement_);
            throw DatabaseError(message);
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter indexes count from 1, matching ?1 in the SQL. SQLITE_TRANSIENT makes SQLite take
    // its own copy, which ReadRow needs: its name becomes a temporary string that is gone before
    // the first Step.
    void Bind(int index, const std::string& text) {
        if (sqlite3_bind_text(statement_, index, text.c_str(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK)
            throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    // Moves to the next row; false after the last.
    bool Step() {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        throw DatabaseError(sqlite3_errmsg(sqlite3_db_handle(statement_)));
    }
    // The column as text; "" for NULL or a column the row does not have.
    std::string Text(int column) const {
        if (column >= sqlite3_column_count(statement_)) return {};
        // The text is fetched before its size because this call may convert the value to UTF-8,
        // and sqlite3_column_bytes then measures the converted form.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// Every row of a table; its name is one of the fixed names above, never taken from the data.
std::string SelectAll(const std::string& table) {
    return "SELECT * FROM \"" + table + "\"";
}

sqlite3* OpenReadOnly(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        // The message is read from it beforehand.
        sqlite3_close(db);
        throw DatabaseError(message + " (" + file.string() + ")");
    }
    return db;
}

void LogReaderError(const char* prefix, const std::exception& failure) {
    engine::Log::Error("{}{} -  - ", prefix, failure.what());
}

// A single record by its row name, the last row of that name winning; the record's defaults when
// there is none or its text is empty.
template <class Record, class Parse>
std::optional<Record> ReadRow(sqlite3* db, const char* prefix, const char* name, Parse parse) {
    // Two empty outcomes are kept apart: a missing row gives a default record, so the import
    // writes zeros, while a database failure gives nullopt, so the import leaves the profile's
    // values alone. Parsing also runs inside this try, but its runtime_error is not a
    // DatabaseError and goes on to the caller.
    try {
        Statement query(db, SelectAll(kRecordsTable) + " WHERE file = ?1");
        query.Bind(1, name);
        std::string text;
        while (query.Step()) text = query.Text(2);
        return text.empty() ? Record{} : parse(text);
    } catch (const DatabaseError& failure) {
        LogReaderError(prefix, failure);
        return std::nullopt;
    }
}

// Fills both placeholders of a row name pattern. With restaurant "Cafe" and season 2,
// "[0]Season[1]LevelsSaveFile" becomes "CafeSeason2LevelsSaveFile". The pattern must contain both
// markers, since replacing at a position that was not found throws.
std::string SeasonRowName(const char* pattern, const std::string& restaurant, int season) {
    std::string name = pattern;
    name.replace(name.find("[0]"), 3, restaurant);
    name.replace(name.find("[1]"), 3, std::to_string(season));
    return name;
}

bool IsOldName(const std::string& name) {
    const auto& names = GameConstants::RESTAURANTS_OLD_SAVE_NAMES;
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

GameSaveDataBackup::GameSaveDataBackup(const std::string& path) {
    engine::Log::Info("Open SQLite DataBase connection...");
    try {
        // An empty folder would open files of the working directory instead.
        if (path.empty()) throw DatabaseError("no older version's folder");
        // The order matters on failure: if this file cannot be opened the second is not tried and
        // both handles stay null; if only the second fails, the first remains usable.
        tablesDbConnection = OpenReadOnly(std::filesystem::path(path) / tablesDatabaseName);
        savesDbConnection = OpenReadOnly(std::filesystem::path(path) / savesDatabaseName);
    } catch (const std::exception& failure) {
        engine::Log::Warning("Old save files not found: {} -  - ", failure.what());
    }
}

// After CloseDBs both handles are null, and closing null does nothing, so calling CloseDBs first
// is fine.
GameSaveDataBackup::~GameSaveDataBackup() {
    sqlite3_close(tablesDbConnection);
    sqlite3_close(savesDbConnection);
}

// Asks the schema table instead of the records table itself, so a database without that table
// answers false rather than failing. Unlike the getters it catches nothing: with tables.db not
// open, the DatabaseError reaches the caller.
bool GameSaveDataBackup::HasData() {
    Statement query(tablesDbConnection, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1");
    query.Bind(1, kRecordsTable);
    return query.Step();
}

void GameSaveDataBackup::CloseDBs() {
    engine::Log::Info("Closing Database Connection");
    sqlite3_close(tablesDbConnection);
    sqlite3_close(savesDbConnection);
    tablesDbConnection = nullptr;
    savesDbConnection = nullptr;
}

std::optional<PlayerLevelSaveFile> GameSaveDataBackup::GetPlayerLevelSaveData() {
    try {
        Statement query(savesDbConnection, SelectAll(kPlayerLevelTable));
        PlayerLevelSaveFile result;
        // The last row wins, and an empty table leaves level and experience at 0. A NULL column
        // reads as "" and makes WholeNumber throw.
        while (query.Step())
            result = {LegacyJson::WholeNumber(query.Text(1)), LegacyJson::WholeNumber(query.Text(2))};
        return result;
    } catch (const DatabaseError& failure) {
        LogReaderError("Error in GetPlayerLevelSaveData: ", failure);
        return std::nullopt;
    }
}

std::optional<CreditsFile> GameSaveDataBackup::GetCreditsData() {
    return ReadRow<CreditsFile>(tablesDbConnection, "Error in GetCreditsData: ", "VMCreditsFile.json",
                                LegacyJson::Credits);
}

std::optional<std::vector<PowerUpSaveFile>> GameSaveDataBackup::GetPowerUpData() {
    return ReadRow<std::vector<PowerUpSaveFile>>(
        tablesDbConnection, "Error in GetPowerUpData: ", "PowerUpsManagerSaveFile", LegacyJson::PowerUpSlots);
}

std::optional<CraftingSaveFile> GameSaveDataBackup::GetCraftingData() {
    return ReadRow<CraftingSaveFile>(
        tablesDbConnection, "Error in CraftingSaveFile: ", "CraftingManagerSaveFile", LegacyJson::Crafting);
}

std::optional<std::vector<RestaurantSaveFile>> GameSaveDataBackup::GetRestaurantsSaveData() {
    // The whole records table is loaded once, so the eight season lookups per restaurant (four
    // seasons, two modes) need no further queries.
    std::map<std::string, std::string> table;
    try {
        Statement query(tablesDbConnection, SelectAll(kRecordsTable));
        while (query.Step()) {
            // A repeated row name is a plain runtime_error, so the catch below does not absorb it
            // and the read ends here.
            if (!table.emplace(query.Text(1), query.Text(2)).second)
                throw std::runtime_error("the saved records hold \"" + query.Text(1) + "\" twice");
        }
    } catch (const DatabaseError& failure) {
        LogReaderError("Error in GetRestaurantsSaveData: ", failure);
        return std::nullopt;
    }
    const auto list = table.find("RestaurantsSaveFile");
    if (list == table.end() || list->second.empty()) return std::vector<RestaurantSaveFile>{};
    std::vector<RestaurantSaveFile> restaurants = LegacyJson::Restaurants(list->second);
    const auto& names = GameConstants::RESTAURANTS_OLD_SAVE_NAMES;
    // Restaurants are identified by position in the list, and the name from the JSON is replaced.
    // Entries past the known names keep their own name and season lists and get no upgradables;
    // ImportRestaurant skips them unless their name is a known one.
    for (std::size_t i = 0; i < restaurants.size() && i < names.size(); ++i) {
        RestaurantSaveFile& restaurant = restaurants[i];
        restaurant.restaurantName = names[i];
        restaurant.seasonLevels.clear();
        restaurant.seasonLevelsHardMode.clear();
        // Row names count seasons from 1 while the lists count from 0, so season 1 lands at index
        // 0. A missing row still adds an empty list, which keeps later seasons at their index.
        for (int season = 1; season <= kSeasons; ++season) {
            restaurant.seasonLevels.push_back(GetRestauranteLevelSaveFile(false, names[i], season, table));
            restaurant.seasonLevelsHardMode.push_back(
                GetRestauranteLevelSaveFile(true, names[i], season, table));
        }
        restaurant.upgradableSaveFiles = GetUpgradableSaveData(names[i]);
    }
    return restaurants;
}

RestaurantLevelSaveFileList GameSaveDataBackup::GetRestauranteLevelSaveFile(
    bool isHardMode, const std::string& restauranteName, int season,
    const std::map<std::string, std::string>& table) {
    const std::string name =
        SeasonRowName(isHardMode ? restaurantSeasonNameHard : restaurantSeasonName, restauranteName, season);
    const auto row = table.find(name);
    if (row == table.end() || row->second.empty()) return {};
    return LegacyJson::SeasonLevels(row->second);
}

std::optional<std::vector<UpgradableSaveFile>> GameSaveDataBackup::GetUpgradableSaveData(
    const std::string& restaurantName) {
    try {
        // A table name cannot be bound as a parameter, so it is checked against the known names
        // before it becomes part of the SQL. The error is thrown inside the try and ends as a
        // logged nullopt, leaving the other restaurants unaffected.
        if (!IsOldName(restaurantName))
            throw DatabaseError("no upgradables table for \"" + restaurantName + "\"");
        // The coffee shop's table has no prefix; another restaurant's name goes in front, as in
        // "Cafe" giving "CafeUpgradablesSaveModel".
        const std::string table = restaurantName == GameConstants::RESTAURANT_COFFEE_SHOP
                                      ? std::string(kUpgradablesTable)
                                      : restaurantName + kUpgradablesTable;
        Statement query(savesDbConnection, SelectAll(table));
        std::vector<UpgradableSaveFile> upgradables;
        while (query.Step()) upgradables.push_back({query.Text(0), LegacyJson::WholeNumber(query.Text(1))});
        return upgradables;
    } catch (const DatabaseError& failure) {
        LogReaderError("Error in GetUpgradableSaveData: ", failure);
        return std::nullopt;
    }
}

}  // namespace Brisolo::Utils
