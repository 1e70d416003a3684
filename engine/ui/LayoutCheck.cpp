/*
 * Loads, builds and wakes each layout in the engine's active scene and collects the problems each
 * stage reports. CheckLayouts finds the keys and passes them one by one to CheckLayout, which
 * appends to a shared result. Binding problems arrive through a list kept per engine, so it is
 * emptied around each layout and read before the layout is destroyed.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>

#include "engine/core/DocumentSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/core/Ref.h"
#include "engine/ui/FieldBinding.h"

namespace engine {
namespace {

std::vector<std::string> Keys(const std::filesystem::path& folder, const std::string& keyPrefix) {
    std::vector<std::string> keys;
    std::error_code error;
    // An error ends the walk with the keys found so far, so a folder that cannot be opened gives
    // an empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::relative(it->path(), folder);
        relative.replace_extension();
        // The generic form uses forward slashes on every platform: `sub/Gallery.json` with prefix
        // `ui/` becomes `ui/sub/Gallery`.
        keys.push_back(keyPrefix + relative.generic_string());
    }
    // Directory order is unspecified; sorting makes the report order repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

void CheckLayout(Engine& engine, DocumentSource& documents, const std::string& key,
                 LayoutCheckResult& result) {
    result.layouts.push_back(key);
    auto problem = [&](const std::string& text) { result.problems.push_back(key + ": " + text); };
    std::string error;
    std::shared_ptr<const Json> document = documents.LoadDocument(key, error);
    if (!document) {
        problem(error);
        return;
    }
    // This is a reference to the live list, so lines added during waking show up here. Clearing it
    // first keeps older lines from being blamed on this layout.
    std::vector<std::string>& bindings = BindingProblems::Of(engine).lines;
    bindings.clear();
    SceneObject* root = nullptr;
    {
        Engine::WakeBatch batch(engine);
        ObjectBuilder builder(&documents);
        BuildResult built = builder.BuildPrefab(*document, engine.ActiveScene(), nullptr);
        for (const std::string& text : built.problems) problem(text);
        if (!built.roots.empty()) {
            root = built.roots.front();
            batch.AddRoot(*root);
        }
    }
    // Screens hide their content when they wake; wake what they hid too, so every button in the
    // layout checks its click bindings.
    if (root) {
        // Hidden objects are gathered before any is activated, so activation cannot disturb the
        // walk. Each Ref is tested again because waking one object may destroy another.
        std::vector<Ref<SceneObject>> hidden;
        root->Walk(true, [&hidden](const SceneObject& object) {
            if (!object.activeSelf()) hidden.emplace_back(const_cast<SceneObject*>(&object));
            return false;
        });
        for (auto& object : hidden) {
            if (object) object->SetActive(true);
        }
    }
    for (const std::string& text : bindings) problem(text);
    bindings.clear();
    if (root) engine.DestroyImmediate(root);
}

LayoutCheckResult CheckLayouts(Engine& engine, DocumentSource& documents, const std::filesystem::path& folder,
                               const std::string& keyPrefix) {
    LayoutCheckResult result;
    const std::vector<std::string> keys = Keys(folder, keyPrefix);
    // An empty folder counts as a problem; otherwise a wrong path would look like a successful
    // check.
    if (keys.empty()) result.problems.push_back(folder.string() + ": no layouts found");
    for (const std::string& key : keys) CheckLayout(engine, documents, key, result);
    return result;
}

}  // namespace engine
