/*
 * Checks that a TextBlock re-fills its texture only when its look changes, and that it places
 * text, icons and warped glyphs where they belong. A Renderer over a null backend records the draw
 * calls, so positions are read from those records and not from a screen. Each drawing test sets up
 * the block, has DrawOnce step the engine for one frame, then inspects the calls or the texture's
 * version. The auto-size test calls Layout directly and draws nothing.
 */
#include "engine/render/text/TextBlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderBackend.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using render_test::SolidSprite;

// Without fonts the renderer lays text out with the approximate metrics: at size 10, glyphs are 5
// wide and lines 11.5 high.
class TextBlockTest : public ::testing::Test {
protected:
    TextBlockTest() {
        // The raw pointer is taken before ownership moves into the renderer; after the move, owned
        // is null.
        auto owned = std::make_unique<NullRenderBackend>(800, 600);
        backend = owned.get();
        renderer = &engine.SetService(std::make_shared<Renderer>(engine, std::move(owned)));
        style.size = 10;
        style.color = {0.2f, 0.1f, 0.1f, 1};
    }
    // Draws the block in a pass of its own and answers the calls it made.
    const std::vector<NullRenderBackend::DrawCall>& DrawOnce(const Rect& box, float scale = 1,
                                                             TextDrawOptions options = {}) {
        // The lambda holds box, scale and options by reference, so the engine must step before
        // this function returns. The subscription is local too, so each call registers its own
        // pass and gives it up on return.
        Subscription pass =
            renderer->AddDrawPass(10, "label", [&](Renderer& r) { block.Draw(r, box, scale, options); });
        engine.Step(1.0 / 60);
        return backend->Calls();
    }

    // Declared first and so destroyed last: the block goes before the engine and the renderer
    // service it was drawn with.
    Engine engine;
    NullRenderBackend* backend = nullptr;
    Renderer* renderer = nullptr;
    TextBlock block;
    TextStyle style;
};

TEST_F(TextBlockTest, TheTextureIsRemadeOnlyWhenWhatItShowsChanges) {
    block.SetText("hello world");
    block.SetStyle(style);
    DrawOnce({0, 0, 200, 50});
    const Texture* texture = block.RenderedTexture();
    ASSERT_NE(texture, nullptr);
    std::uint64_t version = texture->Version();

    struct Change {
        const char* what;
        std::function<Rect()> apply;  // answers the box to draw in next
        bool remade;
    };
    // The rows run in order on one block and keep what earlier rows set, so each must repeat the
    // last box except for its own change. That is why the moved position 300, 120 and later the
    // width 150 recur; reordering rows would mix two changes in one.
    const std::vector<Change> changes = {
        {"nothing",
         [] {
             return Rect{0, 0, 200, 50};
         },
         false},
        {"the same text again",
         [this] {
             block.SetText("hello world");
             return Rect{0, 0, 200, 50};
         },
         false},
        {"only the position",
         [] {
             return Rect{300, 120, 200, 50};
         },
         false},
        {"the text",
         [this] {
             block.SetText("hello there");
             return Rect{300, 120, 200, 50};
         },
         true},
        {"the colour",
         [this] {
             style.color = {1, 0, 0, 1};
             block.SetStyle(style);
             return Rect{300, 120, 200, 50};
         },
         true},
        {"the size",
         [this] {
             style.size = 12;
             block.SetStyle(style);
             return Rect{300, 120, 200, 50};
         },
         true},
        {"the font",
         [this] {
             style.font = "Other";
             block.SetStyle(style);
             return Rect{300, 120, 200, 50};
         },
         true},
        {"the width",
         [] {
             // At size 12 "hello there" is about 64 wide (ten glyphs of 6 and a space of 4), so it
             // wraps at neither 200 nor 150. The new width alone is enough for a remake.
             return Rect{300, 120, 150, 50};
         },
         true},
        {"the icons",
         [this] {
             // The text has no sprite tag, yet a new icon list still counts as a change.
             block.SetSprites({SolidSprite({0, 255, 0, 255})});
             return Rect{300, 120, 150, 50};
         },
         true},
    };
    for (const Change& change : changes) {
        const Rect box = change.apply();
        DrawOnce(box);
        ASSERT_EQ(block.RenderedTexture(), texture) << change.what;  // one texture, re-filled
        EXPECT_EQ(texture->Version() != version, change.remade) << change.what;
        // Carried forward so that each row is compared with the state just before it, not with the
        // first drawing.
        version = texture->Version();
    }
}

