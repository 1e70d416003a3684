/*
 * Runs RemoteContent against small packs written to disk and checks what it reports, what it
 * leaves in the cache folder and which keys the asset catalog can then find. The fixture writes
 * packs and a catalog.json that lists each file's size and SHA-256, Start builds a RemoteContent
 * over those folders, and a test asks for a size or a download and steps frames until the handle
 * is done. The catalog and the cache folder are shared state: Start keeps both, while NewRun
 * replaces the catalog but keeps the cache. Packs are spoiled before Start, so the listed sizes
 * and digests stand for the intact files. Two tests need no fixture: one for the hash itself and
 * one for the parser of remote catalogs.
 */
#include "engine/assets/RemoteContent.h"
#include "engine/assets/Sha256.h"
#include "tests/engine/assets/AssetTestFiles.h"

namespace engine::asset_tests {
namespace {

namespace fs = std::filesystem;

TEST(Sha256Test, MatchesKnownDigestsAlsoWhenFedInPieces) {
    EXPECT_EQ(Sha256::Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Splitting "abc" into "a" and "bc" must give the digest of the whole, so the result may not
    // depend on where the input is cut.
    Sha256 pieces;
    pieces.Update("a");
    pieces.Update("bc");
    EXPECT_EQ(pieces.FinishHex(), Sha256::Hex("abc"));
    pieces.Update("abc");  // starts over after a finish
    EXPECT_EQ(pieces.FinishHex(), Sha256::Hex("abc"));
}

struct PackFile {
    std::string path;
    std::string bytes;
};

class RemoteTest : public AssetTest {
protected:
    // The packs add up to 500, 50 and 4000 bytes, totals that differ enough for a size result to
    // show which packs were counted. The address "local" belongs to the authored catalog and to no
    // pack, so it stands for content that needs no download.
    RemoteTest() {
        Authored("local.txt", "here");
        Fragment("local.json", R"({"assets": [{"address": "local", "type": "text", "path": "local.txt"}]})");
        EXPECT_TRUE(LoadCatalog());
        AddPack("diner",
                {{"content/Diner.txt", std::string(300, 'd')}, {"content/Cafe.txt", std::string(200, 'c')}},
                {"Diner", "Cafe"});
        AddPack("noodles", {{"Noodle.txt", std::string(50, 'n')}}, {"Noodle"});
        AddPack("big",
                {{"1.txt", std::string(1000, '1')},
                 {"2.txt", std::string(1000, '2')},
                 {"3.txt", std::string(1000, '3')},
                 {"4.txt", std::string(1000, '4')}},
                {"Big"});
    }

    // Writes the pack's files into the remote folder and lists them; key i names file i (as "text").
    void AddPack(const std::string& name, const std::vector<PackFile>& files,
                 const std::vector<std::string>& keys) {
        // The listed size and digest come from the bytes in memory, so a test that later changes a
        // file on disk makes it disagree with the catalog. There may be fewer keys than files:
        // "big" has four files and one key, and its other three are fetched only as parts of the
        // pack.
        Json pack = {{"name", name}, {"files", Json::array()}, {"assets", Json::array()}};
        for (std::size_t i = 0; i < files.size(); ++i) {
            WriteFile(remote / name / files[i].path, files[i].bytes);
            pack["files"].push_back({{"path", files[i].path},
                                     {"size", files[i].bytes.size()},
                                     {"sha256", Sha256::Hex(files[i].bytes)}});
            if (i < keys.size())
                pack["assets"].push_back({{"address", keys[i]}, {"type", "text"}, {"path", files[i].path}});
        }
        // catalog.json is rewritten with all packs added so far, so it is complete after each
        // call.
        remoteCatalog["packs"].push_back(pack);
        WriteFile(remote / "catalog.json", remoteCatalog.dump());
    }

    void Start(std::uint64_t bytesPerFrame = 1 << 20, bool withRemote = true) {
        // The old object is dropped first because assigning the result of make_shared would build
        // the new one while the old one still held the same cache folder.
        content.reset();
        content = std::make_shared<RemoteContent>(
            engine, catalog, RemoteContentOptions{withRemote ? remote : fs::path(), cache, bytesPerFrame});
    }

    // A later start of the game: a fresh catalog and remote content over the same folders.
    void NewRun() {
        // The content goes before the catalog it was built with is replaced. The new catalog has
        // read only the local fragments, so a pack key found later must have been added by the new
        // RemoteContent.
        content.reset();
        catalog = std::make_shared<AssetCatalog>(engine, AssetRoots{dir / "authored", dir / "built"});
        EXPECT_TRUE(LoadCatalog());
        Start();
    }

    // Steps frames until the operation is over (bounded, so a hang fails instead of blocking).
    template <class T>
    const AsyncHandle<T>& Finish(const AsyncHandle<T>& operation) {
        for (int i = 0; i < 200 && !operation->IsDone(); ++i) Frames();
        EXPECT_TRUE(operation->IsDone());
        return operation;
    }

    // A failed query gives -1, which can't be mistaken for the valid answer 0, meaning nothing to
    // download.
    std::int64_t SizeOf(std::vector<std::string> keys) {
        auto size = Finish(content->GetDownloadSizeAsync(std::move(keys)));
        EXPECT_TRUE(size->Succeeded()) << size->Error();
        return size->Succeeded() ? size->Result() : -1;
    }

    bool Download(std::vector<std::string> keys) {
        auto download = Finish(content->DownloadDependenciesAsync(std::move(keys)));
        EXPECT_TRUE(download->Succeeded()) << download->Error();
        return download->Succeeded();
    }

    std::vector<std::string> CacheListing() const {
        std::vector<std::string> names;
        // With the error code a cache folder that doesn't exist yet gives an empty list instead of
        // an exception. Names are sorted because directory order is unspecified, and a leftover
        // partial folder would show up here too.
        std::error_code ec;
        for (const auto& item : fs::directory_iterator(cache, ec))
            names.push_back(item.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // These initialisers run before the constructor body, so AddPack can already use the remote
    // folder and the empty pack list there.
    fs::path remote = dir / "remote";
    fs::path cache = dir / "data/remote-content";
    Json remoteCatalog = {{"packs", Json::array()}};
    std::shared_ptr<RemoteContent> content;
};

TEST_F(RemoteTest, SizeCountsThePacksTheKeysNeedOnce) {
    Start();
    auto size = content->GetDownloadSizeAsync({"Diner", "Cafe", "Noodle", "local"});
    // The answer is not ready when the call returns, even though it needs no copying; it arrives
    // as frames are stepped.
    EXPECT_FALSE(size->IsDone());
    Finish(size);
    ASSERT_TRUE(size->Succeeded()) << size->Error();
    EXPECT_EQ(size->Result(), 550);  // diner (300 + 200) and noodles (50), each counted once
    EXPECT_EQ(SizeOf({"local"}), 0);
    EXPECT_EQ(SizeOf({}), 0);
}

// One unknown key fails the whole query even beside a known one, and the error must quote that
// key. Both handles are converted to the common operation type so that one loop can check them.
TEST_F(RemoteTest, AnUnknownKeyFailsTheQueries) {
    Start();
    auto size = Finish(content->GetDownloadSizeAsync({"Diner", "Mystery"}));
    auto download = Finish(content->DownloadDependenciesAsync({"Mystery"}));
    for (const AsyncOperationPtr& operation : {AsyncOperationPtr(size), AsyncOperationPtr(download)}) {
        EXPECT_FALSE(operation->Succeeded());
        EXPECT_NE(operation->Error().find("\"Mystery\""), std::string::npos) << operation->Error();
    }
    EXPECT_TRUE(CacheListing().empty());
}

TEST_F(RemoteTest, WithoutRemotePacksEverythingIsLocalAndNothingIsDownloaded) {
    // An empty remote path means there are no packs. A download of zero bytes must still report
    // progress 1 and not the outcome of dividing 0 by 0.
    Start(1 << 20, false);
    EXPECT_EQ(SizeOf({"local"}), 0);
    auto download = Finish(content->DownloadDependenciesAsync({"local"}));
    ASSERT_TRUE(download->Succeeded()) << download->Error();
    EXPECT_EQ(download->Result(), 0);
    EXPECT_FLOAT_EQ(download->Progress(), 1);
}

TEST_F(RemoteTest, DownloadCopiesABudgetPerFrameWithProgressThenTheKeysResolveToTheCache) {
    // With 1000 bytes per frame and four files of 1000 bytes, each step adds 1000 / 4000 = 0.25.
    // The operation must be done in the fourth frame, so checking the files and giving the folder
    // its final name may not cost another one.
    Start(1000);
    auto download = content->DownloadDependenciesAsync({"Big"});
    std::vector<float> progress;
    for (int i = 0; i < 20 && !download->IsDone(); ++i) {
        Frames();
        progress.push_back(download->Progress());
    }
    ASSERT_TRUE(download->Succeeded()) << download->Error();
    EXPECT_EQ(download->Result(), 4000);
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(ReadFile(cache / "big/3.txt"), std::string(1000, '3'));
    EXPECT_EQ(CacheListing(), (std::vector<std::string>{"big"}));
    EXPECT_TRUE(content->IsPackReady("big"));
    EXPECT_EQ(SizeOf({"Big"}), 0);

    auto located = catalog->Find("Big");
    ASSERT_TRUE(located);
    // Paths compare element by element as spelled, so the expected path is brought to its normal
    // form first.
    EXPECT_EQ(located->path, (cache / "big/1.txt").lexically_normal());
    auto text = catalog->LoadAsync<std::string>("Big");
    Frames();
    ASSERT_TRUE(text->Succeeded()) << text->Error();
    EXPECT_EQ(*text->Result(), std::string(1000, '1'));

    auto again = Finish(content->DownloadDependenciesAsync({"Big", "local"}));
    // The result counts the bytes this call fetched, not the size of the packs involved, so a pack
    // that is already there adds 0.
    EXPECT_EQ(again->Result(), 0);
}

TEST_F(RemoteTest, ABadOrMissingPackFailsByNameAndLeavesNothingBehind) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* problem;
    };
    // The first case keeps the length at 200, so the size matches and only the digest can reveal
    // the change. The second writes 5 bytes, which the size check reports against the listed 200.
    const Case cases[] = {
        {"changed bytes", [this] { WriteFile(remote / "diner/content/Cafe.txt", std::string(200, 'x')); },
         "SHA-256"},
        {"changed size", [this] { WriteFile(remote / "diner/content/Cafe.txt", "short"); }, "not 200"},
        {"missing file", [this] { fs::remove(remote / "diner/content/Cafe.txt"); },
         "missing its file content/Cafe.txt"},
        {"missing pack", [this] { fs::remove_all(remote / "diner"); }, "missing its file"},
    };
    for (const Case& c : cases) {
        // Both files are restored for each case because the previous one changed or removed them,
        // while catalog.json keeps describing the intact pack.
        WriteFile(remote / "diner/content/Diner.txt", std::string(300, 'd'));
        WriteFile(remote / "diner/content/Cafe.txt", std::string(200, 'c'));
        c.spoil();
        Start();
        auto download = Finish(content->DownloadDependenciesAsync({"Diner", "Noodle"}));
        EXPECT_FALSE(download->Succeeded()) << c.what;
        EXPECT_NE(download->Error().find("pack diner"), std::string::npos)
            << c.what << ": " << download->Error();
        EXPECT_NE(download->Error().find(c.problem), std::string::npos)
            << c.what << ": " << download->Error();
        EXPECT_TRUE(Logged("pack diner")) << c.what;
        EXPECT_FALSE(content->IsPackReady("diner")) << c.what;
        EXPECT_FALSE(catalog->Find("Diner")) << c.what;
        EXPECT_EQ(CacheListing(), (std::vector<std::string>{"noodles"}))
            << c.what;  // the other pack still came
        // A failed pack still counts in full, 300 + 200, since none of its files were kept.
        EXPECT_EQ(SizeOf({"Diner"}), 500) << c.what;
        // Without this the noodles copy of one case would still be there in the next, and its
        // presence would no longer show that the other pack was fetched.
        fs::remove_all(cache);
    }
}

TEST_F(RemoteTest, ACachedPackIsUsedOnlyOnceCheckedAndADamagedOneIsRemovedAndCountedAgain) {
    Start();
    ASSERT_TRUE(Download({"Diner"}));

    NewRun();
    EXPECT_FALSE(catalog->Find("Cafe"));  // not trusted before a query has checked it
    // The size query is also what checks the cached copy: it answers 0 and makes the pack's keys
    // resolvable, as the next line shows.
    EXPECT_EQ(SizeOf({"Cafe"}), 0);
    EXPECT_TRUE(catalog->Find("Cafe"));

    WriteFile(cache / "diner/content/Cafe.txt", std::string(200, 'z'));  // same size, other bytes
    NewRun();
    // Only Cafe.txt is damaged, yet asking for Diner counts all 500 bytes, because a pack is
    // accepted or dropped as a whole.
    EXPECT_EQ(SizeOf({"Diner"}), 500);
    EXPECT_FALSE(fs::exists(cache / "diner"));
    EXPECT_FALSE(catalog->Find("Diner"));
    ASSERT_TRUE(Download({"Diner"}));
    EXPECT_EQ(ReadFile(cache / "diner/content/Cafe.txt"), std::string(200, 'c'));
    EXPECT_TRUE(catalog->Find("Diner"));
}

TEST_F(RemoteTest, ReleasingARunningDownloadStopsItAndDeletesThePartialCopy) {
    Start(1000);
    auto download = content->DownloadDependenciesAsync({"Big"});
    // Two frames copy 2000 of the 4000 bytes, so the release hits a copy that is half done and
    // still under its partial name.
    Frames(2);
    ASSERT_FALSE(download->IsDone());
    EXPECT_TRUE(fs::exists(cache / "big.partial"));
    content->Release(download);
    EXPECT_TRUE(download->IsDone());
    EXPECT_FALSE(download->Succeeded());
    EXPECT_TRUE(CacheListing().empty());
    // More frames must not revive the released copy. The download after that starts afresh and has
    // to deliver the last file as well.
    Frames(5);
    EXPECT_FALSE(content->IsPackReady("big"));
    ASSERT_TRUE(Download({"Big"}));
    EXPECT_EQ(ReadFile(cache / "big/4.txt"), std::string(1000, '4'));
}

TEST_F(RemoteTest, TwoDownloadsOfOnePackShareItsCopy) {
    Start(1000);
    auto first = content->DownloadDependenciesAsync({"Big"});
    // The second request arrives when 1000 bytes of "big" are already copied. It has to join that
    // copy, and neither request may disturb the other or leave a partial folder.
    Frames();
    auto second = content->DownloadDependenciesAsync({"Big", "Noodle"});
    Finish(first);
    Finish(second);
    ASSERT_TRUE(first->Succeeded() && second->Succeeded());
    EXPECT_EQ(CacheListing(), (std::vector<std::string>{"big", "noodles"}));
    EXPECT_EQ(ReadFile(cache / "big/2.txt"), std::string(1000, '2'));
}

TEST(RemoteCatalogTest, RejectsMalformedCatalogs) {
    const std::string sha(64, 'a');
    // Wraps a valid one-file pack around extra members, which begin with a comma because they
    // follow the files array. A case then states only what it adds. The digest needs the right
    // form only, as parsing reads no pack files.
    const auto pack = [&sha](const std::string& members) {
        return R"({"packs": [{"name": "p", "files": [{"path": "f.txt", "size": 3, "sha256": ")" + sha +
               R"("}])" + members + "}]}";
    };
    struct Case {
        std::string json;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"packs": {}})", "no \"packs\""},
        {R"({"packs": [{"name": "a/b", "files": []}]})", "pack name"},
        {R"({"packs": [{"name": "p", "files": [{"path": "../f", "size": 1, "sha256": ")" + sha + R"("}]}]})",
         "leaves"},
        {R"({"packs": [{"name": "p", "files": [{"path": "f", "size": -1, "sha256": ")" + sha + R"("}]}]})",
         "size"},
        {R"({"packs": [{"name": "p", "files": [{"path": "f", "size": 1, "sha256": "abc"}]}]})", "sha256"},
        {pack(R"(, "assets": [{"address": "k", "type": "text", "path": "other.txt"}])"), "does not list"},
        {pack(R"(, "extra": 1)"), "unknown pack member"},
        {R"({"packs": [{"name": "p", "files": []}, {"name": "p", "files": []}]})", "listed twice"},
        {R"({"packs": [{"name": "p", "files": [], "assets": []},
                       {"name": "q", "files": [{"path": "f.txt", "size": 3, "sha256": ")" +
             sha + R"("}],
                        "assets": [{"address": "k", "type": "text", "path": "f.txt"}]},
                       {"name": "r", "files": [{"path": "f.txt", "size": 3, "sha256": ")" +
             sha + R"("}],
                        "assets": [{"address": "k", "type": "text", "path": "f.txt"}]}]})",
         "more than one pack"},
    };
    for (const Case& c : cases) {
        auto parsed = ParseRemoteCatalog(Json::parse(c.json), "/cache");
        ASSERT_FALSE(parsed) << c.json;
        EXPECT_NE(parsed.Error().find(c.problem), std::string::npos) << parsed.Error();
    }
    // The same wrapper with an asset that points to its listed file is accepted, which shows that
    // the rejections above come from the added members and not from the wrapper.
    EXPECT_TRUE(ParseRemoteCatalog(
        Json::parse(pack(R"(, "assets": [{"address": "k", "type": "text", "path": "f.txt"}])")), "/cache"));
}

// The failure is known right after Start, before any frame. Even "local", which needs no pack,
// fails, since without a readable catalog no key can be said to need nothing.
TEST_F(RemoteTest, AnUnreadableRemoteCatalogFailsEveryQuery) {
    WriteFile(remote / "catalog.json", "{ not json");
    Start();
    EXPECT_FALSE(content->CatalogError().empty());
    auto size = Finish(content->GetDownloadSizeAsync({"local"}));
    EXPECT_FALSE(size->Succeeded());
    EXPECT_NE(size->Error().find("remote catalog"), std::string::npos) << size->Error();
}

}  // namespace
}  // namespace engine::asset_tests
