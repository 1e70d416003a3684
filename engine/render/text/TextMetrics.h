#pragma once
// What layout needs to know about fonts, without knowing how they are drawn: line metrics of a
// font at a size, and each glyph's advance (and whether it comes from the colour-emoji fallback).

namespace engine {

struct FontSpec {
    int family = 0;
    bool bold = false;
    int size = 0;  // pixels
    constexpr bool operator==(const FontSpec&) const = default;
};

struct FontLineMetrics {
    float ascent = 0;    // above the baseline
    float descent = 0;   // below it, positive
    float lineSkip = 0;  // from one baseline to the next
};

struct GlyphMetrics {
    float advance = 0;
    bool emoji = false;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual FontLineMetrics Line(const FontSpec& font) = 0;
    virtual GlyphMetrics Glyph(const FontSpec& font, char32_t codepoint) = 0;
};

// Stand-in metrics in proportion to the size: used when the font files are missing, and where a
// layout must not depend on font files (tests, headless benchmarks).
class ApproximateTextMetrics final : public TextMetrics {
public:
    FontLineMetrics Line(const FontSpec& font) override;
    // Half the size per glyph (0.55 bold), a third for a space; code points from U+1F000 count as
    // emoji, as wide as a line is high.
    GlyphMetrics Glyph(const FontSpec& font, char32_t codepoint) override;
};

}  // namespace engine
