/*
 * Tests the calendar arithmetic of DateTime and TimeSpan and the patterns that turn a date into
 * text and back. Both types count ticks of 100 ns, and the tests move between that count and the
 * calendar fields in both directions. Input outside the valid range is handled in three ways:
 * TryCreate and ParseExact return no value, the constructor clamps each field, and arithmetic
 * stops at the ends of the calendar. The kind is carried along but ignored by equality, so it has
 * its own checks.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(DateTimeTest, CalendarFieldsRoundTripEveryDayAcrossCenturies) {
    // 1600..2401 covers the 100- and 400-year leap rules on both sides of the present.
    const auto first = DateTime(1600, 1, 1).Ticks() / TimeSpan::TicksPerDay;
    const auto last = DateTime(2401, 12, 31).Ticks() / TimeSpan::TicksPerDay;
    int previousDay = 31;
    for (auto day = first; day <= last; ++day) {
        const DateTime date(day * TimeSpan::TicksPerDay);
        const auto rebuilt =
            DateTime::TryCreate(date.Year(), date.Month(), date.Day(), 0, 0, 0, 0, DateTimeKind::Unspecified);
        // ASSERT ends the test at the first bad day; with EXPECT a single error in the arithmetic
        // could be reported for about 293,000 days.
        ASSERT_TRUE(rebuilt.has_value()) << day;
        ASSERT_EQ(rebuilt->Ticks(), date.Ticks()) << date.Year() << "-" << date.Month() << "-" << date.Day();
        // The day must go up by one or restart at 1. This doesn't rely on TryCreate, so it also
        // catches skipped or repeated days that a matching error in both directions would hide.
        ASSERT_TRUE(date.Day() == previousDay + 1 || date.Day() == 1) << day;
        previousDay = date.Day();
    }
}

TEST(DateTimeTest, KnownDatesAndEpochs) {
    struct Case {
        DateTime date;
        DayOfWeek weekday;
    };
    const std::vector<Case> cases = {
        {DateTime(1, 1, 1), DayOfWeek::Monday},      {DateTime(1601, 1, 1), DayOfWeek::Monday},
        {DateTime(1970, 1, 1), DayOfWeek::Thursday}, {DateTime(2000, 2, 29), DayOfWeek::Tuesday},
        {DateTime(2024, 3, 5), DayOfWeek::Tuesday},  {DateTime(9999, 12, 31), DayOfWeek::Friday},
    };
    for (const auto& c : cases) EXPECT_EQ(c.date.DayOfWeek(), c.weekday) << c.date.Year();
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(1601, 1, 1).Ticks(), DateTime::FileTimeEpochTicks);
    // The last tick of the calendar is one before the midnight that would begin the year 10000.
    EXPECT_EQ(DateTime(9999, 12, 31).Ticks() + TimeSpan::TicksPerDay - 1, DateTime::MaxTicks);
    // 2000 is a leap year because 400 divides it; 1900 is not, because 100 does and 400 doesn't.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
}

TEST(DateTimeTest, FieldsValidationAndClamping) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(DateTime::TryCreate(0, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    // Each field is clamped on its own, without carrying into the next: day 30 becomes 28, the
    // length of that February, hour 25 becomes 23, minute 61 becomes 59 and second -1 becomes 0.
    const DateTime clamped(2023, 2, 30, 25, 61, -1);
    EXPECT_EQ(clamped, DateTime(2023, 2, 28, 23, 59, 0));

    const auto precise = *DateTime::TryCreate(2024, 7, 8, 9, 10, 11, 12, DateTimeKind::Local);
    EXPECT_EQ(precise.Kind(), DateTimeKind::Local);
    EXPECT_EQ((std::vector<int>{precise.Year(), precise.Month(), precise.Day(), precise.Hour(),
                                precise.Minute(), precise.Second(), precise.Millisecond()}),
              (std::vector<int>{2024, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(precise.Date(), DateTime(2024, 7, 8));
    EXPECT_EQ(precise.Date().Kind(), DateTimeKind::Local);
    EXPECT_EQ(precise.TimeOfDay(), TimeSpan(9, 10, 11) + TimeSpan::FromMilliseconds(12));
}

TEST(DateTimeTest, ArithmeticAndSpans) {
    const DateTime start(2024, 2, 28, 22, 0, 0, DateTimeKind::Utc);
    // 2024 is a leap year, so three hours after 22:00 on 28 February is 01:00 on the 29th and not
    // 1 March.
    EXPECT_EQ(start.AddHours(3), DateTime(2024, 2, 29, 1, 0, 0));
    EXPECT_EQ(start.AddDays(2).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(start.AddMinutes(-90), DateTime(2024, 2, 28, 20, 30, 0));
    EXPECT_EQ(start.AddSeconds(0.5).Millisecond(), 500);
    EXPECT_EQ(start.AddMilliseconds(0.00004).Ticks(), start.Ticks());  // rounds to the nearest tick

    // From 28 February 10:00 to 1 March 10:00 is two days, because the 29th lies between, and
    // 2:02:05 remains. In hours that is 50 plus 125 seconds.
    const TimeSpan span = DateTime(2024, 3, 1, 12, 2, 5) - DateTime(2024, 2, 28, 10, 0, 0);
    EXPECT_EQ((std::vector<int>{span.Days(), span.Hours(), span.Minutes(), span.Seconds()}),
              (std::vector<int>{2, 2, 2, 5}));
    EXPECT_DOUBLE_EQ(span.TotalHours(), 50.0 + 125.0 / 3600.0);
    const TimeSpan negative = -span;
    // Negation flips the sign of each part. The days are not rounded down to -3 with positive
    // hours left over.
    EXPECT_EQ((std::vector<int>{negative.Days(), negative.Hours(), negative.Minutes(), negative.Seconds()}),
              (std::vector<int>{-2, -2, -2, -5}));
    EXPECT_LT(negative, TimeSpan());
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(1.5).TotalSeconds(), 90.0);
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).Ticks(), ((26 * 60 + 3) * 60 + 4) * TimeSpan::TicksPerSecond);

    // Leaving the calendar's range saturates instead of wrapping.
    EXPECT_EQ(DateTime(9999, 12, 31).AddDays(10).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime().AddSeconds(-1).Ticks(), 0);
    // Such a product doesn't fit into 64 bits, and converting an oversized double to an integer is
    // undefined in C++, so the limit has to be applied before the conversion.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300).Ticks(), DateTime::MaxTicks);
    EXPECT_LT(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 2, DateTimeKind::Local));
}

TEST(DateTimePatternTest, FullPatternFormatsAndParsesBack) {
    struct Case {
        DateTime date;
        std::string_view text;
    };
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 5, 14, 7, 9), "Tuesday, 05 March 2024 14:07:09"},
        {DateTime(1, 1, 1), "Monday, 01 January 0001 00:00:00"},
        {DateTime(9999, 12, 31, 23, 59, 59), "Friday, 31 December 9999 23:59:59"},
        {DateTime(2000, 2, 29, 12, 0, 0), "Tuesday, 29 February 2000 12:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.date.ToString(DateTime::FullDateTimePattern), c.text);
        // The text carries no kind, so the result takes the one passed in.
        const auto parsed = DateTime::ParseExact(c.text, DateTime::FullDateTimePattern, DateTimeKind::Utc);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.date);
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    }
    // Weekday and month names are matched without regard to case.
    EXPECT_EQ(DateTime::ParseExact("tuesday, 05 MARCH 2024 14:07:09", DateTime::FullDateTimePattern),
              DateTime(2024, 3, 5, 14, 7, 9));
}

// The weekday is checked against the date, and out-of-range fields are refused instead of rolled
// over. 30 February 2024 would roll over to 1 March, which is indeed a Friday, so there the
// weekday alone would not give the mistake away.
TEST(DateTimePatternTest, ParseRejectsTextThatDoesNotFit) {
    for (std::string_view text : {
             "Monday, 05 March 2024 14:07:09",     // not that date's weekday
             "Tuesday, 5 March 2024 14:07:09",     // dd wants two digits
             "Tuesday, 05 March 2024 14:07:09 ",   // trailing text
             "Tuesday, 05 Marc 2024 14:07:09",     // no such month
             "Friday, 30 February 2024 14:07:09",  // no such day
             "Tuesday, 05 March 2024 24:00:00",    // no such hour
             "Tuesday, 05 March 24 14:07:09",      // yyyy wants four digits
             "",
         })
        EXPECT_FALSE(DateTime::ParseExact(text, DateTime::FullDateTimePattern)) << text;
}

TEST(DateTimePatternTest, OtherTokensAndLiterals) {
    // 45 ms are 450,000 ticks, and the 6 extra ticks make 450,006. Seven digits show them all as
    // 0450006, while three digits cut them to 045.
    const auto time = DateTime::TryCreate(2009, 6, 1, 8, 5, 3, 45, DateTimeKind::Utc)->AddTicks(6);
    struct Case {
        std::string_view pattern;
        std::string_view text;
    };
    // Repeating a letter sets the width: d gives 1 where dd would give 01, and ddd gives the short
    // weekday name. Text in quotes or after a backslash is copied as it stands, so \d yields the
    // letter d.
    const std::vector<Case> cases = {
        {"yyyyMMdd-HHmmss", "20090601-080503"},
        {"d/M/yy H:m:s", "1/6/09 8:5:3"},
        {"ddd MMM", "Mon Jun"},
        {"'day' d \\d", "day 1 d"},
        {"ss.fff fffffff", "03.045 0450006"},
    };
    for (const auto& c : cases) EXPECT_EQ(time.ToString(c.pattern), c.text) << c.pattern;
    EXPECT_EQ(DateTime::ParseExact("20090601-080503", "yyyyMMdd-HHmmss"), DateTime(2009, 6, 1, 8, 5, 3));
    // Fields the pattern doesn't mention start from 1 January of year 1 at midnight, so only the 3
    // seconds and 450,006 ticks are added.
    EXPECT_EQ(DateTime::ParseExact("03.0450006", "ss.fffffff"), DateTime(1, 1, 1, 0, 0, 3).AddTicks(450006));
    EXPECT_FALSE(DateTime::ParseExact("123456789012", "yyyyyyyyyyyy"));  // too long to be a year
}

}  // namespace
}  // namespace engine
