/*
 * Runs an asset catalog over small files in a temp folder and checks how it merges fragments,
 * resolves keys, loads assets and lets them go. The fixture registers loaders that count their
 * calls, writes the files and loads two fragments, so a test starts with ten entries. A load
 * begins with LoadAsync and ends in a later frame, so tests step the engine before they read a
 * handle's result. The call counts then tell a shared or cached asset from a second load.
 */
#include <map>

#include "tests/engine/assets/AssetTestFiles.h"

namespace engine::asset_tests {
namespace {

// Holds the text of a file; a type of its own lets the tests use a counting loader beside the
// catalog's own text loader.
struct Counted {
    std::string text;
};

// Stands in for a sprite atlas: sprite names with their ids, read from a flat JSON object.
struct Atlas {
    std::map<std::string, int> sprites;
};
struct Sprite {
    int id = 0;
};

class CatalogTest : public AssetTest {
protected:
    CatalogTest() {
        catalog->RegisterLoader<Counted>("counted",
                                         [this](const std::filesystem::path& path, std::string& error) {
                                             // Counted before the file is looked for, so a call
                                             // that fails on a missing file counts too.
                                             ++loads[path.filename().string()];
                                             if (!std::filesystem::exists(path)) {
                                                 // ReadFile gives an empty string for a missing file,
                                                 // so the loader has to notice this itself and report
                                                 // it through the error text.
                                                 error = "missing " + path.string();
                                                 return std::shared_ptr<Counted>();
                                             }
                                             return std::make_shared<Counted>(Counted{ReadFile(path)});
                                         });
        catalog->RegisterLoader<Atlas>("atlas", [this](const std::filesystem::path& path, std::string&) {
            ++loads[path.filename().string()];
            auto atlas = std::make_shared<Atlas>();
            const Json sprites = Json::parse(ReadFile(path));
            for (const auto& [name, id] : sprites.items()) atlas->sprites[name] = id.get<int>();
            return atlas;
        });
        // Takes a sprite out of an atlas that is already loaded. It reads no file and adds nothing
        // to the counts, so several sprites of one atlas leave its count at 1.
        catalog->RegisterSubAssets<Atlas, Sprite>("atlas", [](const std::shared_ptr<const Atlas>& atlas,
                                                              const std::string& name, std::string& error) {
            auto it = atlas->sprites.find(name);
            if (it == atlas->sprites.end()) {
                error = "no sprite " + name;
                return std::shared_ptr<const Sprite>();
            }
            // The sprite shares the atlas's ownership, as a real atlas's sprites would.
            auto owner =
                std::make_shared<std::pair<std::shared_ptr<const Atlas>, Sprite>>(atlas, Sprite{it->second});
            // The aliasing constructor points at the sprite but owns the whole pair, and the pair
            // holds the atlas. A reader with only the sprite thus keeps the atlas alive, which
            // ReleaseUnused has to respect.
            return std::shared_ptr<const Sprite>(owner, &owner->second);
        });
        Authored("a.txt", "alpha");
        Authored("b.txt", "beta");
        Authored("food.atlas", R"({"tomato": 7, "bread": 9})");
        Authored("record.json", R"({"id": "CoffeeShop"})");
        // Cut off in the middle, while the next file is complete but repeats a member; both have
        // to fail as JSON assets.
        Authored("broken.json", R"({"id": )");
        Authored("twice.json", R"({"id": 1, "id": 2})");
        WriteFile(dir / "built/music.txt", "built bytes");
        // The entries overlap on purpose: "letters" is a label on two entries and also an address,
        // and "beta" and "letters" name the same file. "gone" has no file and "odd" has a type
        // without a loader, so they fail only when loaded, not when the fragment is read.
        Fragment("core.json", R"({"assets": [
            {"address": "alpha", "type": "counted", "path": "a.txt", "labels": ["letters"], "guid": "g-alpha"},
            {"address": "beta", "type": "counted", "path": "b.txt", "labels": ["letters"]},
            {"address": "letters", "type": "counted", "path": "b.txt"},
            {"address": "atlases/food", "type": "atlas", "path": "food.atlas"},
            {"address": "record", "type": "json", "path": "record.json"},
            {"address": "broken", "type": "json", "path": "broken.json"},
            {"address": "twice", "type": "json", "path": "twice.json"},
            {"address": "gone", "type": "counted", "path": "gone.txt"},
            {"address": "odd", "type": "unheard-of", "path": "a.txt"}]})");
        Fragment(
            "music.json",
            R"({"assets": [{"address": "music", "type": "text", "path": "music.txt", "root": "built"}]})");
        auto loaded = LoadCatalog();
        EXPECT_TRUE(loaded) << loaded.Error();
    }

