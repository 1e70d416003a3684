/*
 * Checks that an atlas index and its image become named sprites, first from parsed JSON with a
 * texture in memory, then from files, then by address through the asset catalog. One index text,
 * with good and deliberately bad frames, serves most tests, and its image has two colours so that
 * a pixel shows which half a frame points to. Faults in a single frame or a lookup are expected in
 * the log, while a damaged atlas fails as a whole with a reason. The last test also follows how
 * long an atlas lives once its handles are released.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include "engine/render/RenderAssetLoaders.h"
#include "tests/engine/assets/AssetTestFiles.h"

namespace engine {
namespace {

using asset_tests::AssetTest;
using asset_tests::WriteFile;

constexpr Rgba8 kRed{255, 0, 0, 255};
constexpr Rgba8 kBlue{0, 0, 255, 255};

// 64x32: red on the left half, blue on the right.
Bitmap TwoColours() {
    Bitmap image(64, 32, kRed);
    for (int y = 0; y < 32; ++y) {
        for (int x = 32; x < 64; ++x) image.At(x, y) = kBlue;
    }
    return image;
}

// The first two frames are valid and each of the others breaks one rule: "outside" ends at 60 + 16
// = 76 in a 64 pixel wide image, "negative" starts left of it, "badBorder" gives two numbers
// instead of four, and "noHeight" lacks h.
const char* kIndex = R"({"name": "test", "image": "test.png", "width": 64, "height": 32, "frames": {
    "red":       {"x": 0, "y": 0, "w": 32, "h": 32, "border": [4, 5, 6, 7]},
    "blue":      {"x": 32, "y": 8, "w": 16, "h": 16, "pivot": [0.5, 0]},
    "outside":   {"x": 60, "y": 0, "w": 16, "h": 16},
    "negative":  {"x": -1, "y": 0, "w": 16, "h": 16},
    "badBorder": {"x": 0, "y": 0, "w": 8, "h": 8, "border": [1, 2]},
    "noHeight":  {"x": 0, "y": 0, "w": 8}
}})";

class SpriteAtlasTest : public AssetTest {
protected:
    // The image goes beside the index, where its relative name is looked up. A failed ASSERT here
    // returns only from this helper, so the calling test would run on.
    void WriteAtlas(const std::filesystem::path& folder, const std::string& index = kIndex) {
        std::filesystem::create_directories(folder);
        std::string error;
        ASSERT_TRUE(TwoColours().SavePng(folder / "test.png", error)) << error;
        WriteFile(folder / "test.json", index);
    }
};

TEST_F(SpriteAtlasTest, FramesBecomeSpritesAndBadFramesAreLeftOutWithAnError) {
    auto texture = std::make_shared<const Texture>(TwoColours());
    auto atlas = SpriteAtlas::FromIndex(Json::parse(kIndex), texture);
    ASSERT_TRUE(atlas) << atlas.Error();
    const SpriteAtlas& a = *atlas.Value();
    EXPECT_EQ(a.Name(), "test");
    // Names keep the order of the index; sorted, blue would come first.
    EXPECT_EQ(a.SpriteNames(), (std::vector<std::string>{"red", "blue"}));
    const auto red = a.GetSprite("red");
    ASSERT_TRUE(red);
    EXPECT_EQ(red->rect, (Rect{0, 0, 32, 32}));
    EXPECT_EQ(red->border, (SpriteBorder{4, 5, 6, 7}));
    // The index gives red no pivot, so it gets the centre.
    EXPECT_EQ(red->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(red->texture, texture);
    // Without pixelsPerUnit in the index, 100 pixels make one unit: 32 pixels become 0.32.
    EXPECT_EQ(red->WorldSize(), (Vec2{0.32f, 0.32f}));
    const auto blue = a.GetSprite("blue");
    ASSERT_TRUE(blue);
    EXPECT_EQ(blue->rect, (Rect{32, 8, 16, 16}));
    EXPECT_EQ(blue->pivot, (Vec2{0.5f, 0}));
    for (const char* bad : {"outside", "negative", "badBorder", "noHeight"}) {
        EXPECT_TRUE(Logged(std::string("frame \"") + bad + "\"")) << bad;
    }
}

TEST_F(SpriteAtlasTest, AMissingFrameIsNullAndLoggedByName) {
    auto atlas = SpriteAtlas::FromIndex(Json::parse(kIndex), std::make_shared<const Texture>(TwoColours()));
    ASSERT_TRUE(atlas);
    // Building the atlas has already logged the bad frames, so the log is emptied to leave only
    // what the lookup adds.
    errors.clear();
    EXPECT_EQ(atlas.Value()->GetSprite("green"), nullptr);
    EXPECT_TRUE(Logged("Sprite atlas \"test\" has no sprite \"green\""));
    errors.clear();
    // FindSprite is the quiet lookup: the same null as GetSprite, but no log entry.
    EXPECT_EQ(atlas.Value()->FindSprite("green"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteAtlasTest, LoadsTheIndexAndItsImageFromFiles) {
    WriteAtlas(dir / "atlases");
    auto atlas = SpriteAtlas::Load(dir / "atlases/test.json");
    ASSERT_TRUE(atlas) << atlas.Error();
    const auto blue = atlas.Value()->GetSprite("blue");
    ASSERT_TRUE(blue && blue->texture && blue->texture->HasPixels());
    // The rect is in pixels of the whole image, not of a cropped copy: (32, 8) is blue while (0,
    // 0) is still red.
    EXPECT_EQ(blue->texture->Pixels().At(static_cast<int>(blue->rect.x), static_cast<int>(blue->rect.y)),
              kBlue);
    EXPECT_EQ(blue->texture->Pixels().At(0, 0), kRed);
}

TEST_F(SpriteAtlasTest, DamagedAtlasFilesFailWithAReason) {
    struct Case {
        const char* index;
        bool writeImage;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {R"({"image": "test.png", "frames": {)", true, "test.json"},
        {R"({"image": "test.png"})", true, "no \"frames\""},
        {R"({"frames": {}})", true, "no \"image\""},
        {R"({"image": "missing.png", "frames": {}})", false, "missing.png"},
        {R"({"image": "test.png", "pixelsPerUnit": 0, "frames": {}})", true, "pixelsPerUnit"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has its own folder, so an image written for one can't be found by another.
        const auto folder = dir / ("case" + std::to_string(n++));
        if (c.writeImage) {
            WriteAtlas(folder, c.index);
        } else {
            WriteFile(folder / "test.json", c.index);
        }
        auto atlas = SpriteAtlas::Load(folder / "test.json");
        ASSERT_FALSE(atlas) << c.index;
        EXPECT_NE(atlas.Error().find(c.reason), std::string::npos) << atlas.Error();
    }
    EXPECT_FALSE(SpriteAtlas::Load(dir / "nowhere.json"));
}

TEST_F(SpriteAtlasTest, TheCatalogLoadsAtlasesAndTheirSpritesByAddress) {
    RegisterRenderLoaders(*catalog);
    WriteAtlas(dir / "built/atlases");
    std::string error;
    std::filesystem::create_directories(dir / "authored");
    ASSERT_TRUE(Bitmap(10, 20, kBlue).SavePng(dir / "authored/single.png", error)) << error;
    Fragment("render.json", R"({"assets": [
        {"address": "atlases/test", "type": "atlas", "path": "atlases/test.json", "root": "built"},
        {"address": "single", "type": "sprite", "path": "single.png"}
    ]})");
    ASSERT_TRUE(LoadCatalog());

    // Brackets after an atlas address pick one sprite in it. All four requests are made before any
    // frame runs, so the two frames below have to finish them together.
    auto red = catalog->LoadAsync<Sprite>("atlases/test[red]");
    auto missing = catalog->LoadAsync<Sprite>("atlases/test[green]");
    auto whole = catalog->LoadAsync<SpriteAtlas>("atlases/test");
    auto single = catalog->LoadAsync<Sprite>("single");
    Frames(2);
    ASSERT_TRUE(red->Succeeded()) << red->Error();
    ASSERT_TRUE(whole->Succeeded()) << whole->Error();
    EXPECT_EQ(red->Result()->rect, (Rect{0, 0, 32, 32}));
    EXPECT_EQ(red->Result()->texture, whole->Result()->GetTexture());  // one atlas behind both
    ASSERT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->Succeeded());
    EXPECT_NE(missing->Error().find("no sprite \"green\""), std::string::npos) << missing->Error();
    ASSERT_TRUE(single->Succeeded()) << single->Error();
    // A sprite loaded straight from an image covers all of it.
    EXPECT_EQ(single->Result()->rect, (Rect{0, 0, 10, 20}));

    // A held sprite keeps its atlas alive after the catalog lets go.
    std::shared_ptr<const Sprite> kept = red->Result();
    // Watches the atlas without owning it, so that expired() tells whether anything else still
    // does.
    std::weak_ptr<const SpriteAtlas> atlas = whole->Result();
    catalog->Release(red);
    catalog->Release(whole);
    // The handles are dropped as well as released, which leaves the sprite in kept as the test's
    // only hold on the atlas.
    whole.reset();
    red.reset();
    catalog->ReleaseUnused();
    EXPECT_FALSE(atlas.expired());
    kept.reset();
    catalog->ReleaseUnused();
    EXPECT_TRUE(atlas.expired());
}

}  // namespace
}  // namespace engine
