/*
 * Reads a file as size-bounded text and, for the JSON types, parses that text. A failure comes
 * back as a null pointer with the reason in `error`.
 */
#include "engine/assets/StandardLoaders.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
namespace {

std::shared_ptr<std::string> LoadText(const std::filesystem::path& path, std::string& error) {
    auto text = ReadFileBounded(path, kMaxDocumentBytes);
    if (!text) {
        error = text.Error();
        return nullptr;
    }
    return std::make_shared<std::string>(std::move(text).Value());
}

std::shared_ptr<Json> LoadJson(const std::filesystem::path& path, std::string& error) {
    auto text = LoadText(path, error);
    if (!text) return nullptr;
    // A repeated key fails the load, so no value silently replaces another.
    auto json = ParseJson(*text, ParseOptions{.rejectDuplicateKeys = true});
    if (!json) {
        // The parser gets only the text, so the path is put in front here.
        error = path.string() + ": " + json.Error();
        return nullptr;
    }
    return std::make_shared<Json>(std::move(json).Value());
}

}  // namespace

void RegisterStandardLoaders(AssetCatalog& catalog) {
    for (const char* type : {"json", "scene", "prefab"}) catalog.RegisterLoader<Json>(type, LoadJson);
    catalog.RegisterLoader<std::string>("text", LoadText);
}

}  // namespace engine
