#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/DocumentSource.h"
#include "engine/core/ObjectBuilder.h"
#include "engine/ui/LayoutCheck.h"
#include "tests/support/Harness.h"

namespace Brisolo {
namespace {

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
    ASSERT_GE(keys.size(), 8u);
    keys.insert(keys.end(), prefabs.begin(), prefabs.end());
    for (const std::string& key : keys) {
        std::string error;
        auto document = documents.LoadDocument(key, error);
        if (!document) {
            problems.push_back(key + ": " + error);
            continue;
        }
        engine::Scene& scratch = engine.CreateScene("scratch");
        {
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
    EXPECT_GE(result.layouts.size(), 4u);
    EXPECT_TRUE(result.problems.empty()) << ::testing::PrintToString(result.problems);
}

}  // namespace
}  // namespace Brisolo
