/*
 * Turns parsed rich text into glyphs and icons with positions in a box. Build flattens the spans
 * into one list of items, cuts it into index ranges, one per line, and then makes two passes: the
 * first measures and stacks the lines, the second shifts them by the alignment, which needs the
 * total size, and places the items. FitSize runs Build at trial sizes. Measurements come from the
 * caller's TextMetrics, and nothing is kept between calls.
 */
#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// The unit that line breaking and placement work on. It carries the line metrics of its own font,
// so that a line mixing sizes can take the largest.
struct Item {
    enum class Kind { Glyph, Space, Newline, Sprite };
    Kind kind = Kind::Glyph;
    char32_t codepoint = 0;
    FontSpec font;
    bool emoji = false;
    Color color;
    float advance = 0;
    FontLineMetrics line;
    int sprite = -1;
};

// A half-open range of item indices. The newline or space that ended the line lies outside it,
// before the next range.
struct LineRange {
    std::size_t begin = 0, end = 0;
    FontLineMetrics empty;  // the line's metrics when it holds nothing
};

// Joiners and variation selectors shape emoji sequences; without shaping they take no room.
bool IsInvisible(char32_t c) {
    return c == U'\r' || c == 0x200D || c == 0xFE0E || c == 0xFE0F;
}

std::vector<Item> MakeItems(const RichText& text, const TextLayoutSettings& settings, TextMetrics& metrics) {
    std::vector<Item> items;
    for (const RichTextSpan& span : text.spans) {
        const float size = span.size.Resolve(settings.size);
        const FontSpec font{settings.family, span.bold, std::max(1, static_cast<int>(std::lround(size)))};
        const FontLineMetrics line = metrics.Line(font);
        const Color color = span.color.value_or(settings.color);
        if (span.IsSprite()) {
            // A negative index turns into a huge unsigned one, so it fails the bounds check like
            // one past the end, and the icon is laid out square.
            const auto index = static_cast<std::size_t>(span.spriteIndex);
            const float aspect = index < settings.spriteAspects.size() ? settings.spriteAspects[index] : 1.0f;
            const float height = line.ascent + line.descent;
            items.push_back(
                {Item::Kind::Sprite, U'\uFFFC', font, false, color, height * aspect, line, span.spriteIndex});
            continue;
        }
        for (char32_t c : span.text) {
            if (IsInvisible(c)) continue;
            if (c == U'\n') {
                // The newline keeps its font's metrics, so that a blank line gets the height of
                // the font in force there.
                items.push_back({Item::Kind::Newline, c, font, false, color, 0, line});
            } else if (c == U' ' || c == U'\t') {
                items.push_back(
                    {Item::Kind::Space, U' ', font, false, color, metrics.Glyph(font, U' ').advance, line});
            } else {
                const GlyphMetrics glyph = metrics.Glyph(font, c);
                items.push_back({Item::Kind::Glyph, c, font, glyph.emoji, color, glyph.advance, line});
            }
        }
    }
    return items;
}

// Greedy word wrap: a line breaks at its last space before the word that overflows, or inside a
// word that is wider than the whole line. Spaces at a wrapped line's start are dropped.
std::vector<LineRange> BreakLines(const std::vector<Item>& items, float maxWidth, const FontLineMetrics& base,
                                  bool& brokeAWord) {
    std::vector<LineRange> ranges;
    std::size_t start = 0;
    float x = 0;
    std::size_t lastSpace = std::numeric_limits<std::size_t>::max();
    bool hasVisible = false;  // something other than spaces since `start`
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (item.kind == Item::Kind::Newline) {
            ranges.push_back({start, i, item.line});
            start = i + 1;
            x = 0;
            lastSpace = std::numeric_limits<std::size_t>::max();
            hasVisible = false;
            continue;
        }
        if (item.kind == Item::Kind::Space) {
            // A space before any visible item is no place to break, as that would leave a line of
            // nothing but spaces.
            if (hasVisible) lastSpace = i;
            x += item.advance;
            continue;
        }
        // Needing hasVisible lets a line's first visible item in however wide it is. With a limit
        // of 50 and advances of 10, "aaa bbb" overflows at the second b (50 + 10): the line ends
        // at index 3, the next starts at 4, and x restarts at 10 for the b already passed.
        if (hasVisible && x + item.advance > maxWidth) {
            const bool atSpace = lastSpace != std::numeric_limits<std::size_t>::max() && lastSpace >= start;
            if (!atSpace) brokeAWord = true;
            ranges.push_back({start, atSpace ? lastSpace : i, item.line});
            start = atSpace ? lastSpace + 1 : i;
            while (start < i && items[start].kind == Item::Kind::Space) ++start;
            x = 0;
            for (std::size_t k = start; k < i; ++k) x += items[k].advance;
            lastSpace = std::numeric_limits<std::size_t>::max();
        }
        hasVisible = true;
        x += item.advance;
    }
    // The last line has no newline to close it. This also gives empty text one line, measured with
    // the base font, and text ending in a newline an empty last line.
    ranges.push_back({start, items.size(), items.empty() ? base : items.back().line});
    return ranges;
}

float AlignmentFactor(TextAlignment alignment) {
    return alignment == TextAlignment::Center ? 0.5f : alignment == TextAlignment::Right ? 1.0f : 0.0f;
}

float AlignmentFactor(TextVerticalAlignment alignment) {
    return alignment == TextVerticalAlignment::Middle   ? 0.5f
           : alignment == TextVerticalAlignment::Bottom ? 1.0f
                                                        : 0.0f;
}

