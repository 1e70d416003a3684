/*
 * Writes two small SQLite databases through plain SQL text, so that a test can lay out an older
 * save piece by piece. The constructor creates the files; Record and Table then add to them and
 * return the fixture for chaining. Each statement goes through Run, which throws when SQLite
 * refuses it.
 */
#include "tests/support/OlderSaveFixture.h"

#include <sqlite3.h>

#include <stdexcept>

namespace test_support {
namespace {

// A text as an SQL literal.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    // A single quote inside the text is doubled: it's becomes 'it''s'.
    for (char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

OlderSaveFixture::OlderSaveFixture(std::filesystem::path folder, bool withRecordsTable)
    : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    // Either way a table is created, so tables.db is a real database even without the records
    // table. Neither statement tolerates an existing table of that name, so a folder already
    // filled this way makes the constructor throw.
    Run("tables.db", withRecordsTable
                         ? "CREATE TABLE tabletodb (id INTEGER PRIMARY KEY, file TEXT, json TEXT)"
                         : "CREATE TABLE other (id INTEGER)");
    Run("saves.sqlite", "CREATE TABLE IF NOT EXISTS meta (id INTEGER)");
}

OlderSaveFixture& OlderSaveFixture::Record(const std::string& name, const std::string& json) {
    // The id is left out, so SQLite assigns it. Without tabletodb this throws.
    Run("tables.db",
        "INSERT INTO tabletodb (file, json) VALUES (" + Quoted(name) + ", " + Quoted(json) + ")");
    return *this;
}

OlderSaveFixture& OlderSaveFixture::Table(const std::string& name,
                                          const std::vector<std::vector<std::string>>& rows) {
    // The first row sets the width, and later rows must match it or their insert throws; with no
    // rows the table gets columns c0 and c1.
    const std::size_t columns = rows.empty() ? 2 : rows.front().size();
    std::string create = "CREATE TABLE \"" + name + "\" (";
    for (std::size_t column = 0; column < columns; ++column)
        create += (column ? ", c" : "c") + std::to_string(column) + " TEXT";
    Run("saves.sqlite", create + ")");
    for (const auto& row : rows) {
        std::string insert = "INSERT INTO \"" + name + "\" VALUES (";
        for (std::size_t column = 0; column < row.size(); ++column)
            insert += (column ? ", " : "") + Quoted(row[column]);
        Run("saves.sqlite", insert + ")");
    }
    return *this;
}

void OlderSaveFixture::Run(const std::string& database, const std::string& sql) const {
    sqlite3* db = nullptr;
    const std::string path = (folder_ / database).string();
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + path);
    }
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // Copied before SQLite's buffer is freed, so that the exception can still carry it after the
    // connection is closed.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (result != SQLITE_OK) throw std::runtime_error(sql + ": " + message);
}

}  // namespace test_support
