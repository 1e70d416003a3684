/*
 * Checks a document source that looks in the asset catalog first and in a plain folder second. The
 * fixture lists one scene and one prefab in the catalog and puts two scenes in the fallback
 * folder, one of them a copy with the same key and guid. Tests ask the source directly, through a
 * scene system, and through the services installed on an engine.
 */
#include "engine/assets/AssetServices.h"
#include "engine/assets/CatalogDocumentSource.h"
#include "engine/core/SceneSystem.h"
#include "tests/engine/assets/AssetTestFiles.h"

namespace engine::asset_tests {
namespace {

class DocumentsTest : public AssetTest {
protected:
    DocumentsTest() {
        // The scene's guid and build index stand only in the document, not in its catalog entry,
        // so finding it by either one depends on what the document says.
        Authored("scenes/hub.json", R"({"name": "Hub", "guid": "g-hub", "buildIndex": 2,
            "objects": [{"name": "Counter"}]})");
        Authored("prefabs/coin.json", R"({"objects": [{"name": "Coin"}]})");
        Fragment("documents.json", R"({"assets": [
            {"address": "scenes/Hub", "type": "scene", "path": "scenes/hub.json"},
            {"address": "prefabs/Coin", "type": "prefab", "path": "prefabs/coin.json", "guid": "g-coin"}]})");
        EXPECT_TRUE(LoadCatalog());
        // The fallback folder also has a copy of the hub, which the catalog's listing hides.
        WriteFile(dir / "folder/scenes/Old.json", R"({"name": "Old", "guid": "g-old", "objects": []})");
        // This copy has no objects, so if it were picked over the catalog's scene, the missing
        // "Counter" would show it.
        WriteFile(dir / "folder/scenes/Hub.json", R"({"name": "Hub", "guid": "g-hub", "objects": []})");
        documents = std::make_shared<CatalogDocumentSource>(
            catalog, std::make_shared<FolderDocumentSource>(dir / "folder"));
    }

    std::shared_ptr<CatalogDocumentSource> documents;
};

TEST_F(DocumentsTest, FindsDocumentsByCatalogKeyGuidOrSceneGuidAndFallsBackForTheRest) {
    struct Case {
        const char* key;
        const char* firstObject;  // empty: no document
    };
    // An empty firstObject stands for a document with no objects, as in scenes/Old, and null for a
    // key that finds no document at all.
    for (const Case& c :
         {Case{"scenes/Hub", "Counter"}, Case{"g-hub", "Counter"}, Case{"prefabs/Coin", "Coin"},
          Case{"g-coin", "Coin"}, Case{"scenes/Old", ""}, Case{"scenes/Nowhere", nullptr}}) {
        std::string error;
        auto document = documents->LoadDocument(c.key, error);
        if (!c.firstObject) {
            EXPECT_FALSE(document) << c.key;
            // After both places have failed, the error still has to name the key that was asked
            // for.
            EXPECT_NE(error.find("scenes/Nowhere"), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(document) << c.key << ": " << error;
        const Json& objects = document->at("objects");
        EXPECT_EQ(objects.empty() ? "" : objects[0].at("name").get<std::string>(), c.firstObject) << c.key;
    }
}

TEST_F(DocumentsTest, ListsCatalogScenesThenFallbackScenesOnce) {
    const std::vector<SceneInfo> scenes = documents->Scenes();
    // The catalog and the folder hold three scene documents between them; the hub's second copy is
    // left out, which leaves two.
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_EQ(scenes[0].key, "scenes/Hub");
    EXPECT_EQ(scenes[0].guid, "g-hub");
    EXPECT_EQ(scenes[0].buildIndex, 2);
    EXPECT_EQ(scenes[1].key, "scenes/Old");
    // Looks up by build index, not by place in the list: the hub is listed first but has index 2.
    ASSERT_TRUE(documents->FindScene(2));
    EXPECT_EQ(documents->FindScene(2)->name, "Hub");
}

TEST_F(DocumentsTest, TheSceneSystemLoadsACatalogSceneByGuid) {
    // Built straight over the fixture's documents, so the guid has to be resolved by the source
    // under test.
    SceneSystem scenes(engine, documents);
    auto load = scenes.LoadSceneAsync("g-hub", LoadSceneMode::Additive);
    Frames(2);
    ASSERT_TRUE(load->Succeeded()) << load->Error();
    // The load was asked for by guid, but the result carries the catalog address as its key.
    EXPECT_EQ(load->Result().info.key, "scenes/Hub");
    EXPECT_NE(engine.Find("Counter"), nullptr);
}

TEST_F(DocumentsTest, InstalledServicesServeTheCatalogFolderAndTheFallback) {
    // Builds a second catalog over the same folders, apart from the fixture's own; the empty
    // problem text below shows that its fragments were read without errors.
    AssetServices services =
        InstallAssetServices(engine, {{dir / "authored", dir / "built"},
                                      dir / "data",
                                      {},
                                      std::make_shared<FolderDocumentSource>(dir / "folder")});
    EXPECT_TRUE(services.catalogProblems.empty()) << services.catalogProblems;
    // The engine must hand out the very objects that the installer returned, so both ways lead to
    // the same state.
    ASSERT_EQ(engine.Service<DocumentSource>(), services.documents.get());
    ASSERT_EQ(engine.Service<AssetCatalog>(), services.catalog.get());
    std::string error;
    // The first key is a guid known only to the catalog and the second a scene found only in the
    // folder, so both halves of the installed source are used.
    EXPECT_TRUE(engine.Service<DocumentSource>()->LoadDocument("g-coin", error)) << error;
    EXPECT_TRUE(engine.Service<DocumentSource>()->LoadDocument("scenes/Old", error)) << error;
    auto size = engine.Service<RemoteContent>()->GetDownloadSizeAsync({"scenes/Hub", "prefabs/Coin"});
    Frames();
    ASSERT_TRUE(size->Succeeded()) << size->Error();
    // Both assets are local files, so there is nothing to download.
    EXPECT_EQ(size->Result(), 0);
}

}  // namespace
}  // namespace engine::asset_tests