    // Loads and steps one frame, which is enough for a load to finish. A failure is reported as a
    // test failure and answered with null. The handle goes away without a Release, so the asset
    // may stay in the catalog's cache.
    template <class T>
    std::shared_ptr<const T> LoadNow(const std::string& address) {
        auto handle = catalog->LoadAsync<T>(address);
        Frames();
        EXPECT_TRUE(handle->Succeeded()) << address << ": " << handle->Error();
        return handle->Succeeded() ? handle->Result() : nullptr;
    }

    // Loader calls by bare file name, without the folder; asking for a file that was never loaded
    // gives 0.
    std::map<std::string, int> loads;
};

std::vector<std::string> Addresses(const std::vector<AssetLocation>& locations) {
    std::vector<std::string> addresses;
    for (const AssetLocation& location : locations) addresses.push_back(location.address);
    return addresses;
}

// ---- fragments

TEST_F(CatalogTest, MergesFragmentsInNameOrderWithTheirRoots) {
    const auto& entries = catalog->Entries();
    // Nine entries from core.json and then one from music.json.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(entries.front().origin, "core.json");
    EXPECT_EQ(entries.back().address, "music");
    EXPECT_EQ(entries.back().origin, "music.json");
    EXPECT_EQ(entries.back().path, (dir / "built/music.txt").lexically_normal());
    EXPECT_EQ(catalog->Find("alpha")->path, (dir / "authored/a.txt").lexically_normal());
    // The fixture registers no loader for "text", so this load also shows that the catalog brings
    // one along.
    EXPECT_EQ(*LoadNow<std::string>("music"), "built bytes");
}

TEST_F(CatalogTest, AddressOrGuidInTwoFragmentsIsAnErrorNamingBoth) {
    // The name sorts after core.json, so the older fragment is read first and keeps the address
    // and the guid.
    Fragment("zz-late.json", R"({"assets": [
        {"address": "alpha", "type": "text", "path": "b.txt"},
        {"address": "other", "type": "text", "path": "b.txt", "guid": "g-alpha"},
        {"address": "fresh", "type": "text", "path": "b.txt"}]})");
    auto loaded = LoadCatalog();
    ASSERT_FALSE(loaded);
    for (const char* text : {"\"alpha\"", "\"g-alpha\"", "core.json", "zz-late.json"})
        EXPECT_NE(loaded.Error().find(text), std::string::npos) << text << " in " << loaded.Error();
    // The first listing stays; the clean entry of the late fragment still merges.
    EXPECT_EQ(catalog->Find("alpha")->origin, "core.json");
    // Its address is free, but a guid that is already taken is enough to drop the whole entry.
    EXPECT_FALSE(catalog->Find("other"));
    EXPECT_TRUE(catalog->Find("fresh"));
}

