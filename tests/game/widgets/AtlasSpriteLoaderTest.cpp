/*
 * Checks how AtlasSpriteLoader queues, shares, caches and releases sprite requests, with an asset
 * catalog reading from a temporary folder. The fixture writes a small text atlas, teaches the
 * catalog to read it and to find sprites in it, and counts each lookup in finds. Tests call
 * GetSprite with callbacks made by Note, step the engine so that loads can finish, then compare
 * the order of the calls, the lookup counts and the logged errors. A sprite's full address is its
 * atlas address with the name in brackets, as in atlases/food[tomato].
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "tests/support/TempDir.h"

namespace Brisolo {
namespace {

// An atlas is a file of sprite names, one a line; each sprite's name is its frame name.
struct NameAtlas {
    std::set<std::string> names;
};

class SpriteLoaderTest : public ::testing::Test {
protected:
    SpriteLoaderTest() {
        // Some tests provoke errors on purpose; they are kept in the errors list instead of
        // filling the console.
        engine::Log::SetConsoleEnabled(false);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        catalog = &engine.SetService(std::make_shared<engine::AssetCatalog>(
            engine, engine::AssetRoots{dir / "authored", dir / "built"}));
        // Reads one name per line into the set. A file that can't be opened gives a null atlas and
        // an error text.
        catalog->RegisterLoader<NameAtlas>("atlas",
                                           [](const std::filesystem::path& path, std::string& error) {
                                               std::ifstream in(path);
                                               if (!in) {
                                                   error = "missing";
                                                   return std::shared_ptr<NameAtlas>();
                                               }
                                               auto atlas = std::make_shared<NameAtlas>();
                                               for (std::string line; std::getline(in, line);)
                                                   atlas->names.insert(line);
                                               return atlas;
                                           });
        catalog->RegisterSubAssets<NameAtlas, engine::Sprite>(
            "atlas", [this](const std::shared_ptr<const NameAtlas>& atlas, const std::string& name,
                            std::string& error) {
                // Counted before the name is checked, so a failed lookup counts too.
                ++finds[name];
                if (!atlas->names.contains(name)) {
                    error = "no sprite " + name;
                    return std::shared_ptr<const engine::Sprite>();
                }
                // The pair owns both the atlas and the sprite. The pointer returned below points
                // at the sprite but shares ownership of the whole pair, so whoever holds a sprite
                // keeps its atlas alive, and the atlas can go once its last sprite is let go.
                auto owner = std::make_shared<std::pair<std::shared_ptr<const NameAtlas>, engine::Sprite>>(
                    atlas, engine::Sprite{});
                owner->second.name = name;
                return std::shared_ptr<const engine::Sprite>(owner, &owner->second);
            });
        std::filesystem::create_directories(dir / "authored/catalog");
        // Both streams are temporaries, so each file is flushed and closed at the end of its
        // statement, before LoadFragments reads the folder.
        std::ofstream(dir / "authored/food.atlas") << "tomato\nbread\ncheese\n";
        std::ofstream(dir / "authored/catalog/atlases.json")
            << R"({"assets": [{"address": "atlases/food", "type": "atlas", "path": "food.atlas"}]})";
        auto loaded = catalog->LoadFragments(dir / "authored/catalog");
        // A constructor can't use gtest's ASSERT macros, which return from the function, so a
        // failed load is only reported here.
        EXPECT_TRUE(loaded) << loaded.Error();
        loader = engine.CreateObject("AtlasSpriteLoader").AddComponent<AtlasSpriteLoader>();
    }
    ~SpriteLoaderTest() override {
        // The listener writes into this fixture's errors list, so it has to go before the members
        // are destroyed.
        engine::Log::RemoveListener(listener);
        engine::Log::SetConsoleEnabled(true);
    }

    // A callback that notes "<tag>:<sprite>".
    AtlasSpriteLoader::SpriteAction Note(const std::string& tag) {
        // The tag is copied into the callback because the call comes frames later. The sprite is
        // read without a null check, so these callbacks rely on being called only with a loaded
        // sprite.
        return [this, tag](const std::shared_ptr<const engine::Sprite>& sprite) {
            calls.push_back(tag + ":" + sprite->name);
        };
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(1.0 / 60);
    }

    // Declared before the engine and so destroyed after it: the folder object outlasts the catalog
    // that reads from it.
    test_support::TempDir dir;
    engine::Engine engine;
    engine::AssetCatalog* catalog = nullptr;
    AtlasSpriteLoader* loader = nullptr;
    std::map<std::string, int> finds;
    std::vector<std::string> calls;
    std::vector<std::string> errors;
    std::uint64_t listener = 0;
};

TEST_F(SpriteLoaderTest, RequestsForOneSpriteShareOneLoadAndAreAnsweredInOrder) {
    loader->GetSprite("atlases/food", "tomato", Note("first"));
    loader->GetSprite("atlases/food", "tomato", Note("second"));
    // A sprite not yet cached is never delivered inside GetSprite; the callbacks wait for later
    // frames.
    EXPECT_TRUE(calls.empty());
    Frames(3);
    EXPECT_EQ(finds["tomato"], 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:tomato", "second:tomato"}));
    EXPECT_TRUE(loader->IsCached("atlases/food[tomato]"));

    loader->GetSprite("atlases/food", "tomato", Note("cached"));
    EXPECT_EQ(calls.back(), "cached:tomato");  // before GetSprite returned
    EXPECT_EQ(finds["tomato"], 1);
}

TEST_F(SpriteLoaderTest, AddressesLoadOneAtATimeInRequestOrder) {
    loader->GetSprite("atlases/food", "cheese", Note("c"));
    loader->GetSprite("atlases/food", "bread", Note("b"));
    loader->GetSprite("atlases/food", "tomato", Note("t"));
    Frames(1);
    EXPECT_EQ(loader->LoadingAddress(), "atlases/food[cheese]");
    // The address being loaded has already left the queue, so only bread and tomato remain of the
    // three.
    EXPECT_EQ(loader->Queue().size(), 2u);
    Frames(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"c:cheese", "b:bread", "t:tomato"}));
}

TEST_F(SpriteLoaderTest, RequestsThatNameNothingAreIgnored) {
    // A name of "0" counts as no name, just like an empty one, and an empty atlas address is
    // refused as well.
    for (const auto& [atlas, name] : std::vector<std::pair<std::string, std::string>>{
             {"atlases/food", "0"}, {"atlases/food", ""}, {"", "tomato"}}) {
        loader->GetSprite(atlas, name, Note("x"));
    }
    Frames(3);
    EXPECT_TRUE(loader->Queue().empty());
    EXPECT_TRUE(calls.empty());
    // No lookup was counted, so the requests were dropped before a sprite was searched for.
    EXPECT_TRUE(finds.empty());
}

TEST_F(SpriteLoaderTest, ARequestWithoutACallbackStillFillsTheCache) {
    loader->GetSprite("atlases/food", "bread", nullptr);
    Frames(3);
    EXPECT_TRUE(loader->IsCached("atlases/food[bread]"));
    loader->GetSprite("atlases/food", "bread", nullptr);  // cached: nothing to call
    EXPECT_EQ(finds["bread"], 1);
}

TEST_F(SpriteLoaderTest, AFailedLoadDropsItsCallbacksAndTheNextAddressStillLoads) {
    // The atlas has no such name, so the lookup itself fails; bread, queued behind it, must still
    // be answered.
    loader->GetSprite("atlases/food", "caviar", Note("missing"));
    loader->GetSprite("atlases/food", "bread", Note("b"));
    Frames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:bread"}));
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Sprite load failed."), errors.end());
    EXPECT_FALSE(loader->IsWaiting("atlases/food[caviar]"));

    // Cheese is in the atlas, so this failure is forced from outside and can be lifted again for
    // the second try.
    catalog->FailLoadsOf("atlases/food[cheese]");
    loader->GetSprite("atlases/food", "cheese", Note("first try"));
    Frames(3);
    catalog->ClearFailures();
    loader->GetSprite("atlases/food", "cheese", Note("again"));
    Frames(3);
    EXPECT_EQ(calls.back(), "again:cheese");
    // The later success must not answer the callback of the failed try.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "first try:cheese"), 0);
}

TEST_F(SpriteLoaderTest, UnloadAllAssetsForgetsQueuedRequestsAndLetsTheLoadUnderWayFinish) {
    loader->GetSprite("atlases/food", "tomato", Note("t"));
    Frames(3);
    ASSERT_TRUE(catalog->IsCached("atlases/food"));
    loader->GetSprite("atlases/food", "bread", Note("b"));
    loader->GetSprite("atlases/food", "cheese", Note("c"));
    Frames(1);  // bread is under way, cheese waits
    ASSERT_EQ(loader->LoadingAddress(), "atlases/food[bread]");

    // Three states meet here: tomato is cached, bread is loading and cheese is queued. Only bread
    // may still arrive.
    loader->UnloadAllAssets();
    EXPECT_FALSE(loader->IsCached("atlases/food[tomato]"));
    EXPECT_TRUE(loader->Queue().empty());
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"t:tomato", "b:bread"}));
    EXPECT_TRUE(loader->IsCached("atlases/food[bread]"));

    loader->GetSprite("atlases/food", "cheese", Note("c again"));
    loader->GetSprite("atlases/food", "tomato", Note("t again"));
    Frames(6);
    EXPECT_EQ(calls.back(), "t again:tomato");
    // Tomato had to be looked up again because its cached sprite was dropped. Cheese counts once,
    // since its first request was forgotten before any lookup.
    EXPECT_EQ(finds["tomato"], 2);
    EXPECT_EQ(finds["cheese"], 1);
}

TEST_F(SpriteLoaderTest, ReleasedSpritesLeaveTheCatalog) {
    loader->GetSprite("atlases/food", "tomato", Note("t"));
    Frames(3);
    ASSERT_TRUE(catalog->IsCached("atlases/food"));
    loader->UnloadAllAssets();
    // Note copies only the sprite's name, so the test holds no reference that would keep the atlas
    // in the catalog.
    EXPECT_FALSE(catalog->IsCached("atlases/food"));
}

}  // namespace
}  // namespace Brisolo
