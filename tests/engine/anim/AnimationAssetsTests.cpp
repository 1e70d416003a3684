// Animators and emitters with the asset catalog: controllers and sprites by address.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/anim/SpriteFrames.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/assets/AssetTestFiles.h"

namespace engine {
namespace {

class AnimationAssetsTest : public asset_tests::AssetTest {
protected:
    AnimationAssetsTest() {
        engine.SetService(catalog);
        AnimatorControllers::RegisterLoader(*catalog);
        // Test sprites: the file holds the sprite's name.
        catalog->RegisterLoader<Sprite>("testsprite", [](const std::filesystem::path& path, std::string&) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = asset_tests::ReadFile(path);
            return sprite;
        });
        Authored("sprites/a.txt", "face_a");
        Authored("sprites/b.txt", "face_b");
        Authored("animators/Blink.json", R"({"states": [
            {"name": "blink", "length": 0.25, "loop": true, "frames": ["faces/a", "faces/b"]},
            {"name": "broken", "frames": ["faces/missing"]}]})");
        Fragment("test.json", R"({"assets": [
            {"address": "faces/a", "type": "testsprite", "path": "sprites/a.txt"},
            {"address": "faces/b", "type": "testsprite", "path": "sprites/b.txt"},
            {"address": "animators/Blink", "type": "animator", "path": "animators/Blink.json"}]})");
        auto loaded = LoadCatalog();
        EXPECT_TRUE(loaded) << loaded.Error();
    }
};

TEST_F(AnimationAssetsTest, SpriteFramesReachTheSpriteRendererOnceLoaded) {
    auto handle = catalog->LoadAsync<AnimatorController>("animators/Blink");
    Frames();
    ASSERT_TRUE(handle->Succeeded()) << handle->Error();

    SceneObject& face = engine.CreateObject("Face");
    auto* renderer = face.AddComponent<SpriteRenderer>();
    auto* animator = face.AddComponent<Animator>();
    animator->SetController(handle->Result());
    Frames(2);  // the first frame asks for the sprite, a later one has it
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_EQ(renderer->sprite->name, "face_a");
    Frames(6);  // 0.133 s: the second frame (from 0.125 s) is due and asks for its sprite
    EXPECT_EQ(animator->CurrentSprite(), "faces/b");
    EXPECT_EQ(renderer->sprite->name, "face_a");
    Frames(1);
    EXPECT_EQ(renderer->sprite->name, "face_b");
    EXPECT_TRUE(errors.empty());

    // A frame whose sprite cannot load keeps what was showing, and is reported once by the catalog.
    animator->Play("broken");
    Frames(5);
    EXPECT_EQ(renderer->sprite->name, "face_b");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(AnimationAssetsTest, SpriteFramesAreSharedAndNullWithoutACatalog) {
    EXPECT_EQ(SpriteFrames::Get(engine, "faces/a"), nullptr);  // loading
    Frames();
    auto first = SpriteFrames::Get(engine, "faces/a");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SpriteFrames::Get(engine, "faces/a"), first);
    EXPECT_FALSE(catalog->IsCached("faces/a"));  // the cache let the catalog's handle go
    EXPECT_EQ(SpriteFrames::Get(engine, ""), nullptr);
}

}  // namespace
}  // namespace engine