TEST_F(CatalogTest, MalformedFragmentsFailWithTheirNameAndSpareTheOthers) {
    struct Case {
        const char* json;
        const char* problem;
    };
    // Where an entry is listed, its address is "x" or "x[1]", so the check below can ask that
    // nothing of the bad fragment was taken in. For the address listed twice in one fragment this
    // means that neither listing stays, unlike a clash between two fragments, where the first one
    // does.
    const Case cases[] = {
        {R"({"assets": [{"address": "x", "type": "text", "path": "a.txt", "lables": []}]})",
         "unknown member \"lables\""},
        {R"({"assets": [{"address": "x", "type": "text", "path": "../a.txt"}]})", "leaves its root"},
        {R"({"assets": [{"address": "x", "type": "text", "path": "/etc/passwd"}]})", "leaves its root"},
        {R"({"assets": [{"address": "x[1]", "type": "text", "path": "a.txt"}]})", "bracket"},
        {R"({"assets": [{"address": "x", "path": "a.txt"}]})", "no \"type\""},
        {R"({"assets": [{"address": "x", "type": "text", "path": "a.txt", "root": "cloud"}]})",
         "unknown root"},
        {R"({"assets": [{"address": "x", "type": "text", "path": "a.txt", "labels": "x"}]})", "labels"},
        {R"({"assets": [{"address": "x", "type": "text", "path": "a.txt"},
                        {"address": "x", "type": "text", "path": "b.txt"}]})",
         "listed twice"},
        {R"({"assets": [}})", "bad.json"},
        {R"({"entries": []})", "unknown member"},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder and catalog, so no entry is left over from the case
        // before. As bad.json sorts before good.json, finding "good" shows that reading goes on
        // after a failure.
        test_support::TempDir other;
        WriteFile(other / "bad.json", c.json);
        WriteFile(other / "good.json",
                  R"({"assets": [{"address": "good", "type": "text", "path": "a.txt"}]})");
        AssetCatalog fresh(engine, AssetRoots{dir / "authored", dir / "built"});
        auto loaded = fresh.LoadFragments(other.Path());
        ASSERT_FALSE(loaded) << c.json;
        EXPECT_NE(loaded.Error().find("bad.json"), std::string::npos) << loaded.Error();
        EXPECT_NE(loaded.Error().find(c.problem), std::string::npos) << loaded.Error();
        EXPECT_FALSE(fresh.Find("x")) << c.json;
        EXPECT_TRUE(fresh.Find("good")) << c.json;
    }
}

// ---- locate

TEST_F(CatalogTest, LocateAnswersLabelMatchesThenTheKeySoTheLastIsTheKey) {
    // The two label matches come in entry order and the entry whose address is the key comes last.
    // Code that wants a single asset can therefore take the last location.
    EXPECT_EQ(Addresses(catalog->Locate("letters")), (std::vector<std::string>{"alpha", "beta", "letters"}));
    EXPECT_EQ(Addresses(catalog->Locate("g-alpha")), (std::vector<std::string>{"alpha"}));
    EXPECT_TRUE(catalog->Locate("nothing").empty());
    // A malformed key gives an empty answer here; it becomes an error only when it is loaded.
    EXPECT_TRUE(catalog->Locate("alpha[").empty());
    auto sprite = catalog->Locate("atlases/food[tomato]");
    ASSERT_EQ(sprite.size(), 1u);
    // The location names the atlas as its address and keeps the sprite's name apart, which is how
    // many sprites can share one load.
    EXPECT_EQ(sprite[0].address, "atlases/food");
    EXPECT_EQ(sprite[0].subAsset, "tomato");
}

TEST_F(CatalogTest, AMountedPackOverridesTheLocalEntryOfItsKey) {
    WriteFile(dir / "cache/p/a.txt", "from the pack");
    AssetLocation packed{"alpha", "", "counted", dir / "cache/p/a.txt", "", {}, ""};
    catalog->MountPack("p", {packed});
    // The local entry is not removed: the pack's entry is put after it, and a load takes the last
    // one.
    const auto locations = catalog->Locate("alpha");
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].origin, "core.json");
    EXPECT_EQ(locations[1].origin, "pack p");
    EXPECT_EQ(LoadNow<Counted>("alpha")->text, "from the pack");
    catalog->MountPack("p", {packed});  // mounting again replaces, never duplicates
    EXPECT_EQ(catalog->Locate("alpha").size(), 2u);
}

// ---- loads

TEST_F(CatalogTest, LoadsCompleteOnALaterFrameAndShareOneLoad) {
    auto first = catalog->LoadAsync<Counted>("alpha");
    // The guid leads to the same entry, so this second request joins the load that is already
    // under way.
    auto second = catalog->LoadAsync<Counted>("g-alpha");
    EXPECT_FALSE(first->IsDone());
    Frames();
    ASSERT_TRUE(first->Succeeded() && second->Succeeded());
    EXPECT_EQ(first->Result()->text, "alpha");
    EXPECT_EQ(first->Result(), second->Result());
    // Loads by location instead of by key; it has to reach the same cached asset.
    auto cached = catalog->LoadAsync<Counted>(catalog->Locate("alpha").back());
    EXPECT_FALSE(cached->IsDone());  // also when it is cached
    Frames();
    EXPECT_EQ(cached->Result(), first->Result());
    EXPECT_EQ(loads["a.txt"], 1);
}

