#include <gtest/gtest.h>

#include <set>

#include "engine/assets/AssetCatalog.h"

namespace engine {
namespace {

// The game's own fragments: they merge cleanly, every entry names a file that is there, and every
// JSON document among them parses.
TEST(ShippedCatalogTest, FragmentsMergeAndEveryDocumentLoads) {
    Engine engine;
    AssetCatalog catalog(engine, AssetRoots{BRISOLO_SOURCE_ASSETS, BRISOLO_BUILT_ASSETS});
    auto merged = catalog.LoadFragments(std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "catalog");
    ASSERT_TRUE(merged) << merged.Error();
    ASSERT_FALSE(catalog.Entries().empty());
    const std::set<std::string> documentTypes = {"json", "scene", "prefab"};
    std::vector<AsyncHandle<std::shared_ptr<const Json>>> documents;
    for (const AssetLocation& entry : catalog.Entries()) {
        EXPECT_TRUE(std::filesystem::is_regular_file(entry.path)) << entry.address << ": " << entry.path;
        if (documentTypes.count(entry.type)) documents.push_back(catalog.LoadAsync<Json>(entry.address));
    }
    engine.Step(1.0 / 60);
    for (const auto& document : documents) EXPECT_TRUE(document->Succeeded()) << document->Error();
}

}  // namespace
}  // namespace engine
