/*
 * Derives metrics from the pixel size alone, without opening a font: at size 20 a line has an
 * ascent of 18, a descent of 5 and a skip of 23.
 */
#include "engine/render/text/TextMetrics.h"

namespace engine {

FontLineMetrics ApproximateTextMetrics::Line(const FontSpec& font) {
    const float size = static_cast<float>(font.size);
    return {size * 0.9f, size * 0.25f, size * 1.15f};
}

GlyphMetrics ApproximateTextMetrics::Glyph(const FontSpec& font, char32_t codepoint) {
    const float size = static_cast<float>(font.size);
    if (codepoint >= 0x1F000) return {size * 1.15f, true};
    if (codepoint == U' ') return {size / 3, false};
    return {size * (font.bold ? 0.55f : 0.5f), false};
}

}  // namespace engine
