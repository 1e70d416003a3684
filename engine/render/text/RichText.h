#pragma once
// Rich-text markup of labels, parsed into styled spans. Tags:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=NAME> ... </color>   (the value may be quoted)
//   <b> ... </b>
//   <size=N> (pixels of the label's units) <size=N%> (of the label's size) ... </size>
//   <sprite index=N> or <sprite=N>: icon N of the label's sprite list, drawn at line height
// Tags nest, and each kind closes its own latest opening, whatever else opened in between. A tag
// left open runs to the end of the text. Anything else between < and > (an unknown tag, a bad
// value, a closing tag with nothing open, a sprite index outside the list) stays in the text as
// it was typed, and so does a < without its >. Each of those is noted in `problems`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextSize {
    enum class Unit { Base, Pixels, Percent };
    Unit unit = Unit::Base;
    float value = 0;

    float Resolve(float baseSize) const;
    constexpr bool operator==(const TextSize&) const = default;
};

struct RichTextSpan {
    std::u32string text;         // empty for a sprite
    std::optional<Color> color;  // none: the label's colour
    bool bold = false;
    TextSize size;
    int spriteIndex = -1;  // >= 0: this span is that icon
    bool IsSprite() const { return spriteIndex >= 0; }
};

struct RichText {
    std::vector<RichTextSpan> spans;
    std::vector<std::string> problems;
};

struct RichTextOptions {
    bool tags = true;     // off: every character is literal
    int spriteCount = 0;  // icons the label has
};

RichText ParseRichText(std::string_view text, const RichTextOptions& options = {});

// "#RRGGBB", "#RRGGBBAA" or a name (case-insensitive): black, white, red, green, blue, yellow,
// orange, purple, cyan, magenta, grey/gray, brown, pink, lightblue.
std::optional<Color> ParseTextColor(std::string_view value);

}  // namespace engine
