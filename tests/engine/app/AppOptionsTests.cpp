/*
 * Feeds command lines to the option parser and checks both outcomes of the variant it returns: the
 * parsed options, or an error whose message names what was wrong. Most tests pair a table of
 * accepted values with a table of refused ones, so the two together pin the limits of an option.
 * Scene texts also go through BuildSceneIndex, which has to agree with the parser on what counts
 * as an index.
 */
#include "engine/app/AppOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
namespace {

// Puts a program name in front, since argv[0] is not an option; without it the first real argument
// would take that place.
std::variant<AppOptions, AppOptions::Error> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "brisolo");
    return AppOptions::Parse(static_cast<int>(arguments.size()), arguments.data());
}

TEST(AppOptionsTest, TheWindowTakesAWidthAndAHeight) {
    const auto plain = Parse({});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(plain));
    EXPECT_EQ(std::get<AppOptions>(plain).window, (WindowSize{1280, 720}));

    // The last entry sits on both limits, 200 and 16384; the next test refuses 199 and 16385, so
    // the range includes its ends.
    const struct {
        const char* value;
        WindowSize size;
    } good[] = {{"1024x768", {1024, 768}},
                {"2400x1080", {2400, 1080}},
                {"1080x1920", {1080, 1920}},
                {"200x16384", {200, 16384}}};
    for (const auto& c : good) {
        const auto parsed = Parse({"--window", c.value});
        ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << c.value;
        EXPECT_EQ(std::get<AppOptions>(parsed).window, c.size) << c.value;
    }
}

TEST(AppOptionsTest, ABadWindowSizeIsAUsageError) {
    // Each value breaks the form or the range: a missing half, a capital X, a third number, a
    // sign, a space, a side out of range, or digits too many for an int.
    for (const char* value : {"1024", "1024x", "x768", "1024X768", "1024x768x2", "-1024x768", "+1024x768",
                              "1024 x768", "199x768", "1024x16385", "99999999999x768", "axb", ""}) {
        const auto parsed = Parse({"--window", value});
        ASSERT_TRUE(std::holds_alternative<AppOptions::Error>(parsed)) << value;
        EXPECT_NE(std::get<AppOptions::Error>(parsed).message.find("--window"), std::string::npos) << value;
    }
    EXPECT_TRUE(std::holds_alternative<AppOptions::Error>(Parse({"--window"})));
}

TEST(AppOptionsTest, ASceneIsANameOrAWholeBuildIndexAfterTheHash) {
    const struct {
        const char* scene;
        std::optional<int> index;  // null: taken as a name
    } cases[] = {
        {"gallery", std::nullopt}, {"scenes/gallery", std::nullopt}, {"#0", 0}, {"#3", 3}, {"#12", 12}};
    for (const auto& c : cases) {
        const auto parsed = Parse({"--scene", c.scene});
        ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << c.scene;
        EXPECT_EQ(std::get<AppOptions>(parsed).scene, c.scene);
        EXPECT_EQ(BuildSceneIndex(c.scene), c.index) << c.scene;
    }
}

TEST(AppOptionsTest, AHashWithoutAWholeBuildIndexIsAUsageError) {
    // The last text is a whole number but does not fit a 32-bit int, so it has to be refused
    // rather than wrapped.
    for (const std::string scene : {"#", "#x", "#3x", "#-1", "#+2", "# 3", "#3.0", "#99999999999"}) {
        const auto parsed = Parse({"--scene", scene.c_str()});
        ASSERT_TRUE(std::holds_alternative<AppOptions::Error>(parsed)) << scene;
        EXPECT_NE(std::get<AppOptions::Error>(parsed).message.find(scene), std::string::npos) << scene;
        // A plain name gives nullopt too, so this answer alone cannot tell a bad index from a
        // name; the parser's error does that.
        EXPECT_EQ(BuildSceneIndex(scene), std::nullopt) << scene;
    }
}

TEST(AppOptionsTest, TheClockGoesAheadOnlyHeadlessAndByWholeSeconds) {
    const auto ahead = Parse({"--headless", "--clock-ahead", "86400"});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(ahead));
    EXPECT_EQ(std::get<AppOptions>(ahead).clockAhead, 86400u);
    // Without the option the value is absent, which differs from an explicit 0.
    EXPECT_EQ(std::get<AppOptions>(Parse({"--headless"})).clockAhead, std::nullopt);

    // 4000000000 seconds is about 127 years. It would still fit an unsigned 32-bit number, so the
    // refusal has to come from a limit and not from overflow.
    const std::vector<std::vector<const char*>> refused = {
        {"--clock-ahead", "60"},                        // a window keeps the real clock
        {"--headless", "--clock-ahead", "-5"},          // never back in time
        {"--headless", "--clock-ahead", "1.5"},         // whole seconds
        {"--headless", "--clock-ahead", "4000000000"},  // past a century
        {"--headless", "--clock-ahead"}};
    for (const auto& arguments : refused) {
        const auto parsed = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<AppOptions::Error>(parsed)) << arguments.back();
        EXPECT_NE(std::get<AppOptions::Error>(parsed).message.find("--clock-ahead"), std::string::npos)
            << arguments.back();
    }
}

}  // namespace
}  // namespace engine
