#pragma once
// Builds an older version's save in a folder, as its two SQLite databases: saved records in
// "tables.db" (table "tabletodb": id, file, json) and tables of text columns in "saves.sqlite".
#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

class OlderSaveFixture {
public:
    // Creates the folder and both databases; `withRecordsTable` false leaves "tabletodb" out.
    explicit OlderSaveFixture(std::filesystem::path folder, bool withRecordsTable = true);

    OlderSaveFixture& Record(const std::string& name, const std::string& json);
    // A table of "saves.sqlite" whose columns are all text, one row per entry.
    OlderSaveFixture& Table(const std::string& name, const std::vector<std::vector<std::string>>& rows);

    const std::filesystem::path& Folder() const { return folder_; }

private:
    void Run(const std::string& database, const std::string& sql) const;

    std::filesystem::path folder_;
};

}  // namespace test_support