Rect Union(const Rect& a, const Rect& b, bool first) {
    if (first) return b;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TextLayout TextLayout::Build(const RichText& text, const TextLayoutSettings& settings, TextMetrics& metrics) {
    const FontSpec baseFont{settings.family, false,
                            std::max(1, static_cast<int>(std::lround(settings.size)))};
    const std::vector<Item> items = MakeItems(text, settings, metrics);
    const float maxWidth =
        settings.wrap && settings.width > 0 ? settings.width : std::numeric_limits<float>::infinity();
    TextLayout layout;
    const std::vector<LineRange> ranges =
        BreakLines(items, maxWidth, metrics.Line(baseFont), layout.breaksAWord_);

    std::vector<std::pair<std::size_t, std::size_t>> visible;  // item range drawn on each line
    float top = 0;
    for (const LineRange& range : ranges) {
        std::size_t end = range.end;
        while (end > range.begin && items[end - 1].kind == Item::Kind::Space) --end;
        LaidOutLine line;
        FontLineMetrics m{0, 0, 0};
        // Runs to range.end, past the trimmed spaces, so a line of spaces alone still has height
        // although its width is 0.
        for (std::size_t k = range.begin; k < range.end; ++k) {
            m.ascent = std::max(m.ascent, items[k].line.ascent);
            m.descent = std::max(m.descent, items[k].line.descent);
            m.lineSkip = std::max(m.lineSkip, items[k].line.lineSkip);
        }
        if (range.begin == range.end) m = range.empty;
        for (std::size_t k = range.begin; k < end; ++k) {
            line.width += items[k].advance;
            line.text.push_back(items[k].codepoint);
        }
        line.top = top;
        line.height = std::max(m.lineSkip, m.ascent + m.descent);
        line.baseline = top + m.ascent;
        top += line.height * settings.lineSpacing;
        layout.contentSize_.x = std::max(layout.contentSize_.x, line.width);
        layout.lines_.push_back(std::move(line));
        visible.emplace_back(range.begin, end);
    }
    layout.contentSize_.y =
        layout.lines_.empty() ? 0 : layout.lines_.back().top + layout.lines_.back().height;

    const float boxWidth = settings.width > 0 ? settings.width : layout.contentSize_.x;
    const float boxHeight = settings.height > 0 ? settings.height : layout.contentSize_.y;
    // Goes negative when the text is taller than the box: bottom-aligned text then sticks out at
    // the top, middle-aligned text at both ends.
    const float offsetY = (boxHeight - layout.contentSize_.y) * AlignmentFactor(settings.verticalAlignment);
    bool first = true;
    for (std::size_t l = 0; l < layout.lines_.size(); ++l) {
        LaidOutLine& line = layout.lines_[l];
        line.top += offsetY;
        line.baseline += offsetY;
        float x = (boxWidth - line.width) * AlignmentFactor(settings.alignment);
        for (std::size_t k = visible[l].first; k < visible[l].second; ++k) {
            const Item& item = items[k];
            if (item.kind == Item::Kind::Sprite) {
                const float height = item.line.ascent + item.line.descent;
                // The top works out at baseline minus ascent, so the icon covers the same height
                // as a glyph cell of its font.
                const Rect rect{x, line.baseline + item.line.descent - height, item.advance, height};
                layout.sprites_.push_back({item.sprite, rect});
                layout.bounds_ = Union(layout.bounds_, rect, first);
                first = false;
            } else if (item.kind == Item::Kind::Glyph) {
                LaidOutGlyph glyph{item.codepoint, item.font,    item.emoji,       item.color,       x,
                                   line.baseline,  item.advance, item.line.ascent, item.line.descent};
                layout.bounds_ = Union(layout.bounds_, glyph.Cell(), first);
                first = false;
                layout.glyphs_.push_back(glyph);
            }
            x += item.advance;
        }
    }
    return layout;
}

// Bisects over whole sizes, building the full layout at each trial. It relies on text that fits at
// one size also fitting at smaller ones. `settings` is a copy, so the trial sizes don't reach the
// caller.
float TextLayout::FitSize(const RichText& text, TextLayoutSettings settings, TextMetrics& metrics,
                          float minSize, float maxSize) {
    // Rounds inwards: 17.5 to 40.9 gives 18 to 40. A range such as 18.2 to 18.7 holds no whole
    // size and gives back minSize.
    int low = static_cast<int>(std::ceil(minSize)), high = static_cast<int>(std::floor(maxSize));
    if (low > high) return minSize;
    auto fits = [&](int size) {
        settings.size = static_cast<float>(size);
        const TextLayout layout = Build(text, settings, metrics);
        const Vec2 content = layout.ContentSize();
        constexpr float kSlack = 0.5f;  // sub-pixel rounding of the metrics
        const bool fitsHeight = settings.height <= 0 || content.y <= settings.height + kSlack;
        const bool fitsWidth = settings.width <= 0 || content.x <= settings.width + kSlack;
        return fitsHeight && fitsWidth && !layout.BreaksAWord();
    };
    if (fits(high)) return static_cast<float>(high);
    if (!fits(low)) return minSize;
    // fits(low) holds and fits(high) does not: find the last size that fits.
    while (high - low > 1) {
        // From 18 and 40, with 27 the last that fits, this tries 29, 23, 26, 27 and 28, and ends
        // with low at 27.
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return static_cast<float>(low);
}

}  // namespace engine
