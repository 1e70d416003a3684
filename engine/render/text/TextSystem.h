#pragma once
// Fonts for text: families by name (a regular and a bold file each), metrics for layout with the
// colour-emoji font as the fallback for code points a family lacks, and rasterizing of a layout
// into an image. Without font files it falls back to approximate metrics and draws nothing.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/text/FontCache.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextMetrics.h"

namespace engine {

class TextSystem final : public TextMetrics {
public:
    static constexpr std::string_view kDefaultFamily = "DejaVuSans";  // DejaVuSans.ttf, DejaVuSans-Bold.ttf
    static constexpr std::string_view kEmojiFile = "NotoColorEmoji.ttf";

    explicit TextSystem(std::filesystem::path fontsDir);

    void RegisterFamily(std::string name, std::string regularFile, std::string boldFile);
    // An unknown name logs a warning once and answers the default family.
    int FamilyIndex(std::string_view name);
    // The default family's regular file opens.
    bool HasFonts();

    FontLineMetrics Line(const FontSpec& font) override;
    GlyphMetrics Glyph(const FontSpec& font, char32_t codepoint) override;

    // The layout drawn into an image covering its Bounds(), whose top-left is at
    // (floor(Bounds().x), floor(Bounds().y)).
    Bitmap Rasterize(const TextLayout& layout);

private:
    struct Family {
        std::string name, regular, bold;
    };
    FontCache::Face* FaceFor(const FontSpec& font);
    FontCache::Face* EmojiFace();
    const FontCache::GlyphImage& GlyphImageFor(const LaidOutGlyph& glyph);
    static std::uint64_t Key(const FontSpec& font, char32_t codepoint);

    FontCache fonts_;
    std::vector<Family> families_;
    std::set<std::string, std::less<>> warnedFamilies_;
    ApproximateTextMetrics approximate_;
    float emojiAspect_ = 0;  // width / height of an emoji glyph; 0 until the emoji font is opened
    std::unordered_map<std::uint64_t, GlyphMetrics> glyphMetrics_;
    std::unordered_map<std::uint64_t, FontLineMetrics> lineMetrics_;
    std::unordered_map<std::uint64_t, FontCache::GlyphImage> glyphImages_;
};

}  // namespace engine
