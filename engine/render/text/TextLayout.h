#pragma once
// Places rich text: glyphs and inline icons on lines, word-wrapped to a width, aligned in a box,
// optionally at the largest size that fits. Pure layout over TextMetrics: no drawing, no SDL.
// Coordinates are pixels from the box's top-left, y down.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextMetrics.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextVerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };

struct TextLayoutSettings {
    int family = 0;
    float size = 36;   // the base size that <size=N%> is relative to
    Color color;       // where no <color> tag says otherwise
    float width = 0;   // of the box; 0: unbounded (no wrap, lines align on the widest)
    float height = 0;  // of the box; 0: the text's own height
    bool wrap = true;
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    float lineSpacing = 1;
    std::vector<float> spriteAspects;  // width / height of each icon of the label
};

struct LaidOutGlyph {
    char32_t codepoint = 0;
    FontSpec font;
    bool emoji = false;
    Color color;
    float x = 0;  // pen position
    float baseline = 0;
    float advance = 0;
    float ascent = 0;
    float descent = 0;
    Rect Cell() const { return {x, baseline - ascent, advance, ascent + descent}; }
};

struct LaidOutSprite {
    int index = 0;
    Rect rect;
};

struct LaidOutLine {
    float top = 0;
    float height = 0;
    float baseline = 0;
    float width = 0;      // without trailing spaces
    std::u32string text;  // what it shows (icons as U+FFFC), for callers that measure or test
};

class TextLayout {
public:
    static TextLayout Build(const RichText& text, const TextLayoutSettings& settings, TextMetrics& metrics);
    // The largest whole size from minSize to maxSize at which the text fits the box (within its
    // height, and its width when it cannot wrap) without breaking a word; minSize when none does.
    static float FitSize(const RichText& text, TextLayoutSettings settings, TextMetrics& metrics,
                         float minSize, float maxSize);

    const std::vector<LaidOutGlyph>& Glyphs() const { return glyphs_; }
    const std::vector<LaidOutSprite>& Sprites() const { return sprites_; }
    const std::vector<LaidOutLine>& Lines() const { return lines_; }
    // The text's own extent: widest line by total height.
    Vec2 ContentSize() const { return contentSize_; }
    // Everything drawn, aligned in the box (may reach outside it); empty when nothing is drawn.
    Rect Bounds() const { return bounds_; }
    // A word wider than the line had to be broken inside.
    bool BreaksAWord() const { return breaksAWord_; }

private:
    std::vector<LaidOutGlyph> glyphs_;
    std::vector<LaidOutSprite> sprites_;
    std::vector<LaidOutLine> lines_;
    Vec2 contentSize_;
    Rect bounds_;
    bool breaksAWord_ = false;
};

}  // namespace engine