TEST_F(CatalogTest, ReleaseDropsTheCatalogShareOnlyWhenNoHandleWantsItAndHeldAssetsStayValid) {
    auto first = catalog->LoadAsync<Counted>("alpha");
    auto second = catalog->LoadAsync<Counted>("alpha");
    Frames();
    // A reader's own share of the asset, apart from the handles and the catalog.
    std::shared_ptr<const Counted> held = first->Result();
    // The second handle still wants the asset, so the catalog keeps its share until that one is
    // released as well.
    catalog->Release(first);
    EXPECT_TRUE(catalog->IsCached("alpha"));
    catalog->Release(first);  // twice is harmless
    EXPECT_TRUE(catalog->IsCached("alpha"));
    catalog->Release(second);
    EXPECT_FALSE(catalog->IsCached("alpha"));
    // With both handles gone and the catalog's share dropped, the reader's pointer is the only
    // owner left.
    first.reset();
    second.reset();
    EXPECT_EQ(held->text, "alpha");
    // While a reader still holds it, a new load answers the same asset without reading the file.
    EXPECT_EQ(LoadNow<Counted>("alpha"), held);
    EXPECT_EQ(loads["a.txt"], 1);
}

TEST_F(CatalogTest, ReleaseUnusedDropsOnlyWhatNobodyElseHolds) {
    auto kept = catalog->LoadAsync<Counted>("alpha");
    auto dropped = catalog->LoadAsync<Counted>("beta");
    auto sprite = catalog->LoadAsync<Sprite>("atlases/food[bread]");
    Frames();
    // Taken before the handle is reset, so from here on this pointer alone keeps the atlas in use.
    std::shared_ptr<const Sprite> bread = sprite->Result();
    // Dropping a handle is not a Release: the asset stays cached until ReleaseUnused looks for
    // assets without other holders.
    dropped.reset();
    sprite.reset();
    // Only beta goes: alpha still has its handle, and the atlas is held through the sprite.
    EXPECT_EQ(catalog->ReleaseUnused(), 1u);
    EXPECT_TRUE(catalog->IsCached("alpha"));
    EXPECT_FALSE(catalog->IsCached("beta"));
    EXPECT_TRUE(catalog->IsCached("atlases/food"));  // the held sprite keeps its atlas
    bread.reset();
    EXPECT_EQ(catalog->ReleaseUnused(), 1u);
    EXPECT_FALSE(catalog->IsCached("atlases/food"));
    LoadNow<Counted>("beta");
    // Once for the first load and once more because ReleaseUnused had let the asset go.
    EXPECT_EQ(loads["b.txt"], 2);
}

TEST_F(CatalogTest, AHandleReleasedBeforeItFinishesFails) {
    auto handle = catalog->LoadAsync<Counted>("alpha");
    // Released before any frame has run: the handle still has to finish, as a failure, so that
    // nobody waits on it for good, and the asset must not stay in the cache.
    catalog->Release(handle);
    Frames();
    EXPECT_TRUE(handle->IsDone());
    EXPECT_FALSE(handle->Succeeded());
    EXPECT_FALSE(catalog->IsCached("alpha"));
}

TEST_F(CatalogTest, SubAssetsComeFromOneSharedLoadOfTheirAtlas) {
    auto tomato = catalog->LoadAsync<Sprite>("atlases/food[tomato]");
    auto bread = catalog->LoadAsync<Sprite>("atlases/food[bread]");
    auto atlas = catalog->LoadAsync<Atlas>("atlases/food");
    Frames();
    ASSERT_TRUE(tomato->Succeeded() && bread->Succeeded() && atlas->Succeeded());
    EXPECT_EQ(tomato->Result()->id, 7);
    EXPECT_EQ(bread->Result()->id, 9);
    // Two sprites and the atlas itself were asked for before the first frame, and one read serves
    // all three.
    EXPECT_EQ(loads["food.atlas"], 1);
}

