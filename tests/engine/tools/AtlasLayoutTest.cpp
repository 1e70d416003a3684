// The pure parts of the atlas builder: definitions, packing, frame index and pixel operations.
#include <gtest/gtest.h>

#include <string>

#include "tools/atlas-builder/AtlasDefinition.h"
#include "tools/atlas-builder/FrameIndex.h"
#include "tools/atlas-builder/Image.h"
#include "tools/atlas-builder/ShelfPacker.h"

namespace tools::atlas {
namespace {

// Checks the parts of atlas building that need no art folder and no font: shelf packing, the JSON
// definition parser, the frame index and the pixel operations of Image. Sizes, JSON text and small
// images are built in memory, and results are compared with values worked out by hand. The stages
// are kept apart, so the frame index test gets a hand-written packing instead of calling the
// packer. A wrong packer therefore fails its own tests and not those of the index.
TEST(ShelfPackerTest, PlacesEverySizeInsideTheSheetWithoutOverlapOrSharedPadding) {
    // The mixes force different layouts. In the second list a 250 wide sprite takes 254 with its
    // padding, so two fit side by side in 600 but three need 762 and must go on to another shelf.
    const std::vector<std::vector<PackSize>> cases = {
        {{160, 160}, {160, 160}, {192, 112}, {96, 96}, {96, 96}, {384, 192}, {64, 64}},
        {{500, 20}, {10, 300}, {250, 250}, {250, 250}, {250, 250}},
        {{1, 1}},
    };
    const int padding = 2;
    const int maxWidth = 600;
    for (const auto& sizes : cases) {
        const PackResult result = PackShelves(sizes, padding, maxWidth);
        // Placements come back in the order of the input, one per size. The loops below index both
        // lists with the same i, so a count mismatch has to stop the test here.
        ASSERT_EQ(result.placements.size(), sizes.size());
        EXPECT_LE(result.width, maxWidth);
        for (size_t i = 0; i < sizes.size(); ++i) {
            const PackPlacement& a = result.placements[i];
            EXPECT_GE(a.x, padding);
            EXPECT_GE(a.y, padding);
            // The padding must also fit on the far side, so the sheet edge never touches a sprite.
            EXPECT_LE(a.x + sizes[i].width + padding, result.width);
            EXPECT_LE(a.y + sizes[i].height + padding, result.height);
            // Starting at i + 1 visits a pair once and never compares a sprite with itself.
            for (size_t j = i + 1; j < sizes.size(); ++j) {
                // With padding 2, neighbours need 4 clear pixels between them: a 160 wide sprite
                // at x 2 lets the next one on its right start at 166 at the earliest.
                const PackPlacement& b = result.placements[j];
                // Padded boxes must not overlap: each sprite owns its padding ring.
                const bool apart = a.x + sizes[i].width + padding <= b.x - padding ||
                                   b.x + sizes[j].width + padding <= a.x - padding ||
                                   a.y + sizes[i].height + padding <= b.y - padding ||
                                   b.y + sizes[j].height + padding <= a.y - padding;
                EXPECT_TRUE(apart) << "sprites " << i << " and " << j;
            }
        }
        // The same input must give the same sheet again. The lists hold equal sizes, so the order
        // chosen among ties has to be repeatable too.
        const PackResult again = PackShelves(sizes, padding, maxWidth);
        for (size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_EQ(again.placements[i].x, result.placements[i].x);
            EXPECT_EQ(again.placements[i].y, result.placements[i].y);
        }
    }
}

TEST(ShelfPackerTest, RejectsASpriteWiderThanTheSheet) {
    // 597 plus 2 pixels of padding on both sides is 601, one more than the sheet allows, so 596 is
    // the widest sprite that fits. The 100 wide sprite shows that one bad size is enough to refuse
    // the set.
    EXPECT_THROW(PackShelves({{100, 10}, {597, 10}}, 2, 600), std::runtime_error);
}

TEST(AtlasDefinitionTest, ReadsEveryFieldOfASprite) {
    // The three sprites cover the forms a field may take: size as a pair or as one number for a
    // square, source as an SVG path or as hex code points, and several code points separated by
    // spaces.
    const AtlasDefinition atlas = ParseAtlasDefinition(R"({
        "name": "ui", "padding": 3, "maxWidth": 1024,
        "sprites": [
          { "name": "panel", "svg": "ui/panel.svg", "size": [192, 128], "border": [40, 30, 20, 10],
            "tint": "#FF8000", "tintAmount": 0.5, "overlay": "ui/frame.svg", "flip": "xy" },
          { "name": "cheese_cut", "emoji": "1F9C0", "size": 160, "treatment": "cut" },
          { "name": "family", "emoji": "1F468 200D 1F467", "size": 64 }
        ]})");
    EXPECT_EQ(atlas.name, "ui");
    EXPECT_EQ(atlas.padding, 3);
    EXPECT_EQ(atlas.maxWidth, 1024);
    // The checks below index the sprites, so a wrong count must end the test.
    ASSERT_EQ(atlas.sprites.size(), 3u);
    const SpriteDefinition& panel = atlas.sprites[0];
    EXPECT_EQ(panel.svg, "ui/panel.svg");
    EXPECT_EQ(panel.width, 192);
    EXPECT_EQ(panel.height, 128);
    ASSERT_TRUE(panel.border.has_value());
    // The four border values differ, so reading them in reverse or shuffling the ends would show
    // in the first and last entry.
    EXPECT_EQ((*panel.border)[0], 40);
    EXPECT_EQ((*panel.border)[3], 10);
    ASSERT_TRUE(panel.tint.has_value());
    EXPECT_FLOAT_EQ(panel.tint->r, 1.0f);
    // 0x80 is 128 of 255, about 0.502, so the tolerance is tight enough to tell it from a plain
    // 0.5.
    EXPECT_NEAR(panel.tint->g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(panel.tint->b, 0.0f);
    EXPECT_FLOAT_EQ(panel.tintAmount, 0.5f);
    EXPECT_EQ(panel.overlay, "ui/frame.svg");
    EXPECT_TRUE(panel.flipX);
    EXPECT_TRUE(panel.flipY);
    EXPECT_EQ(atlas.sprites[1].treatment, Treatment::Cut);
    EXPECT_EQ(atlas.sprites[1].emoji, std::vector<char32_t>{0x1F9C0});
    EXPECT_EQ(atlas.sprites[1].width, 160);
    EXPECT_EQ(atlas.sprites[1].height, 160);
    // The joiner 200D stays in the list as a code point of its own, because the three together
    // select one emoji.
    EXPECT_EQ(atlas.sprites[2].emoji, (std::vector<char32_t>{0x1F468, 0x200D, 0x1F467}));
}

TEST(AtlasDefinitionTest, NamesTheSpriteAtFault) {
    // One faulty input: sprites is the inside of the JSON sprites array, and mention is text that
    // the error message must contain.
    struct Case {
        const char* sprites;
        const char* mention;
    };
    // Most entries expect the sprite's name, others the bad key or value itself. The duplicate
    // expects "a" with its quotes, since a bare letter a would match almost any message. In
    // "slices" the first and third borders add up to 64, the full size, which leaves nothing
    // between them. D800 is valid hex but lies in the UTF-16 surrogate range, so it is no
    // character.
    const Case cases[] = {
        {R"({"name": "a", "emoji": "1F354", "size": 10}, {"name": "a", "emoji": "1F35F", "size": 10})",
         "\"a\""},
        {R"({"name": "both", "emoji": "1F354", "svg": "x.svg", "size": 10})", "both"},
        {R"({"name": "neither", "size": 10})", "neither"},
        {R"({"name": "BadName", "emoji": "1F354", "size": 10})", "BadName"},
        {R"({"name": "typo", "emoji": "1F354", "size": 10, "tnit": "#FFFFFF"})", "tnit"},
        {R"({"name": "nosize", "emoji": "1F354"})", "nosize"},
        {R"({"name": "zero", "emoji": "1F354", "size": 0})", "zero"},
        {R"({"name": "slices", "svg": "x.svg", "size": 64, "border": [32, 0, 32, 0]})", "slices"},
        {R"({"name": "treat", "emoji": "1F354", "size": 10, "treatment": "fried"})", "fried"},
        {R"({"name": "glyph", "emoji": "ZZ", "size": 10})", "glyph"},
        {R"({"name": "surrogate", "emoji": "D800", "size": 10})", "surrogate"},
        {R"({"name": "colour", "emoji": "1F354", "size": 10, "tint": "red"})", "colour"},
        {R"({"name": "flipped", "emoji": "1F354", "size": 10, "flip": "z"})", "flipped"},
        {R"({"name": "wide", "emoji": "1F354", "size": [5000, 10]})", "wide"},
    };
    for (const Case& c : cases) {
        // The wrapper leaves out padding and maxWidth, which are optional, so the fault in the
        // sprite is the only reason to throw.
        const std::string text = std::string(R"({"name": "atlas", "sprites": [)") + c.sprites + "]}";
        // EXPECT_THROW would not show the message, so the exception is caught by hand. Reaching
        // ADD_FAILURE means the bad input was accepted.
        try {
            ParseAtlasDefinition(text);
            ADD_FAILURE() << "accepted " << c.sprites;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
    // Broken JSON must arrive as std::runtime_error like the other faults. The JSON library's own
    // exceptions do not derive from that type, so they cannot simply pass through.
    EXPECT_THROW(ParseAtlasDefinition("not json"), std::runtime_error);
    EXPECT_THROW(ParseAtlasDefinition(R"({"name": "empty", "sprites": []})"), std::runtime_error);
}

TEST(AtlasDefinitionTest, EncodesCodePointsAsUtf8) {
    // The code points need one, two, three and four bytes in turn. 0xE9 splits into the bits 00011
    // and 101001, which gives C3 A9. The last case also shows that several code points are joined
    // without a separator.
    EXPECT_EQ(EncodeUtf8({0x41}), "A");
    EXPECT_EQ(EncodeUtf8({0xE9}), "\xC3\xA9");
    EXPECT_EQ(EncodeUtf8({0x2615}), "\xE2\x98\x95");
    EXPECT_EQ(EncodeUtf8({0x1FA99, 0xFE0F}), "\xF0\x9F\xAA\x99\xEF\xB8\x8F");
}

TEST(FrameIndexTest, ListsEveryFrameAtItsPlacementInDefinitionOrder) {
    // "zucchini" comes before "apple" so that an index sorted by name would fail the order check.
    const AtlasDefinition atlas = ParseAtlasDefinition(R"({"name": "food", "sprites": [
        {"name": "zucchini", "emoji": "1F952", "size": 32},
        {"name": "apple", "svg": "a.svg", "size": [48, 40], "border": [8, 8, 8, 8]}]})");
    PackResult packing;
    // The numbers follow from padding 2: 2 + 32 + 2 + 2 puts the second sprite at 38, 38 + 48 + 2
    // makes the width 88, and 2 + 40 + 2 makes the height 44.
    packing.placements = {{2, 2}, {38, 2}};
    packing.width = 88;
    packing.height = 44;
    const auto index = MakeFrameIndex(atlas, packing);
    EXPECT_EQ(index["name"], "food");
    EXPECT_EQ(index["image"], "food.png");
    EXPECT_EQ(index["width"], 88);
    EXPECT_EQ(index["height"], 44);
    ASSERT_EQ(index["frames"].size(), 2u);
    // The first key shows definition order because ordered_json keeps keys as they were inserted.
    EXPECT_EQ(index["frames"].begin().key(), "zucchini");
    const auto& apple = index["frames"]["apple"];
    EXPECT_EQ(apple["x"], 38);
    EXPECT_EQ(apple["y"], 2);
    EXPECT_EQ(apple["w"], 48);
    EXPECT_EQ(apple["h"], 40);
    EXPECT_EQ(apple["border"], nlohmann::ordered_json::array({8, 8, 8, 8}));
    // A sprite without a border has no such key at all, rather than a null or four zeros.
    EXPECT_FALSE(index["frames"]["zucchini"].contains("border"));
}

// Fills only the left w / 2 columns and leaves the rest as the Image constructor made them, which
// the callers rely on being clear. An odd width rounds down, so the clear side would be the wider
// one.
Image HalfRedHalfClear(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) image.At(x, y) = {1, 0, 0, 1};
    return image;
}

TEST(ImageTest, ShrinkingNextToTransparencyKeepsTheColourAndAveragesCoverage) {
    // Shrinking by 8 puts the red edge, at column 32, exactly between output columns 3 and 4, so
    // half of the total coverage must survive.
    const Image small = HalfRedHalfClear(64, 64).Resampled(8, 8);
    const std::vector<std::uint8_t> rgba = small.ToStraightRgba8();
    float totalAlpha = 0;
    for (int i = 0; i < 64; ++i) {
        totalAlpha += rgba[4 * i + 3] / 255.0f;
        // A pixel with no coverage has no meaningful colour, so only pixels that show at all are
        // tested.
        if (rgba[4 * i + 3] > 0) {
            // No dark fringe: every visible pixel is still pure red.
            EXPECT_GE(rgba[4 * i], 254);
            EXPECT_EQ(rgba[4 * i + 1], 0);
        }
    }
    EXPECT_NEAR(totalAlpha / 64, 0.5, 0.02);
}

TEST(ImageTest, FittingKeepsTheAspectRatioAndCentres) {
    Image wide(100, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) wide.At(x, y) = {0, 0, 1, 1};
    // The scale is 64 / 100, so 50 rows become 32, with 16 empty rows above and below.
    const Image fitted = wide.FittedInto(64, 64);
    ASSERT_EQ(fitted.Width(), 64);
    ASSERT_EQ(fitted.Height(), 64);
    // Trimming at alpha 0.5 recovers the area the content takes up, without counting faint pixels
    // at its rim.
    const Image content = fitted.Trimmed(0.5f);
    EXPECT_EQ(content.Width(), 64);
    EXPECT_EQ(content.Height(), 32);
    EXPECT_LT(fitted.At(32, 2).a, 0.01f);
    EXPECT_GT(fitted.At(32, 32).a, 0.99f);
}

TEST(ImageTest, FlipTintAndExtrudeMoveTheRightPixels) {
    // Only x is mirrored: red moves from columns 0 and 1 to columns 2 and 3. Flipped returns a new
    // image, while Tint and ExtrudeEdges below change the image they are called on.
    const Image flipped = HalfRedHalfClear(4, 2).Flipped(true, false);
    EXPECT_EQ(flipped.At(0, 0).a, 0);
    EXPECT_EQ(flipped.At(3, 1).r, 1);

    Image white(1, 1);
    white.At(0, 0) = {1, 1, 1, 1};
    // An amount of 0.5 goes halfway from the old colour to the tinted one, so red becomes (1 +
    // 0.5) / 2 = 0.75 and blue (1 + 0) / 2 = 0.5.
    white.Tint(Color{0.5f, 1, 0, 1}, 0.5f);
    EXPECT_FLOAT_EQ(white.At(0, 0).r, 0.75f);
    EXPECT_FLOAT_EQ(white.At(0, 0).g, 1.0f);
    EXPECT_FLOAT_EQ(white.At(0, 0).b, 0.5f);

    Image sheet(6, 6);
    sheet.At(2, 2) = {1, 0, 0, 1};
    sheet.At(3, 3) = {0, 1, 0, 1};
    // The sprite is the 2 by 2 block at (2, 2) with one pixel of padding, so copies may fill the
    // ring from 1 to 4 and must not reach row or column 0 or 5.
    sheet.ExtrudeEdges(2, 2, 2, 2, 1);
    EXPECT_EQ(sheet.At(1, 1).r, 1);  // corner copies the corner
    EXPECT_EQ(sheet.At(4, 4).g, 1);
    EXPECT_EQ(sheet.At(0, 0).a, 0);  // beyond the padding stays clear
}

TEST(ImageTest, ParsesHexColours) {
    // Eight digits carry alpha in the last pair, here 0x80.
    const Color c = ParseHexColor("#3B2A2080");
    EXPECT_NEAR(c.r, 0x3B / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 0x80 / 255.0f, 1e-6);
    // ParseHexColor throws std::invalid_argument, which is not a std::runtime_error. The
    // definition parser therefore has to translate it to keep its own promise for a bad tint.
    for (const char* bad : {"3B2A20", "#3B2A2", "#GGGGGG", ""})
        EXPECT_THROW(ParseHexColor(bad), std::invalid_argument);
}

}  // namespace
}  // namespace tools::atlas
