// Particles and trails as the renderer's world pass draws them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/ParticleEmitter.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// A 1920x1080 target and a camera of size 5 at the origin: 108 pixels per unit, (0, 0) at (960, 540).
class EffectDrawingTest : public ::testing::Test {
protected:
    EffectDrawingTest() {
        engine.SetService(std::make_shared<Screen>());
        auto owned = std::make_unique<NullRenderBackend>(1920, 1080);
        backend = owned.get();
        engine.SetService(std::make_shared<Renderer>(engine, std::move(owned)));
        engine.CreateObject("Camera").AddComponent<Camera>()->orthographicSize = 5;
    }
    // The last frame's calls drawn in `color` (the camera's clear is not one of them).
    std::vector<NullRenderBackend::DrawCall> CallsIn(Color color) const {
        std::vector<NullRenderBackend::DrawCall> found;
        for (const auto& call : backend->Calls()) {
            if (call.color == color) found.push_back(call);
        }
        return found;
    }
    Engine engine;
    NullRenderBackend* backend = nullptr;
};

TEST_F(EffectDrawingTest, ParticlesDrawAsSquaresOrAsTheirSpriteWhereTheyAre) {
    SceneObject& object = engine.CreateObject("Sparks");
    object.transform.localPosition = {1, 0};
    auto* emitter = object.AddComponent<ParticleEmitter>();
    emitter->Stop();
    emitter->rateOverTime = 0;
    emitter->startSpeed = 0;
    emitter->startLifetime = 10;
    emitter->startColor = emitter->endColor = {1, 0.5f, 0, 1};
    emitter->Emit(3);
    engine.Step(1.0 / 60);
    auto squares = CallsIn({1, 0.5f, 0, 1});
    ASSERT_EQ(squares.size(), 3u);
    EXPECT_EQ(squares[0].texture, nullptr);
    EXPECT_NEAR(squares[0].bounds.x, 1068 - 54, 0.5);
    EXPECT_NEAR(squares[0].bounds.y, 540 - 54, 0.5);
    EXPECT_NEAR(squares[0].bounds.width, 108, 0.5);
    EXPECT_NEAR(squares[0].bounds.height, 108, 0.5);

    auto sprite = render_test::SolidSprite({255, 255, 255, 255}, 200, 100);
    emitter->SetSprite(sprite);
    engine.Step(1.0 / 60);
    auto sprites = CallsIn({1, 0.5f, 0, 1});
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0].texture, sprite->texture.get());
    EXPECT_NEAR(sprites[0].bounds.width, 216, 0.5);  // the sprite's aspect, the particle's size as height
    EXPECT_NEAR(sprites[0].bounds.height, 108, 0.5);

    emitter->Clear();
    engine.Step(1.0 / 60);
    EXPECT_TRUE(CallsIn({1, 0.5f, 0, 1}).empty());
}

TEST_F(EffectDrawingTest, ATrailDrawsAStripThatNarrowsAndFadesBehindTheObject) {
    SceneObject& cook = engine.CreateObject("Cook");
    auto* trail = cook.AddComponent<TrailRenderer>();
    trail->time = 1;
    trail->startWidth = 0.5f;
    trail->endWidth = 0;
    trail->startColor = {0, 1, 0, 1};
    trail->endColor = {0, 1, 0, 0};
    for (int i = 0; i < 10; ++i) {
        cook.transform.localPosition.x += 0.25f;
        engine.Step(1.0 / 60);
    }
    std::vector<NullRenderBackend::DrawCall> strip;
    for (const auto& call : backend->Calls()) {
        if (call.texture == nullptr && call.color.g == 1 && call.color.r == 0) strip.push_back(call);
    }
    ASSERT_EQ(strip.size(), 9u);  // between the ten points
    // Newest first: the segment at the object is the widest and the most opaque.
    EXPECT_GT(strip.front().color.a, strip.back().color.a);
    EXPECT_GT(strip.front().bounds.height, strip.back().bounds.height);
    EXPECT_LE(strip.front().bounds.height, 0.5f * 108 + 0.5f);
    EXPECT_NEAR(strip.front().bounds.x + strip.front().bounds.width, 960 + 2.5f * 108, 0.5);
}

}  // namespace
}  // namespace engine