TEST_F(CatalogTest, InjectedFailuresFailTheLoadAndLogTheKeyUntilCleared) {
    catalog->FailLoadsOf("alpha");
    auto byKey = catalog->LoadAsync<Counted>("alpha");
    auto byGuid = catalog->LoadAsync<Counted>("g-alpha");  // the catalog key is what fails
    Frames();
    EXPECT_FALSE(byKey->Succeeded());
    EXPECT_FALSE(byGuid->Succeeded());
    EXPECT_NE(byKey->Error().find("alpha"), std::string::npos);
    EXPECT_TRUE(Logged("Asset load failed: alpha"));
    // The injected failure comes before the loader, so the file is not read at all.
    EXPECT_EQ(loads["a.txt"], 0);
    catalog->ClearFailures();
    EXPECT_EQ(LoadNow<Counted>("alpha")->text, "alpha");
}

TEST_F(CatalogTest, BadLoadsFailThroughTheHandleAndTheLog) {
    struct Case {
        // Returns the common base pointer, so loads of different result types fit in one table.
        std::function<AsyncOperationPtr()> load;
        const char* address;
        const char* problem;
    };
    const Case cases[] = {
        {[this] { return catalog->LoadAsync<Counted>("nowhere"); }, "nowhere", "no such address"},
        {[this] { return catalog->LoadAsync<Counted>("alpha]"); }, "alpha]", "malformed"},
        {[this] { return catalog->LoadAsync<std::string>("alpha"); }, "alpha", "requested type"},
        {[this] { return catalog->LoadAsync<Counted>("gone"); }, "gone", "missing"},
        {[this] { return catalog->LoadAsync<Json>("broken"); }, "broken", "broken.json"},
        {[this] { return catalog->LoadAsync<Json>("twice"); }, "twice", "twice.json"},
        {[this] { return catalog->LoadAsync<Counted>("odd"); }, "odd", "no loader"},
        {[this] { return catalog->LoadAsync<Sprite>("alpha[x]"); }, "alpha[x]", "no sub-assets"},
        {[this] { return catalog->LoadAsync<Sprite>("atlases/food[pear]"); }, "atlases/food[pear]",
         "no sprite pear"},
        {[this] { return catalog->LoadAllAsync<Counted>("nothing"); }, "nothing", "no asset has"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so a matching line has to come from this load and not from an
        // earlier one.
        errors.clear();
        AsyncOperationPtr handle = c.load();
        Frames();
        ASSERT_TRUE(handle->IsDone()) << c.address;
        EXPECT_FALSE(handle->Succeeded()) << c.address;
        EXPECT_NE(handle->Error().find(c.problem), std::string::npos) << c.address << ": " << handle->Error();
        EXPECT_TRUE(Logged(std::string("Asset load failed: ") + c.address)) << c.address;
    }
}

TEST_F(CatalogTest, AThrowingLoaderIsAFailedLoad) {
    // Registering the same type name again replaces the fixture's loader. The lambda needs its
    // return type written out, because a body that only throws would be deduced as void.
    catalog->RegisterLoader<Counted>(
        "counted", [](const std::filesystem::path&, std::string&) -> std::shared_ptr<Counted> {
            throw std::runtime_error("disk on fire");
        });
    auto handle = catalog->LoadAsync<Counted>("alpha");
    Frames();
    EXPECT_FALSE(handle->Succeeded());
    EXPECT_NE(handle->Error().find("disk on fire"), std::string::npos);
}

TEST_F(CatalogTest, LoadAllAnswersEveryLabelledAssetInOrderOrFailsAsAWhole) {
    auto all = catalog->LoadAllAsync<Counted>("letters");
    Frames();
    ASSERT_TRUE(all->Succeeded()) << all->Error();
    std::vector<std::string> texts;
    for (const auto& item : all->Result()) texts.push_back(item->text);
    // The first two come from the label and the third from the entry whose address is "letters",
    // which names b.txt again.
    EXPECT_EQ(texts, (std::vector<std::string>{"alpha", "beta", "beta"}));
    EXPECT_EQ(all->Result()[1], all->Result()[2]);  // two addresses of one file share the asset
    catalog->Release(all);
    // Releasing the group handle gives up the assets it had loaded, not just the list.
    EXPECT_FALSE(catalog->IsCached("alpha"));

    // One of the three assets fails; the other two could load, but the group gives no partial
    // result.
    catalog->FailLoadsOf("beta");
    auto failing = catalog->LoadAllAsync<Counted>("letters");
    Frames();
    EXPECT_FALSE(failing->Succeeded());
}

}  // namespace
}  // namespace engine::asset_tests
