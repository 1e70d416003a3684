/*
 * Turns label markup into spans of one style each, and reads colours and sizes. The parser walks
 * the decoded text once, gathering characters into a current run and trying each '<' as a tag. An
 * accepted tag ends the run before the style changes or an icon is added. A refused one leaves a
 * note in the problems, and its characters then go into the run as plain text.
 */
#include "engine/render/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/render/text/Utf8.h"

namespace engine {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Names have to be in lower case here, because ParseTextColor lowers the value before comparing.
constexpr std::array<NamedColor, 15> kNamedColors{{
    {"black", 0x000000},
    {"white", 0xFFFFFF},
    {"red", 0xFF0000},
    {"green", 0x00FF00},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"orange", 0xFF8000},
    {"purple", 0xA020F0},
    {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"brown", 0xA52A2A},
    {"pink", 0xFFC0CB},
    {"lightblue", 0xADD8E6},
}};

// Changes only the letters A to Z, whatever the locale; other bytes pass through untouched.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return out;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// The quotes must match, and the length check keeps a single quote character from counting as both
// ends.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

Color FromRgb(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The number has to take up the whole text, so "12px" is refused. from_chars also reads "inf" and
// "nan", which the last check turns away.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Good for one Run, which moves the result out. The style in force is the top of each stack and
// the bold count, and `current_` carries that style while it gathers text.
class Parser {
public:
    explicit Parser(const RichTextOptions& options) : options_(options) {}

    RichText Run(std::string_view utf8) {
        const std::u32string text = DecodeUtf8(utf8);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (options_.tags && text[i] == U'<') {
                const std::size_t close = FindClose(text, i);
                if (close == std::u32string::npos) {
                    out_.problems.push_back("a '<' has no closing '>'");
                } else if (ApplyTag(text.substr(i + 1, close - i - 1))) {
                    // The loop's own step then moves past the '>'.
                    i = close;
                    continue;
                }
            }
            // For a refused tag only the '<' is added here; the following characters are read
            // again as ordinary text.
            current_.text.push_back(text[i]);
        }
        Flush();
        return std::move(out_);
    }

private:
    // The '>' that ends a tag opened at `open`, or npos when another '<' or the end comes first.
    static std::size_t FindClose(const std::u32string& text, std::size_t open) {
        for (std::size_t j = open + 1; j < text.size(); ++j) {
            if (text[j] == U'>') return j;
            // Stopping here lets a later tag work: in "1 < 2 <b>x</b>" the first '<' stays literal
            // and <b> still opens.
            if (text[j] == U'<') break;
        }
        return std::u32string::npos;
    }

    bool ApplyTag(const std::u32string& body) {
        std::string tag;
        for (char32_t c : body) {
            // Tags are plain ASCII, so anything else is refused before the cast to char could cut
            // it short.
            if (c > 0x7E || c < 0x20) return Reject(body, "unknown tag");
            tag.push_back(static_cast<char>(c));
        }
        const std::string lower = Lower(Trim(tag));
        // Bold has no value to remember, so a count is enough: after two <b> it takes two </b> to
        // end it.
        if (lower == "b") return Open([this] { ++bold_; });
        if (lower == "/b")
            return bold_ > 0 ? Open([this] { --bold_; }) : Reject(body, "closing tag with nothing open");
        if (lower == "/color") return Close(colors_, body);
        if (lower == "/size") return Close(sizes_, body);
        if (lower.starts_with("color=")) {
            // The value is cut from `tag`, which is not trimmed, so leading blanks can shift it;
            // hence the search for '=' instead of a fixed offset.
            const auto color = ParseTextColor(Unquote(Trim(std::string_view(tag).substr(tag.find('=') + 1))));
            if (!color) return Reject(body, "bad colour");
            return Open([&] { colors_.push_back(*color); });
        }
        if (lower.starts_with("size=")) {
            const auto size = ParseSize(Trim(std::string_view(lower).substr(5)));
            if (!size) return Reject(body, "bad size");
            return Open([&] { sizes_.push_back(*size); });
        }
        // Whatever follows the six letters decides in ApplySprite, so "sprites" gets that far and
        // is refused there.
        if (lower.starts_with("sprite")) return ApplySprite(body, std::string_view(lower).substr(6));
        return Reject(body, "unknown tag");
    }

    bool ApplySprite(const std::u32string& body, std::string_view rest) {
        std::string_view value;
        if (rest.starts_with("=")) {
            value = rest.substr(1);
        } else if (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
            // For "sprite index=3" the rest is trimmed to "index=3", and the six characters before
            // the number are dropped.
            rest = Trim(rest);
            if (!rest.starts_with("index=")) return Reject(body, "unknown tag");
            value = rest.substr(6);
        } else {
            return Reject(body, "unknown tag");
        }
        const auto index = ParseIndex(Unquote(Trim(value)));
        if (!index) return Reject(body, "bad sprite index");
        // With no icons in the label every index is refused, and the tag shows as typed.
        if (*index < 0 || *index >= options_.spriteCount) {
            return Reject(body, "sprite index out of range (the label has " +
                                    std::to_string(options_.spriteCount) + " sprite(s))");
        }
        // The text before the icon has to go out first to keep the order. The icon takes the style
        // in force, and the tag changes none of it.
        Flush();
        RichTextSpan sprite = Styled();
        sprite.spriteIndex = *index;
        out_.spans.push_back(std::move(sprite));
        return true;
    }

    static std::optional<TextSize> ParseSize(std::string_view value) {
        // "150%" becomes 150 in percent and "24" becomes 24 pixels; zero and negative sizes are
        // refused.
        const bool percent = value.ends_with("%");
        if (percent) value.remove_suffix(1);
        const auto number = ParseNumber(value);
        if (!number || *number <= 0) return std::nullopt;
        return TextSize{percent ? TextSize::Unit::Percent : TextSize::Unit::Pixels, *number};
    }

    template <class F>
    bool Open(F&& change) {
        // The order matters: the gathered text is filed under the old style, then the style
        // changes, and the new run has to be styled again because Flush gave it the old one.
        Flush();
        change();
        current_ = Styled();
        return true;
    }

    template <class T>
    bool Close(std::vector<T>& stack, const std::u32string& body) {
        // Each kind has its own stack, so a closing tag never ends another kind; popping an empty
        // one would be undefined.
        if (stack.empty()) return Reject(body, "closing tag with nothing open");
        return Open([&stack] { stack.pop_back(); });
    }

    bool Reject(const std::u32string& body, const std::string& why) {
        std::string tag = "<";
        // Rebuilds the tag from the code points as typed, before any trimming or lowering.
        for (char32_t c : body) AppendUtf8(tag, c);
        out_.problems.push_back(why + ": " + tag + ">");
        return false;
    }

    RichTextSpan Styled() const {
        RichTextSpan span;
        if (!colors_.empty()) span.color = colors_.back();
        span.bold = bold_ > 0;
        // Only the innermost size counts, so sizes do not multiply: 50% inside 50% is still half
        // of the label's size.
        if (!sizes_.empty()) span.size = sizes_.back();
        return span;
    }

    // Ends the current run of text; the next one takes the style in force now.
    void Flush() {
        // Empty runs are dropped, so "<b></b>" makes no span.
        if (!current_.text.empty()) out_.spans.push_back(std::move(current_));
        current_ = Styled();
    }

    // Held by reference, so the options have to outlive the parser.
    const RichTextOptions& options_;
    RichText out_;
    RichTextSpan current_;
    std::vector<Color> colors_;
    std::vector<TextSize> sizes_;
    int bold_ = 0;
};

}  // namespace

float TextSize::Resolve(float baseSize) const {
    switch (unit) {
        case Unit::Pixels:
            return value;
        case Unit::Percent:
            // A base size of 20 with a value of 150 gives 30.
            return baseSize * value / 100.0f;
        case Unit::Base:
            break;
    }
    return baseSize;
}

RichText ParseRichText(std::string_view text, const RichTextOptions& options) {
    return Parser(options).Run(text);
}

std::optional<Color> ParseTextColor(std::string_view value) {
    if (value.starts_with("#")) {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t number = 0;
        // The whole text must be hex digits; a sign or a "0x" makes the value fail.
        const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), number, 16);
        if (error != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
        if (hex.size() == 6) return FromRgb(number);
        // The alpha is the last byte: #FF000080 splits into the colour 0xFF0000 and the alpha 0x80
        // / 255, about 0.5.
        return FromRgb(number >> 8, static_cast<float>(number & 0xFF) / 255.0f);
    }
    const std::string name = Lower(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == name) return FromRgb(named.rgb);
    }
    return std::nullopt;
}

}  // namespace engine
