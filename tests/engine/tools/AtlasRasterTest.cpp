// The atlas builder against real SVG and emoji rendering.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TempDir.h"
#include "tools/atlas-builder/AtlasBuilder.h"
#include "tools/atlas-builder/SvgRasterizer.h"

namespace tools::atlas {
namespace {

// Renders SVG text and emoji from a font into pixels, first straight through RasterizeSvg and then
// through AtlasBuilder, up to the written PNG and JSON. The fixture puts one small picture into a
// temporary art folder, and sprite definitions are filled in directly instead of being parsed. Its
// halves differ in colour and opacity, so one sample on each side reveals swapped channels, a flip
// or a wrong position. WriteFile creates the parent folders first, because std::ofstream does not,
// and its stream closes within the statement, so the text is on disk when it returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Left half opaque red, right half 50% blue: checks channel order and premultiplication.
constexpr const char* kHalves =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" viewBox="0 0 8 4">
  <rect x="0" y="0" width="4" height="4" fill="#FF0000"/>
  <rect x="4" y="0" width="4" height="4" fill="#0000FF" fill-opacity="0.5"/></svg>)";

// Mean brightness of the covered area. Colours are summed as stored and divided by the summed
// alpha, which is a coverage-weighted mean only because pixels are premultiplied. Clear
// surroundings thus do not make a sprite look darker.
float Luminance(const Image& image) {
    double sum = 0, alpha = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Color& p = image.At(x, y);
            sum += 0.299 * p.r + 0.587 * p.g + 0.114 * p.b;
            alpha += p.a;
        }
    // An image with no coverage gives 0 instead of dividing by zero.
    return alpha > 0 ? static_cast<float>(sum / alpha) : 0;
}

// GoogleTest builds a new fixture for each test, so files written by one test are not seen by
// another. The builder is constructed before SetUp writes the picture, so the art folder is filled
// only after the builder exists.
class AtlasRasterTest : public ::testing::Test {
protected:
    void SetUp() override { WriteFile(dir / "art/halves.svg", kHalves); }

    SpriteDefinition Svg(const std::string& name, int w, int h) {
        SpriteDefinition sprite;
        sprite.name = name;
        // Source paths are relative to the art folder handed to the builder, so this names
        // art/halves.svg.
        sprite.svg = "halves.svg";
        sprite.width = w;
        sprite.height = h;
        return sprite;
    }
    SpriteDefinition Emoji(const std::string& name, std::vector<char32_t> codepoints) {
        SpriteDefinition sprite;
        sprite.name = name;
        sprite.emoji = std::move(codepoints);
        sprite.width = sprite.height = 64;
        return sprite;
    }

    // Order matters: members are initialised as declared, and builder takes both dir and emoji in
    // its initialiser.
    test_support::TempDir dir;
    EmojiRasterizer emoji{BRISOLO_EMOJI_FONT};
    AtlasBuilder builder{dir / "art", emoji};
};

TEST_F(AtlasRasterTest, SvgPixelsKeepTheirColoursAndCoverage) {
    // Twice the drawn size, so the seam moves from x 4 to x 8. The samples at 2 and 13 lie well
    // clear of its blended edge.
    const Image image = RasterizeSvg((dir / "art/halves.svg").string(), 16, 8);
    const auto rgba = image.ToStraightRgba8();
    // The 16 is the image width from the line above and must change with it. Pixel (2, 4) starts
    // at byte 4 * (4 * 16 + 2) = 264.
    const auto pixel = [&](int x, int y) { return &rgba[4 * (y * 16 + x)]; };
    EXPECT_EQ(pixel(2, 4)[0], 255);
    EXPECT_EQ(pixel(2, 4)[2], 0);
    EXPECT_EQ(pixel(2, 4)[3], 255);
    EXPECT_EQ(pixel(13, 4)[0], 0);
    // Straight output restores full blue here. Premultiplied bytes would give about 128.
    EXPECT_EQ(pixel(13, 4)[2], 255);
    // Half of 255 is 127.5, so either rounding is accepted.
    EXPECT_NEAR(pixel(13, 4)[3], 128, 1);
}

TEST_F(AtlasRasterTest, MissingSourcesAreErrorsNamingTheSprite) {
    std::vector<std::filesystem::path> inputs;
    SpriteDefinition missingSvg = Svg("lost_svg", 8, 8);
    missingSvg.svg = "nowhere.svg";
    // The main picture is valid, so the error can come only from the overlay.
    SpriteDefinition badOverlay = Svg("bad_overlay", 8, 8);
    badOverlay.overlay = "nowhere.svg";
    // This file exists but its tag is cut off, which tests a parse failure apart from a missing
    // file.
    WriteFile(dir / "art/broken.svg", "<svg");
    SpriteDefinition broken = Svg("broken_svg", 8, 8);
    broken.svg = "broken.svg";
    const SpriteDefinition noGlyph = Emoji("no_glyph", {0xE000});  // private use: no emoji there
    for (const SpriteDefinition& sprite : {missingSvg, badOverlay, broken, noGlyph}) {
        try {
            builder.RenderSprite(sprite, inputs);
            ADD_FAILURE() << sprite.name << " rendered";
        } catch (const std::runtime_error& e) {
            // Two of the sprites fail on the same nowhere.svg, so only the sprite name tells an
            // artist which entry to correct.
            EXPECT_NE(std::string(e.what()).find(sprite.name), std::string::npos) << e.what();
        }
    }
}