TEST_F(TextBlockTest, DrawsTheTextAlignedInItsBoxThenItsIcons) {
    style.alignment = TextAlignment::Center;
    block.SetStyle(style);
    block.SetText("ab<sprite=0>");
    auto icon = SolidSprite({0, 255, 0, 255}, 20, 10);  // twice as wide as high
    block.SetSprites({icon});
    const auto& calls = DrawOnce({100, 40, 200, 30}, 2);  // two target pixels per box unit
    ASSERT_EQ(calls.size(), 2u);
    // At scale 2 the text lays out at size 20 in target pixels, so in box units "ab" is 10 wide and
    // the icon (a line high, 11.5, and twice that wide) 23: 33 together, centred in 200. The text's
    // texture spans the icon's place too.
    const Rect& text = calls[0].bounds;
    EXPECT_EQ(calls[0].texture, block.RenderedTexture());
    // (200 - 33) / 2 is 83.5, so the text starts at 183.5 and the icon at 193.5. The tolerance of
    // half a box unit is one target pixel at scale 2.
    EXPECT_NEAR(text.x, 100 + (200 - 33) / 2.0f, 0.5f);
    EXPECT_NEAR(text.width, 33, 0.5f);
    EXPECT_EQ(calls[1].texture, icon->texture.get());
    EXPECT_NEAR(calls[1].bounds.x, text.x + 10, 0.5f);
    EXPECT_NEAR(calls[1].bounds.width, 23, 0.5f);
    EXPECT_NEAR(calls[1].bounds.height, 11.5f, 0.5f);
}

TEST_F(TextBlockTest, AutoSizePicksTheLargestSizeThatFitsTheBox) {
    style.autoSize = true;
    style.minSize = 4;
    style.maxSize = 40;
    block.SetStyle(style);
    block.SetText("aaaa aaaa");
    block.Layout(renderer->Text(), {50, 12}, 1);
    // At size 10 the text is 43.3 wide and 11.5 high, which fits; at 11 it would be 12.65 high,
    // over the 12 allowed.
    EXPECT_FLOAT_EQ(block.FontSize(), 10);
    block.Layout(renderer->Text(), {50, 12}, 3);  // the same box drawn larger keeps its size in box units
    // In target pixels the box is 150 by 36. Size 31 is 35.65 high and fits, 32 is 36.8 and does
    // not, and 31 / 3 is 10.33: hence a tolerance of just over a third.
    EXPECT_NEAR(block.FontSize(), 10, 0.34f);
}

TEST_F(TextBlockTest, AWarpDrawsEachGlyphWhereItSays) {
    block.SetStyle(style);
    block.SetText("abc");
    TextDrawOptions options;
    options.warp = [](Vec2 centre) { return GlyphPose{{0, centre.x}, 0}; };  // further right, lower
    const auto& calls = DrawOnce({0, 0, 100, 20}, 1, options);
    // One call for each glyph, where text without a warp goes out as a single texture.
    ASSERT_EQ(calls.size(), 3u);
    for (std::size_t i = 0; i < calls.size(); ++i) {
        // The centres are 2.5, 7.5 and 12.5. The warp leaves x alone, so left edges stay at 0, 5
        // and 10, and moves each glyph down by its centre's x.
        const float centreX = 2.5f + 5.0f * static_cast<float>(i);
        EXPECT_NEAR(calls[i].bounds.x, centreX - 2.5f, 1e-3);
        EXPECT_NEAR(calls[i].bounds.y, centreX, 1e-3);
    }
}

TEST_F(TextBlockTest, MalformedMarkupIsReportedOnceNotEveryFrame) {
    int warnings = 0;
    const auto listener = Log::AddListener([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("<oops>") != std::string_view::npos) ++warnings;
    });
    block.SetStyle(style);
    block.SetText("a <oops> b");
    for (int i = 0; i < 3; ++i) DrawOnce({0, 0, 100, 20});
    // The listener refers to the local counter, so it must go before the test returns. The Layout
    // calls below are therefore not counted.
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings, 1);
    ASSERT_EQ(block.Layout(renderer->Text(), {100, 20}, 1).Lines().size(), 1u);
    // The unknown tag is kept as literal text, not dropped.
    EXPECT_EQ(block.Layout(renderer->Text(), {100, 20}, 1).Lines()[0].text, U"a <oops> b");
}

}  // namespace
}  // namespace engine
