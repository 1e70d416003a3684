/*
 * Checks the authored JSON documents in the source assets folder as a whole, without naming single
 * files. Scenes and prefabs are built, layouts are opened through the shared layout check, and the
 * sprite addresses in all three kinds are loaded through the asset catalog. A helper turns each
 * folder into a list of document keys, so a new file is covered as soon as it is saved there.
 * Problems are mostly collected first and reported together at the end, so that one run shows them
 * all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/DocumentSource.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutCheck.h"
#include "tests/support/Harness.h"

namespace Brisolo {
namespace {

// A key is the path below the assets root with forward slashes and no extension:
// scenes/Sample.json becomes "scenes/Sample". The keys are sorted because directory iteration has
// no fixed order, which keeps reports the same between machines. A missing folder makes the
// iterator throw.
std::vector<std::string> KeysUnder(const std::string& folder) {
    std::vector<std::string> keys;
    const std::filesystem::path root = BRISOLO_SOURCE_ASSETS;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        relative.replace_extension();
        keys.push_back(relative.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Every scene and prefab builds with known types, fields and references. They are built without
// waking (their managers would start the game), then taken down again.
TEST(AuthoredDocumentsTest, EverySceneAndPrefabBuildsWithoutProblems) {
    test_support::Harness harness;
    engine::Engine& engine = harness.Engine();
    engine::FolderDocumentSource documents(BRISOLO_SOURCE_ASSETS);
    std::vector<std::string> problems;
    std::vector<std::string> keys = KeysUnder("scenes");
    const std::vector<std::string> prefabs = KeysUnder("prefabs");
    // Guards against a wrong path, where an empty list would let the test pass. It counts scenes
    // only, since the prefabs are added afterwards.
    ASSERT_GE(keys.size(), 8u);
    keys.insert(keys.end(), prefabs.begin(), prefabs.end());
    for (const std::string& key : keys) {
        std::string error;
        auto document = documents.LoadDocument(key, error);
        if (!document) {
            // A document that cannot be loaded is noted and skipped, so the rest are still built.
            problems.push_back(key + ": " + error);
            continue;
        }
        engine::Scene& scratch = engine.CreateScene("scratch");
        {
            // The batch holds back waking, and its block ends only after the built roots are
            // destroyed. Destroying them later would let their components wake first.
            engine::Engine::WakeBatch batch(engine);
            engine::ObjectBuilder builder(&documents);
            engine::BuildResult built = key.starts_with("scenes/")
                                            ? builder.BuildScene(*document, scratch)
                                            : builder.BuildPrefab(*document, scratch, nullptr);
            for (const std::string& problem : built.problems) problems.push_back(key + ": " + problem);
            for (engine::SceneObject* root : built.roots) engine.DestroyImmediate(root);
        }
        engine.UnloadSceneNow(scratch);
    }
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

// Every screen layout opens, binds its widgets and binds its buttons to methods that exist.
TEST(AuthoredDocumentsTest, EveryLayoutOpensWithItsBindings) {
    test_support::Harness harness;
    engine::FolderDocumentSource documents(BRISOLO_SOURCE_ASSETS);
    engine::LayoutCheckResult result = engine::CheckLayouts(
        harness.Engine(), documents, std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "ui");
    // Without a lower limit, a check that found no layouts would report no problems and pass.
    EXPECT_GE(result.layouts.size(), 4u);
    EXPECT_TRUE(result.problems.empty()) << ::testing::PrintToString(result.problems);
}

// The bare names are listed on their own because the endings are matched with a capital S.
// "iconSprite" and "frameSprites" match, while "spriteName" does not.
bool NamesSprites(const std::string& field) {
    return field == "sprite" || field == "sprites" || field.ends_with("Sprite") || field.ends_with("Sprites");
}

// Every sprite address under `node`, with the path of the document's field that holds it.
void CollectSpriteAddresses(const engine::Json& node, const std::string& where,
                            std::vector<std::pair<std::string, std::string>>& found) {
    // Elements add their index to the path, so a sprite in a nested list may be reported as
    // "ui/Sample.children[2].sprite".
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            CollectSpriteAddresses(node[i], where + "[" + std::to_string(i) + "]", found);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [field, value] : node.items()) {
        const std::string path = where + "." + field;
        if (NamesSprites(field)) {
            // An empty string means that no sprite is named here, so there is nothing to resolve.
            // Strings in a list are all recorded under the field's own path, without an index.
            if (value.is_string() && !value.get<std::string>().empty())
                found.emplace_back(path, value.get<std::string>());
            for (std::size_t i = 0; value.is_array() && i < value.size(); ++i)
                if (value[i].is_string()) found.emplace_back(path, value[i].get<std::string>());
        }
        // The search goes on below sprite fields too, so objects nested in them are covered. Plain
        // strings end the recursion at once and are not recorded twice.
        CollectSpriteAddresses(value, path, found);
    }
}

// Every sprite a layout, scene or prefab names is one the catalog resolves, so none draws as a
// blank box.
TEST(AuthoredDocumentsTest, EverySpriteAddressResolvesInTheCatalog) {
    test_support::Harness harness;
    auto* catalog = harness.Engine().Service<engine::AssetCatalog>();
    ASSERT_NE(catalog, nullptr);
    engine::FolderDocumentSource documents(BRISOLO_SOURCE_ASSETS);
    std::vector<std::pair<std::string, std::string>> addresses;
    for (const char* folder : {"ui", "scenes", "prefabs"}) {
        for (const std::string& key : KeysUnder(folder)) {
            std::string error;
            auto document = documents.LoadDocument(key, error);
            ASSERT_TRUE(document) << key << ": " << error;
            CollectSpriteAddresses(*document, key, addresses);
        }
    }
    ASSERT_GE(addresses.size(), 20u);
    // Each handle is kept next to the text that names its field and address, ready for the report.
    // All loads are started before the wait, so they can run side by side.
    std::vector<std::pair<std::string, engine::AsyncHandle<std::shared_ptr<const engine::Sprite>>>> loads;
    for (const auto& [where, address] : addresses)
        loads.emplace_back(where + " = " + address, catalog->LoadAsync<engine::Sprite>(address));
    harness.RunUntil([&] {
        return std::all_of(loads.begin(), loads.end(),
                           [](const auto& load) { return load.second->IsDone(); });
    });
    std::vector<std::string> unresolved;
    for (const auto& [what, load] : loads)
        if (!load->Succeeded()) unresolved.push_back(what);
    EXPECT_TRUE(unresolved.empty()) << ::testing::PrintToString(unresolved);
}

}  // namespace
}  // namespace Brisolo
