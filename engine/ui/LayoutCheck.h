#pragma once
// Opens every layout of a folder the way the game does (a prefab instantiated and woken) and
// gathers what is wrong with it: unknown component types or fields, bad values, broken references,
// view fields left unbound and button click bindings to methods nobody registered. Each layout is
// destroyed again before the next. Tests of the engine and of the game run it over assets/ui/.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class DocumentSource;
class Engine;

struct LayoutCheckResult {
    std::vector<std::string> layouts;   // the keys checked, "ui/Gallery"
    std::vector<std::string> problems;  // each prefixed with its layout's key
};

// `folder` holds the layouts (searched below too); their keys are `keyPrefix` + the relative path
// without ".json", as `documents` knows them. The game's tests run it over the whole of assets/ui/
// (its views are game types); the engine's over its own sample layouts.
LayoutCheckResult CheckLayouts(Engine& engine, DocumentSource& documents, const std::filesystem::path& folder,
                               const std::string& keyPrefix = "ui/");
// One layout by key ("ui/Gallery"), added to `result`.
void CheckLayout(Engine& engine, DocumentSource& documents, const std::string& key,
                 LayoutCheckResult& result);

}  // namespace engine
