/*
 * Builds the tab-separated lines of a text export; header and rows both follow the order of
 * kExportLanguages, so columns line up.
 */
#include "tools/content/LocalizationExportRow.h"

#include <algorithm>

namespace tools {
namespace {

std::string Cell(std::string text) {
    // Each separator becomes one space, so a carriage return plus line feed turns into two spaces.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

LocalizationExporterData MakeExportRow(std::string_view key, const TextTables& tables) {
    LocalizationExporterData row{std::string(key), {}};
    for (std::size_t i = 0; i < kExportLanguages.size(); ++i) {
        const auto table = tables.find(kExportLanguages[i]);
        // Skipping leaves texts[i] as the empty string it started as, so later languages keep
        // their columns.
        if (table == tables.end() || !table->second.is_object()) continue;
        const auto text = table->second.find(std::string(key));
        if (text != table->second.end() && text->is_string()) row.texts[i] = text->get<std::string>();
    }
    return row;
}

std::string ExportRowLine(const LocalizationExporterData& row) {
    std::string line = Cell(row.key);
    for (const auto& text : row.texts) line += "\t" + Cell(text);
    return line;
}

std::string ExportHeaderLine() {
    std::string line = "key";
    for (const auto language : kExportLanguages) line += "\t" + std::string(language);
    return line;
}

}  // namespace tools
