/*
 * Checks the conversion between dates and the small JSON text that saves use for them. Writing
 * turns a date into a UTC count, reading turns the count back into local time, and both take the
 * zone from the engine's clock. The fixture therefore registers a fake clock whose offset the
 * tests can change.
 */
#include "game/frame/save/JsonDateTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace Brisolo::Managers {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class JsonDateTimeTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the engine and the clock both exist here.
    JsonDateTimeTest() { engine.SetService<engine::Clock>(fakeClock); }

    engine::Engine engine;
    // Starts two hours ahead of UTC, so local 02:00 is midnight UTC in the first test.
    std::shared_ptr<engine::FakeClock> fakeClock =
        std::make_shared<engine::FakeClock>(DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan(2, 0, 0));
    engine::FakeClock& clock = *fakeClock;
};

TEST_F(JsonDateTimeTest, StoresTheUtcInstantAsAFileTimeCount) {
    // 2024-01-01 00:00 UTC is 133485408000000000 intervals of 100 ns after 1601-01-01.
    const char* expected = R"({"value":133485408000000000})";
    EXPECT_EQ(JsonDateTime::ToText(DateTime(2024, 1, 1, 2, 0, 0, DateTimeKind::Local)), expected);
    EXPECT_EQ(JsonDateTime::ToText(DateTime(2024, 1, 1, 2, 0, 0)), expected);  // unspecified reads as local
    EXPECT_EQ(JsonDateTime::ToText(DateTime(2024, 1, 1, DateTimeKind::Utc)), expected);
    EXPECT_EQ(JsonDateTime(DateTime(1601, 1, 1, DateTimeKind::Utc)).value, 0);
}

// 23:05:30 at +2 is 21:05:30 UTC. Read at -3 that is 18:05:30, and at +5:45 it is 02:50:30 on the
// next day.
TEST_F(JsonDateTimeTest, ADateComesBackAsTheSameInstantInTheCurrentZone) {
    const DateTime saved(2024, 7, 14, 23, 5, 30, DateTimeKind::Local);
    const std::string text = JsonDateTime::ToText(saved);
    const struct {
        TimeSpan offset;
        DateTime expected;
    } zones[] = {
        {TimeSpan(2, 0, 0), saved},
        {-TimeSpan(3, 0, 0), DateTime(2024, 7, 14, 18, 5, 30)},
        {TimeSpan(5, 45, 0), DateTime(2024, 7, 15, 2, 50, 30)},
    };
    for (const auto& zone : zones) {
        clock.SetUtcOffset(zone.offset);
        const std::optional<DateTime> loaded = JsonDateTime::FromText(text);
        ASSERT_TRUE(loaded) << zone.offset.TotalHours();
        EXPECT_EQ(*loaded, zone.expected) << zone.offset.TotalHours();
        // The expected dates in two of the zones carry no kind, yet compare equal, so the kind
        // needs its own check.
        EXPECT_EQ(loaded->Kind(), DateTimeKind::Local);
    }
}

TEST_F(JsonDateTimeTest, TextsThatHoldNoDateReadAsNone) {
    // Only a whole JSON object with an integer value is a date. A bare number, a fraction, a
    // quoted number, text after the object and an array around it all give none instead of
    // throwing.
    for (const std::optional<std::string>& text :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("12"),
          std::optional<std::string>("{\"value\":1.5}"), std::optional<std::string>("{\"value\":\"1\"}"),
          std::optional<std::string>("{\"value\":1} x"), std::optional<std::string>("[{\"value\":1}]")})
        EXPECT_FALSE(JsonDateTime::FromText(text)) << text.value_or("(absent)");
}

}  // namespace
}  // namespace Brisolo::Managers