TEST_F(AtlasRasterTest, EmojiRenderInColourAndFillTheirBox) {
    EXPECT_TRUE(emoji.Provides({0x1FA99}));
    std::vector<std::filesystem::path> inputs;
    const Image coin = builder.RenderSprite(Emoji("coin", {0x1FA99}), inputs);
    ASSERT_EQ(coin.Width(), 64);
    const Image visible = coin.Trimmed(0.5f);
    // A glyph need not be square, so only the longer side has to come close to the 64 pixel box.
    EXPECT_GE(std::max(visible.Width(), visible.Height()), 60);
    // A gold coin: red well above blue in the middle, so it is not a white or grey mask.
    const Color& centre = coin.At(32, 32);
    EXPECT_GT(centre.a, 0.9f);
    EXPECT_GT(centre.r, centre.b + 0.2f);
}

TEST_F(AtlasRasterTest, TreatmentsAndFlipsChangeTheSprite) {
    std::vector<std::filesystem::path> inputs;
    SpriteDefinition plain = Emoji("bread", {0x1F35E});
    SpriteDefinition burnt = plain;
    burnt.treatment = Treatment::Burnt;
    SpriteDefinition cooked = plain;
    cooked.treatment = Treatment::Cooked;
    // None of the definitions here names this file. It has to be in the art folder before the
    // treated sprites are rendered.
    WriteFile(dir / "art/overlays/smoke.svg", kHalves);
    const float base = Luminance(builder.RenderSprite(plain, inputs));
    // Burnt has to lose more than 30 percent of the brightness, so a base of 0.6 needs a result
    // under 0.42. Cooked only has to be darker than plain.
    EXPECT_LT(Luminance(builder.RenderSprite(burnt, inputs)), base * 0.7f);
    EXPECT_LT(Luminance(builder.RenderSprite(cooked, inputs)), base);

    SpriteDefinition flipped = Svg("flipped", 8, 4);
    flipped.flipX = true;
    const Image image = builder.RenderSprite(flipped, inputs);
    // Drawn at its own 8 by 4 size, the flipped picture has the half-transparent blue in columns 0
    // to 3 and the opaque red in 4 to 7.
    EXPECT_NEAR(image.At(1, 2).a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(image.At(6, 2).r, 1.0f);
}

TEST_F(AtlasRasterTest, BuildPlacesEachSpriteWhereItsFrameSays) {
    AtlasDefinition atlas;
    atlas.name = "test";
    atlas.padding = 2;
    // With padding the widths are 44, 20 and 34, together 98, so the sprites cannot share one row
    // and their y positions are tested as well.
    atlas.maxWidth = 64;
    atlas.sprites = {Svg("wide", 40, 20), Svg("small", 16, 8), Svg("other", 30, 12)};
    const BuiltAtlas built = builder.Build(atlas);
    // The pointers below are computed from width and height, so a buffer of another size must stop
    // the test first.
    ASSERT_EQ(built.rgba.size(), static_cast<size_t>(built.width * built.height * 4));
    EXPECT_LE(built.width, 64);
    for (const SpriteDefinition& sprite : atlas.sprites) {
        // Frames are looked up by name, so the check does not depend on the order in which sprites
        // were packed.
        const auto& frame = built.index["frames"][sprite.name];
        const int x = frame["x"], y = frame["y"], w = frame["w"], h = frame["h"];
        EXPECT_EQ(w, sprite.width);
        EXPECT_EQ(h, sprite.height);
        // Samples lie at a quarter and three quarters of the width, halfway down. In the 30 wide
        // sprite these are columns 7 and 22, on either side of the seam at 15.
        const std::uint8_t* left = &built.rgba[4 * ((y + h / 2) * built.width + x + w / 4)];
        const std::uint8_t* right = &built.rgba[4 * ((y + h / 2) * built.width + x + 3 * w / 4)];
        EXPECT_EQ(left[0], 255) << sprite.name;
        EXPECT_EQ(left[3], 255) << sprite.name;
        EXPECT_EQ(right[2], 255) << sprite.name;
        EXPECT_NEAR(right[3], 128, 1) << sprite.name;
    }
    // The three sprites share one source file and still give three entries, so repeated inputs are
    // not merged.
    EXPECT_EQ(built.inputs.size(), 3u);

    WriteAtlas(built, atlas.name, dir / "out");
    EXPECT_TRUE(std::filesystem::is_regular_file(dir / "out/test.png"));
    // The file is read back and parsed, so the written index is compared with the one in memory.
    const auto written = nlohmann::json::parse(std::ifstream(dir / "out/test.json"));
    EXPECT_EQ(written["frames"]["small"]["x"], built.index["frames"]["small"]["x"]);
}

}  // namespace
}  // namespace tools::atlas
