/*
 * Checks line breaking, alignment, inline icons, mixed sizes, emoji and size fitting in TextLayout
 * by exact numbers. No font is loaded: the approximate metrics make widths and heights simple
 * multiples of the size, so each expected value can be worked out by hand. Tests change the shared
 * settings first, then parse and build through Lay, or call FitSize and Build themselves. A change
 * to the approximate metrics would shift nearly all the numbers here.
 */
#include "engine/render/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// With the approximate metrics at size 10: glyphs 5 wide, spaces 10/3, ascent 9, descent 2.5,
// lines 11.5 high.
constexpr float kLine = 11.5f;

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() { settings.size = 10; }

    // Reads the settings as they stand at the call, so a test must change them beforehand. A text
    // with sprite tags passes the number of icons, as tags are resolved while parsing.
    TextLayout Lay(const char* text, int sprites = 0) {
        return TextLayout::Build(ParseRichText(text, {true, sprites}), settings, metrics);
    }
    static std::vector<std::u32string> LineTexts(const TextLayout& layout) {
        std::vector<std::u32string> texts;
        for (const LaidOutLine& line : layout.Lines()) texts.push_back(line.text);
        return texts;
    }

    ApproximateTextMetrics metrics;
    TextLayoutSettings settings;
};

TEST_F(TextLayoutTest, WrapsAtSpacesInsideWordsOnlyWhenAWordIsTooLongAndKeepsNewlines) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::u32string> lines;
    };
    // "aaaa bbbb" is 8 * 5 + 3.33 = 43.3 wide: it fits in 45 but not in 40, where "bbbb cc" at
    // 33.3 then shares the second line. In the long word four glyphs take 20 of the 22, and a
    // fifth would need 25.
    const std::vector<Case> cases = {
        {"aaaa bbbb cc", 45, true, {U"aaaa bbbb", U"cc"}},
        {"aaaa bbbb cc", 40, true, {U"aaaa", U"bbbb cc"}},
        {"aaaa   bbbb", 30, true, {U"aaaa", U"bbbb"}},  // the spaces at the break go
        {"abcdefghij", 22, true, {U"abcd", U"efgh", U"ij"}},
        {"aaaa bbbb cc", 20, false, {U"aaaa bbbb cc"}},
        {"aaaa bbbb cc", 0, true, {U"aaaa bbbb cc"}},  // no width: nothing to wrap to
        {"a\n\n  b", 100, true, {U"a", U"", U"  b"}},  // typed spaces after a newline stay
        {"end\n", 100, true, {U"end", U""}},
        {"a\r\nb", 100, true, {U"a", U"b"}},
    };
    for (const Case& c : cases) {
        settings.width = c.width;
        settings.wrap = c.wrap;
        const TextLayout layout = Lay(c.text);
        EXPECT_EQ(LineTexts(layout), c.lines) << c.text << " in " << c.width;
        // Empty lines count at full height: "end\n" makes two lines and is 23 high.
        EXPECT_FLOAT_EQ(layout.ContentSize().y, kLine * static_cast<float>(c.lines.size())) << c.text;
        // Without wrapping a line may stick out: the same text is 56.7 wide in a box of 20.
        if (c.wrap && c.width > 0) {
            for (const LaidOutLine& line : layout.Lines()) EXPECT_LE(line.width, c.width) << c.text;
        }
    }
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    struct Case {
        TextAlignment alignment;
        TextVerticalAlignment vertical;
        float firstX;
        float top;
    };
    // "aa" is 10 wide, so centring leaves (100 - 10) / 2 = 45 on the left and right alignment 90.
    // Vertically the tops are 0, 19.25 and 38.5.
    const std::vector<Case> cases = {
        {TextAlignment::Left, TextVerticalAlignment::Top, 0, 0},
        {TextAlignment::Center, TextVerticalAlignment::Middle, 45, (50 - kLine) / 2},
        {TextAlignment::Right, TextVerticalAlignment::Bottom, 90, 50 - kLine},
    };
    settings.width = 100;
    settings.height = 50;
    for (const Case& c : cases) {
        settings.alignment = c.alignment;
        settings.verticalAlignment = c.vertical;
        const TextLayout layout = Lay("aa");
        ASSERT_EQ(layout.Glyphs().size(), 2u);
        EXPECT_FLOAT_EQ(layout.Glyphs()[0].x, c.firstX);
        EXPECT_FLOAT_EQ(layout.Lines()[0].top, c.top);
        // The bounds hug the aligned text; they are not the box.
        EXPECT_EQ(layout.Bounds(), (Rect{c.firstX, c.top, 10, kLine}));
    }
}

TEST_F(TextLayoutTest, CentredLinesAlignOnTheWidestWithoutABoxWidth) {
    settings.alignment = TextAlignment::Center;
    const TextLayout layout = Lay("aaaa\naa");
    ASSERT_EQ(layout.Glyphs().size(), 6u);
    // The newline makes no glyph, so index 4 is the first of the second line. That line is 10 wide
    // under one of 20, which leaves 5 on each side.
    EXPECT_FLOAT_EQ(layout.Glyphs()[4].x, 5);
    EXPECT_FLOAT_EQ(layout.ContentSize().x, 20);
}

