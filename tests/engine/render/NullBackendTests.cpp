#include "engine/render/null/NullRenderBackend.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

// A backend that keeps nothing (a headless run) is still presented every frame, but nothing is drawn
// for it; one a test made to record gets every call.
TEST(NullRenderBackendTest, ABackendThatKeepsNothingIsPresentedWithoutDrawing) {
    for (const auto recording :
         {NullRenderBackend::Recording::Calls, NullRenderBackend::Recording::Nothing}) {
        Engine engine;
        engine.SetService(std::make_shared<Screen>());
        auto owned = std::make_unique<NullRenderBackend>(1920, 1080, recording);
        NullRenderBackend& backend = *owned;
        Renderer& renderer = engine.SetService(std::make_shared<Renderer>(engine, std::move(owned)));
        engine.CreateObject("Camera").AddComponent<Camera>();
        engine.CreateObject("Sprite").AddComponent<SpriteRenderer>()->sprite =
            render_test::SolidSprite({255, 255, 255, 255});
        int passes = 0;
        Subscription pass = renderer.AddDrawPass(100, "count", [&passes](Renderer&) { ++passes; });
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);

        const bool keeps = recording == NullRenderBackend::Recording::Calls;
        EXPECT_EQ(backend.KeepsNothing(), !keeps);
        EXPECT_EQ(backend.PresentedFrames(), 2u);
        EXPECT_EQ(passes, keeps ? 2 : 0);
        EXPECT_EQ(renderer.LastFrameStats().renderables, keeps ? 1 : 0);
        EXPECT_EQ(backend.Calls().size(), keeps ? 2u : 0u);  // the background and the sprite
    }
}

}  // namespace
}  // namespace engine
