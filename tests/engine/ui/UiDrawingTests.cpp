/*
 * Steps frames against a recording backend and checks the draw calls that come out: order, colour,
 * pixel bounds and clip. Objects are placed in canvas units around the centre with y up, while the
 * calls are in window pixels from the top-left with y down; the 1920 by 1080 window keeps the
 * scale at 1. The recorded calls are those of the latest frame, so they are read before the next
 * step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/tween/Ease.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui_test {
namespace {

class UiDrawingTest : public UiFixture {
protected:
    UiDrawingTest() {
        auto backend = std::make_unique<NullRenderBackend>(1920, 1080);
        // The raw pointer has to be taken before the move below, which leaves backend empty. From
        // then on it is valid only while the renderer keeps the backend alive.
        calls = backend.get();
        engine.SetService(std::make_shared<Renderer>(engine, std::move(backend)));
    }

    Image& Solid(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
        RectTransform& rect = AddBox(parent, name, {0.5f, 0.5f}, position, size);
        auto* image = rect.gameObject().AddComponent<Image>();
        image->color = color;
        return *image;
    }

    NullRenderBackend* calls = nullptr;
};

TEST_F(UiDrawingTest, CanvasesDrawBySortOrderWithTheirGroupsAlpha) {
    canvasObject->AddComponent<FadingGroup>()->alpha = 0.5f;
    Solid(*canvasObject, "Panel", {0, 0}, {400, 200}, {1, 0, 0, 0.8f});
    SceneObject& behind = engine.CreateObject("Behind");
    // This canvas is created after the fixture's, so its lower sort order, not creation order, has
    // to make it draw first.
    behind.AddComponent<Canvas>()->sortOrder = -1;
    Solid(behind, "Backdrop", {0, 0}, {1920, 1080}, {0, 0, 1, 1});
    Frames(1);

    ASSERT_EQ(calls->Calls().size(), 2u);
    const auto& first = calls->Calls()[0];
    const auto& second = calls->Calls()[1];
    EXPECT_EQ(first.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(first.bounds, (Rect{0, 0, 1920, 1080}));
    EXPECT_NEAR(second.color.a, 0.4f, 1e-6f);
    EXPECT_EQ(second.bounds, (Rect{760, 440, 400, 200}));
}

TEST_F(UiDrawingTest, MasksClipTheirSubtreeAndAnEmptyMaskHidesIt) {
    RectTransform& viewport = AddBox(*canvasObject, "Viewport", {0.5f, 0.5f}, {0, 0}, {200, 100});
    viewport.gameObject().AddComponent<RectMask>();
    Solid(viewport.gameObject(), "Row", {0, 80}, {200, 100}, {0, 1, 0, 1});
    Frames(1);
    ASSERT_EQ(calls->Calls().size(), 1u);
    ASSERT_TRUE(calls->Calls()[0].clip.has_value());
    // The row covers 30 to 130 above the centre and sticks out of the viewport's top at 50. It is
    // still drawn, with the whole viewport as its clip: 960 - 100 = 860 and 540 - 50 = 490.
    EXPECT_EQ(*calls->Calls()[0].clip, (PixelRect{860, 490, 200, 100}));

    viewport.SetSizeDelta({0, 0});
    Frames(1);
    EXPECT_TRUE(calls->Calls().empty());
}

TEST_F(UiDrawingTest, UiTweensMoveFadeAndFill) {
    Image& bar = Solid(*canvasObject, "Bar", {0, 0}, {400, 40}, {1, 1, 1, 1});
    bar.type = ImageType::Filled;
    bar.fillAmount = 0;
    RectTransform& rect = bar.rectTransform();
    auto* group = canvasObject->AddComponent<FadingGroup>();
    MoveAnchored(rect, {100, -50}, 0.5f).SetEase(Ease::Linear);
    FadeTo(*group, 0.25f, 0.5f);
    FadeTo(bar, 0.5f, 0.5f);
    FillTo(bar, 0.7f, 0.5f);
    ScaleTo(rect, 2, 0.5f);
    // Forty steps of 1/60 s make 0.67 s, past the 0.5 s the tweens last, so the values must stop
    // at their targets.
    Frames(20);
    Frames(20);
    EXPECT_EQ(rect.AnchoredPosition(), (Vec2{100, -50}));
    EXPECT_EQ(rect.gameObject().transform.localPosition.xy(), (Vec2{100, -50}));
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_FLOAT_EQ(bar.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.7f);
    EXPECT_EQ(rect.gameObject().transform.localScale, (Vec2{2, 2}));
    // Drawn at the end: 0.7 of 800 wide (scaled), centred 100 right and 50 down of the middle.
    ASSERT_EQ(calls->Calls().size(), 1u);
    // The scaled bar is 800 by 80 around (1060, 590), so its left edge is 660 and its top 550.
    // Filling keeps that left edge and cuts the width to 560. The alpha is 0.25 of the group times
    // 0.5 of the bar.
    EXPECT_EQ(calls->Calls()[0].bounds, (Rect{660, 550, 560, 80}));
    EXPECT_NEAR(calls->Calls()[0].color.a, 0.125f, 1e-6f);
}

TEST_F(UiDrawingTest, LabelsKeepTheirTextureUntilTheTextChangesAndAlignInTheirBox) {
    RectTransform& rect = AddBox(*canvasObject, "Title", {0.5f, 0.5f}, {0, 0}, {800, 200});
    auto* label = rect.gameObject().AddComponent<Text>();
    label->SetText("Welcome");
    label->alignment = TextAnchor::MiddleCenter;
    Frames(1);
    const Texture* texture = label->Block().RenderedTexture();
    ASSERT_NE(texture, nullptr);
    const std::uint64_t version = texture->Version();
    Frames(3);
    // The pointer alone would not reveal a redraw into the same texture, so the version is
    // compared too. The later check reads the version through this old pointer, so the texture
    // object has to outlive the change of text.
    EXPECT_EQ(label->Block().RenderedTexture(), texture);
    EXPECT_EQ(texture->Version(), version);
    label->SetText("Welcome back");
    Frames(1);
    EXPECT_NE(texture->Version(), version);

    ASSERT_EQ(calls->Calls().size(), 1u);
    const Rect drawn = calls->Calls()[0].bounds;
    EXPECT_NEAR(drawn.x + drawn.width / 2, 960, 1.0f);
    EXPECT_NEAR(drawn.y + drawn.height / 2, 540, 1.0f);

    label->alignment = TextAnchor::UpperLeft;
    Frames(1);
    EXPECT_NEAR(calls->Calls()[0].bounds.x, 560, 1.0f);
    EXPECT_NEAR(calls->Calls()[0].bounds.y, 440, 1.0f);
}

}  // namespace
}  // namespace engine::ui_test
