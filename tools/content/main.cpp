// The content authoring tool:
//
//   brisolo_content import-config DATA_FOLDER OUT.json
//       runs DATA_FOLDER/LuaScripts/RestaurantsConfig.lua in the sandboxed interpreter and writes the
//       restaurant configuration records it describes, as a JSON array, to OUT.json
//   brisolo_content labels NAME LAYOUT.json...
//       prints, per element named NAME, the first text label on it or its active descendants
//   brisolo_content export-row TABLES_FOLDER KEY...
//       prints a text export: a header, then per key its text in each language (TABLES_FOLDER/<code>.json)
//
// Exit codes: 0, 1 for a failure (named on standard error; nothing is written), 2 for bad usage.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "tools/content/LocalizationExportRow.h"
#include "tools/content/RestaurantsConfigImporter.h"
#include "tools/content/TextLabelCollector.h"

namespace {

constexpr std::size_t kMaxInputBytes = std::size_t{16} << 20;

int Usage() {
    std::fputs(
        "usage: brisolo_content import-config DATA_FOLDER OUT.json\n"
        "       brisolo_content labels NAME LAYOUT.json...\n"
        "       brisolo_content export-row TABLES_FOLDER KEY...\n",
        stderr);
    return 2;
}

int Fail(const std::string& why) {
    std::fprintf(stderr, "brisolo_content: %s\n", why.c_str());
    return 1;
}

engine::Result<engine::Json> ReadJson(const std::filesystem::path& path) {
    const auto text = engine::ReadFileBounded(path, kMaxInputBytes);
    if (!text) return engine::Result<engine::Json>::Failure(path.string() + ": " + text.Error());
    auto json = engine::ParseJson(text.Value());
    if (!json) return engine::Result<engine::Json>::Failure(path.string() + ": " + json.Error());
    return json;
}

int ImportConfig(const std::filesystem::path& dataFolder, const std::filesystem::path& out) {
    const auto scriptPath = tools::LuaScriptPath(dataFolder, "RestaurantsConfig");
    const auto script = engine::ReadFileBounded(scriptPath, kMaxInputBytes);
    if (!script) return Fail(scriptPath.string() + ": " + script.Error());
    const auto configs = tools::GenerateRestauranteConfig(script.Value());
    if (!configs) return Fail(configs.Error());
    const auto written =
        engine::WriteFileAtomic(out, tools::RestaurantConfigsToJson(configs.Value()).dump(2) + "\n");
    if (!written) return Fail(out.string() + ": " + written.Error());
    std::printf("%s: %zu restaurant configuration records\n", out.string().c_str(), configs.Value().size());
    return 0;
}

int Labels(std::string_view name, char** layouts, int count) {
    for (int i = 0; i < count; ++i) {
        const auto layout = ReadJson(layouts[i]);
        if (!layout) return Fail(layout.Error());
        for (const auto& label : tools::FindTextLabels(layout.Value(), name)) {
            if (label)
                std::printf("%s\t%s\t%s\t%s\n", layouts[i], label->path.c_str(), label->key.c_str(),
                            label->text.c_str());
            else
                std::printf("%s\t(no text label)\n", layouts[i]);
        }
    }
    return 0;
}

int ExportRows(const std::filesystem::path& tablesFolder, char** keys, int count) {
    tools::TextTables tables;
    for (const auto language : tools::kExportLanguages) {
        const auto path = tablesFolder / (std::string(language) + ".json");
        if (!std::filesystem::exists(path)) continue;
        auto table = ReadJson(path);
        if (!table) return Fail(table.Error());
        tables.emplace(std::string(language), std::move(table).Value());
    }
    std::printf("%s\n", tools::ExportHeaderLine().c_str());
    for (int i = 0; i < count; ++i)
        std::printf("%s\n", tools::ExportRowLine(tools::MakeExportRow(keys[i], tables)).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "import-config" && argc == 4) return ImportConfig(argv[2], argv[3]);
    if (command == "labels" && argc >= 4) return Labels(argv[2], argv + 3, argc - 3);
    if (command == "export-row" && argc >= 4) return ExportRows(argv[2], argv + 3, argc - 3);
    return Usage();
}
