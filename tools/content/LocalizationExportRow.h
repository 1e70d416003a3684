#pragma once
// One row of a text export: a key and its text in each language, in a fixed column order. A language
// without a table, or a table without the key, gives an empty text.
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace tools {

inline constexpr std::array<std::string_view, 11> kExportLanguages = {"en", "pt", "de", "es",     "fr", "it",
                                                                      "ja", "ko", "ru", "zhHans", "zh"};

struct LocalizationExporterData {
    std::string key;
    std::array<std::string, kExportLanguages.size()> texts;  // in the order of kExportLanguages
};

// Text tables by language code ("en", "pt", ...), each the JSON object of a localization file.
using TextTables = std::map<std::string, engine::Json, std::less<>>;

LocalizationExporterData MakeExportRow(std::string_view key, const TextTables& tables);

// The row as one tab-separated line: the key, then the texts (tabs and line breaks in a text become
// spaces, so a row stays one line).
std::string ExportRowLine(const LocalizationExporterData& row);
std::string ExportHeaderLine();

}  // namespace tools
