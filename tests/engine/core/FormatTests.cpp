/*
 * Pins the text produced by FormatNumber for single values and by Format for strings with numbered
 * items. The number tests feed tables of value, format and expected text through ExpectAll, while
 * the composite tests call Format directly. Malformed input is checked through WarningCapture,
 * which listens to the log during a case.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct NumberCase {
    FormatArg value;
    std::string_view format;
    std::string_view expected;
};

void ExpectAll(const std::vector<NumberCase>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << "format " << c.format;
}

TEST(FormatNumberTest, GroupedWholeNumbers) {
    // Halves round away from zero: 1234.5 gives 1,235, -1234.5 gives -1,235 and 2.25 gives 2.3. A
    // value that rounds to zero loses its sign, as -0.4 does. The 64-bit extremes must keep all
    // their digits, which a detour through double would lose.
    ExpectAll({
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {-1234567, "N0", "-1,234,567"},
        {1234.5, "N0", "1,235"},
        {1234.5f, "N0", "1,235"},
        {-1234.5, "N0", "-1,235"},
        {-0.4, "N0", "0"},
        {999.5, "N0", "1,000"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {std::numeric_limits<std::uint64_t>::max(), "N0", "18,446,744,073,709,551,615"},
        {1234.5, "N2", "1,234.50"},
        {1, "N", "1.00"},
        {2.25, "F1", "2.3"},
        {-2.25, "f1", "-2.3"},
        {1234567, "F0", "1234567"},
    });
}

TEST(FormatNumberTest, CustomPatterns) {
    // 1.005 is stored as a double slightly below that value, yet 1.01 is expected, so rounding has
    // to follow the decimal digits and not the exact binary value. A # place drops a trailing zero
    // where a 0 place keeps it: 1 becomes "1" with 0.## and "1.00" with 0.00. Digits also flow
    // around literals, so 1234 becomes 12:34.
    ExpectAll({
        {1.0, "0.##", "1"},
        {1.5, "0.##", "1.5"},
        {1.005, "0.##", "1.01"},
        {2.499, "0.##", "2.5"},
        {0.004, "0.##", "0"},
        {-0.004, "0.##", "0"},
        {-1.5, "0.##", "-1.5"},
        {12.3456f, "0.##", "12.35"},
        {7, "0.##", "7"},
        {0.5, "#.##", ".5"},
        {1, "0.00", "1.00"},
        {7, "00", "07"},
        {123, "00", "123"},
        {-5, "00", "-05"},
        {4.6, "00", "05"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {999.999, "#,##0.00", "1,000.00"},
        {1234, "00\\:00", "12:34"},
        {5, "0' pts'", "5 pts"},
    });
}

TEST(FormatNumberTest, PaddedIntegers) {
    ExpectAll({
        {3, "D2", "03"},
        {12, "D2", "12"},
        {-3, "D2", "-03"},
        {123, "D2", "123"},
        {42, "D5", "00042"},
        {0, "D", "0"},
    });
}

TEST(FormatNumberTest, DefaultText) {
    // Doubles show up to 15 significant digits, which turns 0.1 + 0.2 into 0.3. The exponent form
    // begins at 1E+15 for a double but already at 1E+07 for a float, and at 1E-05 for small
    // values. Booleans, text and non-finite numbers ignore a numeric format.
    ExpectAll({
        {0.1f, "", "0.1"},
        {0.1, "", "0.1"},
        {0.1 + 0.2, "", "0.3"},
        {-2.5, "", "-2.5"},
        {123456789012345.0, "", "123456789012345"},
        {1e15, "", "1E+15"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {1234567.0f, "", "1234567"},
        {1e7f, "", "1E+07"},
        {-0.0, "", "0"},
        {std::nan(""), "N0", "NaN"},
        {-std::numeric_limits<double>::infinity(), "", "-Infinity"},
        {true, "", "True"},
        {false, "N0", "False"},
        {"text", "N0", "text"},
    });
}

// Collects the warnings written while it lives.
class WarningCapture {
public:
    WarningCapture() {
        // The listener captures this, so the object must stay at its address and the destructor
        // must remove the listener before lines_ is gone.
        id_ = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) lines_.emplace_back(line);
        });
    }
    ~WarningCapture() { Log::RemoveListener(id_); }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    std::uint64_t id_ = 0;
    std::vector<std::string> lines_;
};

TEST(FormatTest, CompositeItems) {
    EXPECT_EQ(Format("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format("{1} before {0}", "b", std::string("a")), "a before b");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 1, 2, 34), "01:02:34");
    EXPECT_EQ(Format("<color=yellow>{0:N0}</color>", 25000), "<color=yellow>25,000</color>");
    // Doubled braces stand for one literal brace, so the outer pairs of {{{0}}} wrap the item's 5
    // in braces.
    EXPECT_EQ(Format("{{{0}}} and }}{{", 5), "{5} and }{");
    // The last item is one character stored in two bytes. Width 3 gives it two spaces, so padding
    // counts characters, not bytes; a negative width pads on the right.
    EXPECT_EQ(Format("[{0,5}|{0,-5}|{1,3}]", 42, "\xC3\xA9"), "[   42|42   |  \xC3\xA9]");
    EXPECT_EQ(Format("{0:0.##} MB", 12.3456), "12.35 MB");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, MalformedTextIsCopiedAndWarnedOncePerText) {
    struct Case {
        std::string format;
        std::string expected;
    };
    // A fresh suffix per run keeps the once-per-text rule from hiding the warning on --gtest_repeat.
    static int run = 0;
    const std::string tag = " #" + std::to_string(run++);
    // Broken items come back unchanged, but {0:D2} is well formed and merely unsuited to 1.5, so
    // the value appears in its default text, still with a warning.
    const std::vector<Case> cases = {
        {"{0", "{0"},       {"{2} left", "{2} left"}, {"a}b", "a}b"},       {"{x}", "{x}"},
        {"{0:N0", "{0:N0"}, {"{0,abc}", "{0,abc}"},   {"{0{1}}", "{0{1}}"}, {"{0:D2}", "1.5"},
    };
    for (const auto& c : cases) {
        WarningCapture warnings;
        const std::string format = c.format + tag;
        EXPECT_EQ(Format(format, 1.5, 2), c.expected + tag) << c.format;
        // The same text is formatted a second time so that the single captured warning proves the
        // once-per-text rule.
        EXPECT_EQ(Format(format, 1.5, 2), c.expected + tag) << c.format;
        ASSERT_EQ(warnings.Lines().size(), 1u) << c.format;
        EXPECT_NE(warnings.Lines()[0].find(format), std::string::npos);
    }
}

}  // namespace
}  // namespace engine