TEST_F(TextLayoutTest, InlineIconsStandAtLineHeightAndTakeTheirWidth) {
    // The aspect is width over height: 2 * 11.5 gives the 23 expected below.
    settings.spriteAspects = {2.0f};
    const TextLayout layout = Lay("<sprite=0>x", 1);
    ASSERT_EQ(layout.Sprites().size(), 1u);
    EXPECT_EQ(layout.Sprites()[0].rect, (Rect{0, 0, 23, kLine}));
    ASSERT_EQ(layout.Glyphs().size(), 1u);
    EXPECT_FLOAT_EQ(layout.Glyphs()[0].x, 23);
    // The icon holds a place in the line's text as U+FFFC but has no entry among the glyphs, so
    // indexes into the two do not match.
    EXPECT_EQ(layout.Lines()[0].text, U"\uFFFCx");
}

TEST_F(TextLayoutTest, MixedSizesShareOneBaselineAndTagsGiveColourAndBold) {
    settings.color = {0, 0, 0, 1};
    const TextLayout layout = Lay("a<size=200%><color=red><b>B</b></color></size>");
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    const LaidOutGlyph& small = layout.Glyphs()[0];
    const LaidOutGlyph& big = layout.Glyphs()[1];
    // On its own the small glyph would have its baseline at 9; the size 20 glyph on the same line
    // pushes it down to 18.
    EXPECT_FLOAT_EQ(small.baseline, 18);  // the big glyph's ascent
    EXPECT_FLOAT_EQ(big.baseline, 18);
    EXPECT_EQ(big.font, (FontSpec{0, true, 20}));
    EXPECT_EQ(small.color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(big.color, (Color{1, 0, 0, 1}));
    // The big glyph's ascent of 18 plus its descent of 5.
    EXPECT_FLOAT_EQ(layout.Lines()[0].height, 23);
}

TEST_F(TextLayoutTest, EmojiComeFromTheFallbackAndJoinersTakeNoRoom) {
    const TextLayout layout =
        Lay("a\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xB3\xEF\xB8\x8F");  // a + man, ZWJ, cooking, VS16
    // Five codepoints go in, but the joiner and the variation selector make no glyph.
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_FALSE(layout.Glyphs()[0].emoji);
    EXPECT_TRUE(layout.Glyphs()[1].emoji);
    EXPECT_TRUE(layout.Glyphs()[2].emoji);
    // The man's emoji advances by 11.5, as wide as the line is high, and the joiner after it adds
    // nothing.
    EXPECT_FLOAT_EQ(layout.Glyphs()[2].x, 5 + 11.5f);
}

TEST_F(TextLayoutTest, FitSizePicksTheLargestSizeThatFits) {
    const RichText text = ParseRichText("aaaa aaaa");
    settings.width = 50;
    settings.height = 12;
    // One line of 4.33 sizes wide and 1.15 sizes high: 10 fits, 11 is too high, and wrapping at any
    // size above 5 is too high for two lines.
    EXPECT_FLOAT_EQ(TextLayout::FitSize(text, settings, metrics, 4, 40), 10);
    // Size 10 would still fit, so here the upper limit decides.
    EXPECT_FLOAT_EQ(TextLayout::FitSize(text, settings, metrics, 4, 8), 8);
    EXPECT_FLOAT_EQ(TextLayout::FitSize(text, settings, metrics, 20, 40), 20);  // nothing fits: the minimum
    settings.height = 30;  // now the text may wrap: two lines of 2.3 sizes fit up to 13
    // Two lines at 13 are 29.9 high, at 14 they would be 32.2. On one line the text would be 56.3
    // wide at 13, over the 50 allowed.
    EXPECT_FLOAT_EQ(TextLayout::FitSize(text, settings, metrics, 4, 40), 13);
}

TEST_F(TextLayoutTest, FitSizeShrinksALongWordRatherThanBreakIt) {
    const RichText text = ParseRichText("aaaaaaaaaa");
    settings.width = 50;
    settings.height = 200;  // tall enough for the word broken over many lines
    // Ten glyphs are 5 sizes wide, so size 10 fills the 50 exactly. At 11 the word would need 55
    // and break, though two lines would easily fit the height.
    const float size = TextLayout::FitSize(text, settings, metrics, 4, 40);
    settings.size = size;
    EXPECT_FALSE(TextLayout::Build(text, settings, metrics).BreaksAWord());
    EXPECT_EQ(TextLayout::Build(text, settings, metrics).Lines().size(), 1u);
    settings.size = size + 1;
    EXPECT_TRUE(TextLayout::Build(text, settings, metrics).BreaksAWord()) << "the largest whole size";
}

}  // namespace
}  // namespace engine
