/*
 * Checks how marked-up text is split into styled spans, how a size resolves against a base size,
 * and which colour strings are accepted. The parser's tests mostly go through Describe, which
 * flattens the spans into one string and uses Hex for their colours, so a table row holds its
 * whole expected result as a literal. The table compares only the number of problems; a separate
 * test looks at their wording.
 */
#include "engine/render/text/RichText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace engine {
namespace {

// Channels are scaled to 255 and rounded, not cut: 0.5 gives 127.5, then 128, printed as 80.
// Nothing is clamped, so a channel above 1 can print three digits and shift the rest.
std::string Hex(const Color& c) {
    char buffer[16];
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}

// Spans as "{flags}text" joined by '/': b bold, c=RRGGBBAA, s=N or s=N% and sprite=N.
std::string Describe(const RichText& text) {
    std::string out;
    for (const RichTextSpan& span : text.spans) {
        // The separator depends on the output so far, so a leading span with neither text nor
        // style would leave no trace in the result.
        if (!out.empty()) out += "/";
        // Expected strings must list flags in the order they are pushed here: bold, colour, size,
        // sprite.
        std::vector<std::string> flags;
        if (span.bold) flags.push_back("b");
        if (span.color) flags.push_back("c=" + Hex(*span.color));
        // Rounding goes half away from zero, so 12.5 prints as s=13. A span whose size has neither
        // unit prints no size.
        if (span.size.unit == TextSize::Unit::Pixels)
            flags.push_back("s=" + std::to_string(std::lround(span.size.value)));
        if (span.size.unit == TextSize::Unit::Percent)
            flags.push_back("s=" + std::to_string(std::lround(span.size.value)) + "%");
        if (span.IsSprite()) flags.push_back("sprite=" + std::to_string(span.spriteIndex));
        if (!flags.empty()) {
            out += "{";
            for (std::size_t i = 0; i < flags.size(); ++i) out += (i ? " " : "") + flags[i];
            out += "}";
        }
        // Code points beyond ASCII all print as '?', so text that contains them has to be compared
        // on the span itself.
        for (char32_t c : span.text) out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return out;
}

TEST(RichTextTest, ParsesTagsAndKeepsWhatIsNotATagAsText) {
    struct Case {
        const char* input;
        // Sprites the label offers, counted from index 0: with 2, index 1 parses and index 2 stays
        // literal.
        int sprites;
        const char* spans;
        std::size_t problems;
    };
    const std::vector<Case> cases = {
        {"plain", 0, "plain", 0},
        {"", 0, "", 0},
        {"a<b>b</b>c", 0, "a/{b}b/c", 0},
        // Nesting: each tag adds to the style in force.
        {"<color=red>r<b>rb<size=50%>small</size></b>r</color>", 0,
         "{c=FF0000FF}r/{b c=FF0000FF}rb/{b c=FF0000FF s=50%}small/{c=FF0000FF}r", 0},
        {"<color=#112233>x<color=#11223344>y</color>z", 0, "{c=112233FF}x/{c=11223344}y/{c=112233FF}z", 0},
        {"<color=\"Orange\">o</color>", 0, "{c=FF8000FF}o", 0},
        // Each kind closes its own latest opening.
        {"<b><color=red>x</b>y</color>z", 0, "{b c=FF0000FF}x/{c=FF0000FF}y/z", 0},
        // Unclosed tags run to the end.
        {"<b>bold <size=20>to the end", 0, "{b}bold /{b s=20}to the end", 0},
        {"<size=150%>big</size><size=12.5>px", 0, "{s=150%}big/{s=13}px", 0},
        // Unknown tags, bad values and closings with nothing open stay literal.
        {"a<i>b</i>", 0, "a<i>b</i>", 2},
        {"a</b>c</color>", 0, "a</b>c</color>", 2},
        {"<color=#12345>x", 0, "<color=#12345>x", 1},
        {"<color=chartreuse>x", 0, "<color=chartreuse>x", 1},
        {"<size=-3>x<size=abc>y<size=>z", 0, "<size=-3>x<size=abc>y<size=>z", 3},
        // A '<' with no '>' before the next '<' or the end.
        {"x<size=20 y", 0, "x<size=20 y", 1},
        {"a < b <b>c", 0, "a < b /{b}c", 1},
        // Icons by index; outside the label's list the tag stays literal.
        {"<sprite index=1> coins", 2, "{sprite=1}/ coins", 0},
        {"<b><sprite=0></b>", 1, "{b sprite=0}", 0},
        {"<sprite index=2>", 2, "<sprite index=2>", 1},
        {"<sprite index=-1><sprite index=x><sprite>", 3, "<sprite index=-1><sprite index=x><sprite>", 3},
        {"<sprite index=0>", 0, "<sprite index=0>", 1},
    };
    for (const Case& c : cases) {
        const RichText parsed = ParseRichText(c.input, {true, c.sprites});
        EXPECT_EQ(Describe(parsed), c.spans) << c.input;
        EXPECT_EQ(parsed.problems.size(), c.problems) << c.input;
    }
}

TEST(RichTextTest, WithTagsOffEverythingIsLiteral) {
    // One sprite is offered, so index 0 would be valid; only the first option keeps the tags
    // literal.
    const RichText parsed = ParseRichText("<b>x</b><sprite=0>", {false, 1});
    EXPECT_EQ(Describe(parsed), "<b>x</b><sprite=0>");
    EXPECT_TRUE(parsed.problems.empty());
}

TEST(RichTextTest, ProblemsNameTheTag) {
    const RichText parsed = ParseRichText("x<sprite index=5>", {true, 2});
    ASSERT_EQ(parsed.problems.size(), 1u);
    EXPECT_NE(parsed.problems[0].find("<sprite index=5>"), std::string::npos) << parsed.problems[0];
    EXPECT_NE(parsed.problems[0].find("2 sprite"), std::string::npos) << parsed.problems[0];
}

TEST(RichTextTest, NonAsciiTextPassesThroughAndInvalidBytesBecomeReplacements) {
    // The four bytes inside the bold tag decode to a single code point, while FF can't occur in
    // UTF-8 and becomes one U+FFFD.
    const RichText parsed = ParseRichText("caf\xC3\xA9 <b>\xF0\x9F\x8D\x94</b>\xFF");
    ASSERT_EQ(parsed.spans.size(), 3u);
    EXPECT_EQ(parsed.spans[0].text, U"caf\u00E9 ");
    EXPECT_EQ(parsed.spans[1].text, U"\U0001F354");
    EXPECT_EQ(parsed.spans[2].text, U"\uFFFD");
}

TEST(RichTextTest, SizesResolveAgainstTheBaseSize) {
    EXPECT_FLOAT_EQ((TextSize{}).Resolve(40), 40);
    EXPECT_FLOAT_EQ((TextSize{TextSize::Unit::Pixels, 12}).Resolve(40), 12);
    // 150 percent of the base 40 is 60; the pixel size above ignores the base, and a default size
    // returns it unchanged.
    EXPECT_FLOAT_EQ((TextSize{TextSize::Unit::Percent, 150}).Resolve(40), 60);
}

TEST(RichTextTest, ColourValues) {
    struct Case {
        const char* text;
        const char* hex;  // nullptr: not a colour
    };
    // Names match in any case, as RED shows. "#+FFFFF" has the length of a valid colour, but a
    // sign is not a hex digit.
    const std::vector<Case> cases = {
        {"#3B2A20", "3B2A20FF"}, {"#ffffff80", "FFFFFF80"}, {"RED", "FF0000FF"},    {"green", "00FF00FF"},
        {"blue", "0000FFFF"},    {"yellow", "FFFF00FF"},    {"purple", "A020F0FF"}, {"grey", "808080FF"},
        {"#FFF", nullptr},       {"#GG0000", nullptr},      {"", nullptr},          {"#+FFFFF", nullptr},
    };
    for (const Case& c : cases) {
        const auto colour = ParseTextColor(c.text);
        EXPECT_EQ(colour ? Hex(*colour) : "none", c.hex ? c.hex : "none") << c.text;
    }
}

}  // namespace
}  // namespace engine
