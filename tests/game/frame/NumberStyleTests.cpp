/*
 * Compares formatted numbers with the text expected in each language, using one table for integers
 * and one for fractions. The first test passes the language explicitly; the second relies on the
 * current language, which is tied to the running engine. The last one checks that the shipped
 * fonts have a glyph for the separator used in French numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/device/SystemLanguage.h"
#include "engine/render/text/FontCache.h"
#include "game/frame/NumberStyle.h"

namespace Brisolo {
namespace {

constexpr int kEnglish = static_cast<int>(engine::SystemLanguage::English);
constexpr int kPortuguese = static_cast<int>(engine::SystemLanguage::Portuguese);
constexpr int kSpanish = static_cast<int>(engine::SystemLanguage::Spanish);
constexpr int kFrench = static_cast<int>(engine::SystemLanguage::French);
constexpr int kGerman = static_cast<int>(engine::SystemLanguage::German);
// A space that is hard to tell from an ordinary one in source text, so the expected strings are
// built from this constant.
const std::string kThin = "\u202F";

// N0 groups by thousands in the language's own way, so -1234567 becomes "-1.234.567" in
// Portuguese. D6 pads to six digits and does not group, so 1234 becomes "001234".
TEST(NumberStyleTest, EachLanguageGroupsAndSeparatesDecimalsItsOwnWay) {
    const struct {
        int language;
        long long value;
        const char* format;
        std::string expected;
    } integers[] = {
        {kEnglish, 1850, "N0", "1,850"},
        {kPortuguese, 1850, "N0", "1.850"},
        {kSpanish, 1850, "N0", "1.850"},
        {kFrench, 1850, "N0", "1" + kThin + "850"},
        {kGerman, 1850, "N0", "1,850"},  // no table of its own: English's
        {kPortuguese, 999, "N0", "999"},
        {kPortuguese, -1234567, "N0", "-1.234.567"},
        {kFrench, 1234567, "N0", "1" + kThin + "234" + kThin + "567"},
        {kPortuguese, 1234, "D6", "001234"},
        {kPortuguese, 1234, "0,0", "1,234"},  // a custom format keeps what it says
    };
    for (const auto& c : integers) {
        EXPECT_EQ(NumberStyle::Format(c.value, c.format, c.language), c.expected)
            << c.language << " " << c.value << " " << c.format;
    }
    // N formats change both separators and pad the decimals: 1234.5 with N2 ends in ",50" in
    // French. F2 takes the language's decimal comma as well. The custom format keeps its point
    // even in Portuguese, and the quoted 'km.' is copied as text.
    const struct {
        int language;
        double value;
        const char* format;
        std::string expected;
    } decimals[] = {
        {kEnglish, 1234.5, "N1", "1,234.5"},
        {kPortuguese, 1234.5, "N1", "1.234,5"},
        {kFrench, 1234.5, "N2", "1" + kThin + "234,50"},
        {kSpanish, 0.25, "F2", "0,25"},
        {kPortuguese, 1.5, "0.0 'km.'", "1.5 km."},
    };
    for (const auto& c : decimals) {
        EXPECT_EQ(NumberStyle::Format(c.value, c.format, c.language), c.expected)
            << c.language << " " << c.value << " " << c.format;
    }
}

TEST(NumberStyleTest, TheCurrentLanguageIsEnglishUntilSetAndBelongsToItsEngine) {
    {
        engine::Engine first;
        EXPECT_EQ(NumberStyle::Language(), kEnglish);
        NumberStyle::SetLanguage(kPortuguese);
        EXPECT_EQ(NumberStyle::Format(1850, "N0"), "1.850");
    }
    // The first engine was destroyed with the block above, and the Portuguese setting went with
    // it.
    engine::Engine next;
    EXPECT_EQ(NumberStyle::Format(1850, "N0"), "1,850");
}

// French numbers group with a narrow no-break space: the text font must draw it.
TEST(NumberStyleTest, TheTextFontsHaveTheFrenchGroupSeparator) {
    engine::FontCache fonts(std::filesystem::path(BRISOLO_BUILT_ASSETS) / "fonts");
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        engine::FontCache::Face* face = fonts.Get(file, 24);
        // Must stop the test here, because the face is dereferenced on the next line.
        ASSERT_NE(face, nullptr) << file;
        EXPECT_TRUE(engine::FontCache::Provides(*face, U'\u202F')) << file;
    }
}

}  // namespace
}  // namespace Brisolo
