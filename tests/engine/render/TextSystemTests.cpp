/*
 * Checks TextSystem with fonts and without: metrics, the fallback to the emoji font, rasterized
 * colours and family lookup. The fixture loads fonts from the built assets, and tests that measure
 * or draw glyphs first assert that fonts were found. Real fonts give no round numbers, so most
 * checks are ranges and comparisons. With an empty directory the same class must still lay text
 * out, but draw nothing visible. A last table tests HasEmojiPresentation alone.
 */
#include "engine/render/text/TextSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/text/EmojiPresentation.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

const std::filesystem::path kFonts = std::filesystem::path(BRISOLO_BUILT_ASSETS) / "fonts";

// The shipped fonts: DejaVu for text, Noto Color Emoji as the fallback.
class TextSystemTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so registered families and warnings already
    // given do not carry over.
    TextSystem text{kFonts};
    const FontSpec font36{0, false, 36};
};

TEST_F(TextSystemTest, TheShippedFontsGiveMetricsAndEmojiFallBackToTheColourFont) {
    ASSERT_TRUE(text.HasFonts()) << kFonts;
    const FontLineMetrics line = text.Line(font36);
    EXPECT_GT(line.ascent, line.descent);
    EXPECT_GT(line.descent, 0);
    EXPECT_GE(line.lineSkip, line.ascent + line.descent - 1);

    const GlyphMetrics letter = text.Glyph(font36, U'A');
    EXPECT_FALSE(letter.emoji);
    EXPECT_GT(letter.advance, 10);
    EXPECT_LT(letter.advance, 36);
    // DejaVu has no hamburger: it comes from the emoji font, a 136x128 bitmap scaled to the line.
    const GlyphMetrics burger = text.Glyph(font36, U'\U0001F354');
    EXPECT_TRUE(burger.emoji);
    EXPECT_NEAR(burger.advance, (line.ascent + line.descent) * 136 / 128, 1);
    // DejaVu draws ☕ and ⭐ as line glyphs, but they show as emoji by default: the colour font's.
    // ✓ and ✕ are text symbols and stay in the text font.
    for (char32_t emoji : {U'\u2615', U'\u2B50', U'\u26BD'}) EXPECT_TRUE(text.Glyph(font36, emoji).emoji);
    for (char32_t symbol : {U'\u2713', U'\u2715', U'\u2605'}) EXPECT_FALSE(text.Glyph(font36, symbol).emoji);
    // Bold is its own face, wider than the regular one.
    EXPECT_GT(text.Glyph({0, true, 36}, U'W').advance, text.Glyph(font36, U'W').advance);
}

TEST_F(TextSystemTest, RasterizedTextHasTheTextColourAndEmojiKeepTheirOwn) {
    ASSERT_TRUE(text.HasFonts()) << kFonts;
    TextLayoutSettings settings;
    settings.size = 36;
    settings.color = {0.23f, 0.16f, 0.125f, 1};  // dark cocoa
    const TextLayout layout = TextLayout::Build(ParseRichText("Hi \xF0\x9F\x8D\x94"), settings, text);
    // H, i and the emoji; the space makes no glyph, so index 2 below is the emoji.
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    const Bitmap image = text.Rasterize(layout);
    ASSERT_FALSE(image.Empty());
    EXPECT_NEAR(image.Height(), layout.Bounds().height, 1);

    const int emojiLeft = static_cast<int>(layout.Glyphs()[2].x);
    int textInk = 0, colourfulInk = 0, foreign = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgba8& p = image.At(x, y);
            // Leaves out the soft edges of glyphs and the empty background, so that only nearly
            // solid pixels are judged.
            if (p.a < 200) continue;
            if (x < emojiLeft) {
                ++textInk;
                // The label's colour in bytes: 0.23 * 255 is 58.7, 0.16 * 255 is 40.8 and 0.125 *
                // 255 is 31.9, rounded to 59, 41 and 32.
                if (std::abs(p.r - 59) > 3 || std::abs(p.g - 41) > 3 || std::abs(p.b - 32) > 3) ++foreign;
            } else if (std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 60) {
                // The label's own channels lie only 59 - 32 = 27 apart, so stray text ink right of
                // the emoji's left edge cannot count as colourful.
                ++colourfulInk;
            }
        }
    }
    EXPECT_GT(textInk, 100);
    EXPECT_EQ(foreign, 0);  // solid text pixels are exactly the label's colour
    EXPECT_GT(colourfulInk, 100);
}

TEST_F(TextSystemTest, AnUnknownFamilyWarnsOnceAndUsesTheDefault) {
    int warnings = 0;
    const auto listener = Log::AddListener([&warnings](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning && line.find("Comic") != std::string_view::npos) ++warnings;
    });
    EXPECT_EQ(text.FamilyIndex("Comic"), 0);
    // Asked again on purpose: the answer is the same default index, but the warning count must
    // stay at one.
    EXPECT_EQ(text.FamilyIndex("Comic"), 0);
    text.RegisterFamily("Bold only", "DejaVuSans-Bold.ttf", "DejaVuSans-Bold.ttf");
    // The unknown name took no index: the first family registered comes right after the default at
    // 0.
    EXPECT_EQ(text.FamilyIndex("Bold only"), 1);
    Log::RemoveListener(listener);
    EXPECT_EQ(warnings, 1);
}

TEST(TextSystemWithoutFontsTest, LaysOutWithApproximateMetricsAndDrawsNothing) {
    test_support::TempDir empty;
    TextSystem text{empty.Path()};
    EXPECT_FALSE(text.HasFonts());
    EXPECT_FLOAT_EQ(text.Glyph({0, false, 10}, U'x').advance, 5);
    const TextLayout layout = TextLayout::Build(ParseRichText("xy"), {}, text);
    const Bitmap image = text.Rasterize(layout);
    // Only alpha is checked, so a bitmap of any size passes as long as it is fully transparent.
    for (const Rgba8& p : image.Pixels()) ASSERT_EQ(p.a, 0);
}

TEST(EmojiPresentationTest, TellsDefaultEmojiFromTextSymbols) {
    // Several rows sit on the edges of ranges: U+2613 and U+2616 lie on either side of the pair
    // U+2614 and U+2615, and U+1FAF9 directly follows U+1FAF8.
    const std::pair<char32_t, bool> cases[] = {
        {U'\u2615', true},      {U'\u231A', true},      {U'\u2B50', true},  {U'\U0001F354', true},
        {U'\U0001F1E6', true},  {U'\U0001FAF8', true},  {U'A', false},      {U'\u2713', false},
        {U'\u2614' - 1, false}, {U'\u2616', false},     {U'\u2764', false}, {U'\U0001F336', false},
        {U'\U0001FAF9', false}, {U'\U0001F000', false},
    };
    // The cast makes the failure message show the codepoint as a hexadecimal number.
    for (const auto& [codepoint, emoji] : cases)
        EXPECT_EQ(HasEmojiPresentation(codepoint), emoji) << std::hex << static_cast<unsigned>(codepoint);
}

}  // namespace
}  // namespace engine
