/*
 * Answers font metrics for layout and draws finished layouts. FaceFor and EmojiFace pick the face,
 * Glyph chooses between the text face and the emoji one, and the layout carries that choice back
 * to Rasterize as each glyph's emoji flag. Line metrics, glyph metrics and glyph images each have
 * a map filled on first use, keyed by font and code point packed into one number. Without a text
 * face the metrics are approximated.
 */
#include "engine/render/text/TextSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/text/EmojiPresentation.h"

namespace engine {
namespace {

// Rendered glyphs kept before the cache starts over (labels at many auto-sizes would grow it).
constexpr std::size_t kMaxGlyphImages = 4096;
// The size the emoji font is opened at; it is a bitmap font and draws its one size whatever is asked.
constexpr int kEmojiOpenSize = 109;

}  // namespace

// The default family has to be registered first: FamilyIndex falls back to index 0, and the clamp
// in FaceFor needs at least one family.
TextSystem::TextSystem(std::filesystem::path fontsDir) : fonts_(std::move(fontsDir)) {
    RegisterFamily(std::string(kDefaultFamily), "DejaVuSans.ttf", "DejaVuSans-Bold.ttf");
}

void TextSystem::RegisterFamily(std::string name, std::string regularFile, std::string boldFile) {
    for (Family& family : families_) {
        if (family.name == name) {
            family = {std::move(name), std::move(regularFile), std::move(boldFile)};
            return;
        }
    }
    families_.push_back({std::move(name), std::move(regularFile), std::move(boldFile)});
}

int TextSystem::FamilyIndex(std::string_view name) {
    for (std::size_t i = 0; i < families_.size(); ++i) {
        if (families_[i].name == name) return static_cast<int>(i);
    }
    if (warnedFamilies_.emplace(name).second)
        Log::Warning("Unknown font \"{}\": drawn with {}", name, kDefaultFamily);
    return 0;
}

bool TextSystem::HasFonts() {
    return FaceFor({0, false, 16}) != nullptr;
}

// The code point takes bits 0 to 20, enough for Unicode's last, U+10FFFF; the size takes 21 to 36,
// bold 37 and the family 38 to 53. Size 20 with 'A' in family 0 gives 20 * 2^21 + 65 = 41943105.
std::uint64_t TextSystem::Key(const FontSpec& font, char32_t codepoint) {
    return static_cast<std::uint64_t>(codepoint) | (static_cast<std::uint64_t>(font.size & 0xFFFF) << 21) |
           (static_cast<std::uint64_t>(font.bold) << 37) |
           (static_cast<std::uint64_t>(font.family & 0xFFFF) << 38);
}

FontCache::Face* TextSystem::FaceFor(const FontSpec& font) {
    const Family& family = families_[static_cast<std::size_t>(
        std::clamp<int>(font.family, 0, static_cast<int>(families_.size()) - 1))];
    // Without a bold face the regular one stands in, so bold text still shows.
    if (font.bold) {
        if (FontCache::Face* bold = fonts_.Get(family.bold, font.size)) return bold;
    }
    return fonts_.Get(family.regular, font.size);
}

FontCache::Face* TextSystem::EmojiFace() {
    FontCache::Face* face = fonts_.Get(std::string(kEmojiFile), kEmojiOpenSize);
    // The aspect of one emoji serves for the width of the others. 0 means not measured yet, so the
    // result is kept above 0. Glyph has to call EmojiFace before it reads the value.
    if (face && emojiAspect_ == 0) {
        const FontLineMetrics line = FontCache::LineMetrics(*face);
        const float height = line.ascent + line.descent;
        emojiAspect_ = height > 0 ? FontCache::Advance(*face, U'\U0001F600') / height : 1.0f;
        if (emojiAspect_ <= 0) emojiAspect_ = 1;
    }
    return face;
}

FontLineMetrics TextSystem::Line(const FontSpec& font) {
    const std::uint64_t key = Key(font, 0);
    if (auto it = lineMetrics_.find(key); it != lineMetrics_.end()) return it->second;
    FontCache::Face* face = FaceFor(font);
    const FontLineMetrics metrics = face ? FontCache::LineMetrics(*face) : approximate_.Line(font);
    lineMetrics_.emplace(key, metrics);
    return metrics;
}

GlyphMetrics TextSystem::Glyph(const FontSpec& font, char32_t codepoint) {
    const std::uint64_t key = Key(font, codepoint);
    if (auto it = glyphMetrics_.find(key); it != glyphMetrics_.end()) return it->second;
    GlyphMetrics metrics;
    FontCache::Face* face = FaceFor(font);
    FontCache::Face* emoji =
        face && (HasEmojiPresentation(codepoint) || !FontCache::Provides(*face, codepoint)) ? EmojiFace()
                                                                                            : nullptr;
    if (!face) {
        metrics = approximate_.Glyph(font, codepoint);
    } else if (emoji && FontCache::Provides(*emoji, codepoint)) {
        // Scaled so the emoji stands as high as the text's line.
        const FontLineMetrics line = Line(font);
        // With an ascent of 28, a descent of 7 and an aspect of 1.2 the advance is 42;
        // GlyphImageFor later scales the picture to that width and height.
        metrics = {std::round((line.ascent + line.descent) * emojiAspect_), true};
    } else {
        // The font's own glyph, or its missing-glyph box.
        metrics = {FontCache::Advance(*face, codepoint), false};
    }
    glyphMetrics_.emplace(key, metrics);
    return metrics;
}

// The reference holds until a later miss clears the full cache, so use it before asking for the
// next glyph. An image that could not be made is stored empty and isn't tried again.
const FontCache::GlyphImage& TextSystem::GlyphImageFor(const LaidOutGlyph& glyph) {
    const std::uint64_t key = Key(glyph.font, glyph.codepoint);
    if (auto it = glyphImages_.find(key); it != glyphImages_.end()) return it->second;
    if (glyphImages_.size() >= kMaxGlyphImages) glyphImages_.clear();
    FontCache::GlyphImage image;
    if (glyph.emoji) {
        if (FontCache::Face* emoji = EmojiFace()) {
            const FontCache::GlyphImage full = FontCache::Render(*emoji, glyph.codepoint);
            const int width = std::max(1, static_cast<int>(std::lround(glyph.advance)));
            const int height = std::max(1, static_cast<int>(std::lround(glyph.ascent + glyph.descent)));
            image = {full.image.Resized(width, height), 0, -static_cast<int>(std::lround(glyph.ascent))};
        }
    } else if (FontCache::Face* face = FaceFor(glyph.font)) {
        image = FontCache::Render(*face, glyph.codepoint);
    }
    return glyphImages_.emplace(key, std::move(image)).first->second;
}

// Draws glyphs only: icons count in the bounds, but their places are not painted here.
Bitmap TextSystem::Rasterize(const TextLayout& layout) {
    const Rect bounds = layout.Bounds();
    // Rounds outwards to cover partly touched pixels: x 10.4 and width 20.3 give edges at 10 and
    // 31, so 21 columns.
    const int left = static_cast<int>(std::floor(bounds.x)), top = static_cast<int>(std::floor(bounds.y));
    const int right = static_cast<int>(std::ceil(bounds.x + bounds.width));
    const int bottom = static_cast<int>(std::ceil(bounds.y + bounds.height));
    Bitmap image(right - left, bottom - top);
    if (image.Empty()) return image;
    for (const LaidOutGlyph& glyph : layout.Glyphs()) {
        const FontCache::GlyphImage& rendered = GlyphImageFor(glyph);
        if (rendered.image.Empty()) continue;
        // A pen at 12.6 with a left offset of 1, in an image whose left edge is 10, lands in
        // column 13 + 1 - 10 = 4.
        const int x = static_cast<int>(std::lround(glyph.x)) + rendered.left - left;
        const int y = static_cast<int>(std::lround(glyph.baseline)) + rendered.top - top;
        // Emoji keep their own colours; only the label's transparency applies to them.
        const Color tint = glyph.emoji ? Color{1, 1, 1, glyph.color.a} : glyph.color;
        image.BlendOver(rendered.image, x, y, tint);
    }
    return image;
}

}  // namespace engine
