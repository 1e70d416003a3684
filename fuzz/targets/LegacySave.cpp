// The older version's save reader, on databases built from the input: an SQL script whose lines up to
// "-- saves.sqlite" fill "tables.db" and the rest "saves.sqlite", or, when the input is itself a
// database file, that file as both (a damaged database).
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "game/progression/save/legacy/GameSaveDataBackup.h"

namespace {

constexpr std::string_view kDatabaseHeader{"SQLite format 3\0", 16};
constexpr std::string_view kSavesMark = "-- saves.sqlite";

// The script may only make tables and fill them: no attached files, no pragmas, nothing outside.
int OnlyTables(void*, int action, const char*, const char*, const char*, const char*) {
    switch (action) {
        case SQLITE_CREATE_TABLE:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
        case SQLITE_READ:
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
        case SQLITE_TRANSACTION:
            return SQLITE_OK;
        default:
            return SQLITE_DENY;
    }
}

// Stops a script that runs too long (a recursive query without end).
int TooLong(void* steps) {
    return ++*static_cast<int*>(steps) > 10000;
}

void RunScript(const std::filesystem::path& file, const std::string& script) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.string().c_str(), &db) == SQLITE_OK) {
        int steps = 0;
        sqlite3_set_authorizer(db, OnlyTables, nullptr);
        sqlite3_progress_handler(db, 1000, TooLong, &steps);
        sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void ReadEverything(const std::filesystem::path& folder) {
    Brisolo::Utils::GameSaveDataBackup reader(folder.string());
    try {
        if (!reader.HasData()) return;
        reader.GetPlayerLevelSaveData();
        reader.GetCreditsData();
        reader.GetPowerUpData();
        reader.GetCraftingData();
        reader.GetRestaurantsSaveData();
    } catch (const std::exception&) {
        // Malformed records end the import; the reader itself must only stay sound.
    }
    reader.CloseDBs();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brisolo-fuzz-legacy-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (input.starts_with(kDatabaseHeader)) {
        WriteBytes(folder / "tables.db", input);
        WriteBytes(folder / "saves.sqlite", input);
    } else {
        const std::size_t mark = input.find(kSavesMark);
        RunScript(folder / "tables.db", std::string(input.substr(0, mark)));
        RunScript(folder / "saves.sqlite",
                  mark == std::string_view::npos ? "" : std::string(input.substr(mark)));
    }
    ReadEverything(folder);
    std::filesystem::remove_all(folder);
    return 0;
}
