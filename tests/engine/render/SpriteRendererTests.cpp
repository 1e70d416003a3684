/*
 * Runs SpriteRenderer against an asset catalog, checking how its fields are read from scene JSON
 * and how its sprite arrives by address. The fixture writes a two-frame atlas and its catalog
 * fragment to the test's directory before loading the catalog, so a test can ask for
 * atlases/faces[...] at once. A load delivers its sprite only while engine frames run, so the
 * tests call Frames(2) between asking for a sprite and looking for it.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/ObjectBuilder.h"
#include "engine/render/RenderAssetLoaders.h"
#include "tests/engine/assets/AssetTestFiles.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

class SpriteRendererTest : public asset_tests::AssetTest {
protected:
    SpriteRendererTest() {
        engine.SetService(catalog);
        RegisterRenderLoaders(*catalog);
        std::filesystem::create_directories(dir / "authored/atlases");
        std::string error;
        // Both halves of the image have the same colour, so a test can tell happy from angry by
        // name or rect, not by pixels.
        EXPECT_TRUE(Bitmap(64, 32, {200, 10, 10, 255}).SavePng(dir / "authored/atlases/faces.png", error))
            << error;
        asset_tests::WriteFile(dir / "authored/atlases/faces.json", R"({"name": "faces", "image": "faces.png",
            "frames": {"happy": {"x": 0, "y": 0, "w": 32, "h": 32},
                       "angry": {"x": 32, "y": 0, "w": 32, "h": 32}}})");
        Fragment(
            "faces.json",
            R"({"assets": [{"address": "atlases/faces", "type": "atlas", "path": "atlases/faces.json"}]})");
        EXPECT_TRUE(LoadCatalog());
    }

    BuildResult Build(const std::string& componentJson) {
        const Json document =
            Json::parse(R"({"objects": [{"name": "Face", "components": [)" + componentJson + "]}]}");
        BuildResult result;
        // The batch stays open until the function returns, by which time every root has been added
        // to it.
        Engine::WakeBatch batch(engine);
        result = ObjectBuilder(nullptr).BuildScene(document, engine.ActiveScene());
        for (SceneObject* root : result.roots) batch.AddRoot(*root);
        return result;
    }
};

TEST_F(SpriteRendererTest, SceneFieldsSetItUpAndItsSpriteArrivesByAddress) {
    const BuildResult built = Build(R"({"type": "SpriteRenderer", "sprite": "atlases/faces[angry]",
        "drawMode": "Sliced", "size": [2, 1], "sortingLayerName": "Characters", "sortingOrder": 4,
        "color": [1, 1, 1, 0.5], "flipX": true})");
    ASSERT_TRUE(built.problems.empty()) << built.problems.front();
    auto* renderer = built.roots.at(0)->GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->drawMode, SpriteDrawMode::Sliced);
    EXPECT_EQ(renderer->size, (Vec2{2, 1}));
    EXPECT_EQ(renderer->sortingLayerName, "Characters");
    EXPECT_EQ(renderer->sortingOrder, 4);
    EXPECT_TRUE(renderer->flipX);
    EXPECT_EQ(renderer->sprite, nullptr);  // still loading
    Frames(2);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name, "angry");
    EXPECT_EQ(renderer->sprite->rect, (Rect{32, 0, 32, 32}));
}

TEST_F(SpriteRendererTest, BadFieldsAreReported) {
    const BuildResult built = Build(R"({"type": "SpriteRenderer", "drawMode": "Tiled"})");
    // Also keeps the index below in range: problems[0] exists only if something was reported.
    ASSERT_EQ(built.problems.size(), 1u);
    EXPECT_NE(built.problems[0].find("drawMode"), std::string::npos) << built.problems[0];
}

TEST_F(SpriteRendererTest, ASpriteSetMeanwhileOrANewerLoadWinsOverALoadUnderWay) {
    SpriteRenderer& renderer = *engine.CreateObject("Face").AddComponent<SpriteRenderer>();
    renderer.LoadSprite("atlases/faces[happy]");
    const auto frame = render_test::SolidSprite({0, 0, 0, 255});
    // Set with the load still pending and no frame run since. The check below compares pointers,
    // so an equal-looking sprite from the atlas would not pass.
    renderer.sprite = frame;  // an animator's frame
    Frames(2);
    EXPECT_EQ(renderer.sprite, frame);

    // Both requests are pending together, and the sprite is still the frame set above. Ending on
    // "angry" shows that the later request wins and that a load does replace a sprite set before
    // it was asked for.
    renderer.LoadSprite("atlases/faces[happy]");
    renderer.LoadSprite("atlases/faces[angry]");
    Frames(2);
    ASSERT_NE(renderer.sprite, nullptr);
    EXPECT_EQ(renderer.sprite->name, "angry");

    // Destroyed before its sprite arrives: nothing is delivered to it, and a missing frame is an error.
    SpriteRenderer& gone = *engine.CreateObject("Gone").AddComponent<SpriteRenderer>();
    gone.LoadSprite("atlases/faces[sleepy]");
    engine.DestroyImmediate(&gone.gameObject());
    Frames(2);
    // Drops whatever the destroyed renderer's load logged, so the message matched below must come
    // from the second request for the same frame.
    errors.clear();
    SpriteRenderer& missing = *engine.CreateObject("Missing").AddComponent<SpriteRenderer>();
    missing.LoadSprite("atlases/faces[sleepy]");
    Frames(2);
    EXPECT_EQ(missing.sprite, nullptr);
    EXPECT_TRUE(Logged("no sprite \"sleepy\""));
}

}  // namespace
}  // namespace engine
