/*
 * Checks how the clocks convert between UTC, local time and file times, with fixed offsets, with
 * daylight saving and with the machine's own zone rules. Most tests build a FakeClock from a UTC
 * instant and an offset, so the expected values can be worked out by hand; the others compare with
 * SystemClock or std::time and allow a few seconds. Equality of DateTime ignores the kind, so
 * expected values are often written without one and the kind is checked separately where it
 * matters. Local time is UTC plus the offset, plus the shift while daylight saving applies.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>
#include <memory>
#include <vector>

namespace engine {
namespace {

constexpr DateTimeKind kUtc = DateTimeKind::Utc;
constexpr DateTimeKind kLocal = DateTimeKind::Local;

// The well-known file-time count of 1970-01-01 00:00 UTC.
constexpr std::int64_t kUnixEpochFileTime = 116'444'736'000'000'000;

TEST(ClockTest, FileTimeOfKnownInstants) {
    // At UTC+2 the local time 02:00 is 00:00 UTC, which is why the local and the UTC spelling
    // below must give the same count. File times start at 1601-01-01 UTC, hence the 0 at the end.
    const FakeClock clock(DateTime(2024, 1, 1, kUtc), TimeSpan(2, 0, 0));
    EXPECT_EQ(clock.ToFileTime(DateTime(1970, 1, 1, kUtc)), kUnixEpochFileTime);
    EXPECT_EQ(clock.ToFileTime(DateTime(1970, 1, 1, 2, 0, 0, kLocal)), kUnixEpochFileTime);
    // An unspecified date-time counts as local, like the saved dates' conversion expects.
    EXPECT_EQ(clock.ToFileTime(DateTime(1970, 1, 1, 2, 0, 0)), kUnixEpochFileTime);
    EXPECT_EQ(clock.FromFileTime(kUnixEpochFileTime), DateTime(1970, 1, 1, 2, 0, 0));
    EXPECT_EQ(clock.FromFileTime(kUnixEpochFileTime).Kind(), kLocal);
    EXPECT_EQ(clock.ToFileTime(DateTime(1601, 1, 1, kUtc)), 0);
}

TEST(ClockTest, FileTimeRoundTripsInEachZoneAndKeepsTheInstantAcrossZones) {
    struct Zone {
        TimeSpan offset;
        DateTime expectedLocalInOtherZone;  // 2024-06-15 12:00 in this zone, seen from UTC-05:30
    };
    // Noon at UTC+2 is 10:00 UTC, which is 04:30 at UTC-05:30. Noon at UTC-8 is 20:00 UTC, which
    // is 14:30 there.
    const std::vector<Zone> zones = {
        {TimeSpan(2, 0, 0), DateTime(2024, 6, 15, 4, 30, 0)},
        {-TimeSpan(8, 0, 0), DateTime(2024, 6, 15, 14, 30, 0)},
    };
    const FakeClock otherZone(DateTime(2024, 1, 1, kUtc), -TimeSpan(5, 30, 0));
    for (const auto& zone : zones) {
        const FakeClock clock(DateTime(2024, 1, 1, kUtc), zone.offset);
        const DateTime local(2024, 6, 15, 12, 0, 0, kLocal);
        const std::int64_t fileTime = clock.ToFileTime(local);
        // Subtracting the offset by hand gives the UTC reading. WithKind then changes only the
        // label, so ToFileTime must not apply the offset again.
        EXPECT_EQ(fileTime, clock.ToFileTime((local - zone.offset).WithKind(kUtc)));
        EXPECT_EQ(clock.FromFileTime(fileTime), local);
        EXPECT_EQ(otherZone.FromFileTime(fileTime), zone.expectedLocalInOtherZone);
    }
}

TEST(ClockTest, DaylightSavingChangesTheOffsetAtItsEdges) {
    // UTC+1, +1 h more from 31 March 02:00 to 27 October 02:00 (standard time).
    const FakeClock clock(DateTime(2024, 1, 1, kUtc), TimeSpan(1, 0, 0), DaylightSavingRule{});
    struct Case {
        DateTime utc;
        DateTime local;
    };
    // Both changes fall at 01:00 UTC, since 02:00 standard time is one hour ahead of UTC. In
    // spring the wall clock jumps from 01:59 to 03:00; in autumn it falls from 02:59 back to
    // 02:00. The pairs one minute apart pin down the exact edge.
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 31, 0, 59, 0, kUtc), DateTime(2024, 3, 31, 1, 59, 0)},
        {DateTime(2024, 3, 31, 1, 0, 0, kUtc), DateTime(2024, 3, 31, 3, 0, 0)},
        {DateTime(2024, 7, 1, 12, 0, 0, kUtc), DateTime(2024, 7, 1, 14, 0, 0)},
        {DateTime(2024, 10, 27, 0, 59, 0, kUtc), DateTime(2024, 10, 27, 2, 59, 0)},
        {DateTime(2024, 10, 27, 1, 0, 0, kUtc), DateTime(2024, 10, 27, 2, 0, 0)},
        {DateTime(2024, 12, 1, 12, 0, 0, kUtc), DateTime(2024, 12, 1, 13, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clock.ToLocal(c.utc), c.local) << c.utc.ToString("MM-dd HH:mm");
        EXPECT_EQ(clock.FromFileTime(clock.ToFileTime(c.utc)), c.local);
    }
    // Every quarter hour around both changes survives the round trip, except the repeated hour of
    // the autumn, which is read as its later (standard time) instant.
    for (DateTime utc(2024, 3, 30, 22, 0, 0, kUtc); utc < DateTime(2024, 3, 31, 4, 0, 0, kUtc);
         utc = utc.AddMinutes(15))
        EXPECT_EQ(clock.ToUtc(clock.ToLocal(utc)), utc) << utc.ToString("HH:mm");
    for (DateTime utc(2024, 10, 26, 22, 0, 0, kUtc); utc < DateTime(2024, 10, 27, 4, 0, 0, kUtc);
         utc = utc.AddMinutes(15)) {
        // Local times from 02:00 up to 03:00 occur twice that night. For example, 00:15 UTC shows
        // as 02:15, which is read back as 01:15 UTC, one hour later than it began.
        const bool repeated =
            utc < DateTime(2024, 10, 27, 1, 0, 0, kUtc) && utc >= DateTime(2024, 10, 27, 0, 0, 0, kUtc);
        EXPECT_EQ(clock.ToUtc(clock.ToLocal(utc)), repeated ? utc.AddHours(1) : utc) << utc.ToString("HH:mm");
    }
    // A skipped wall time is read with the standard offset.
    EXPECT_EQ(clock.ToUtc(DateTime(2024, 3, 31, 2, 30, 0, kLocal)), DateTime(2024, 3, 31, 1, 30, 0));
}

TEST(ClockTest, SouthernDaylightSavingSpansNewYear) {
    // The start month lies after the end month, so the period wraps around the new year, and a
    // plain test for "after start and before end" would match no date. January and December get 10
    // + 1 hours, July gets 10.
    const DaylightSavingRule southern{.startMonth = 10,
                                      .startDay = 6,
                                      .startHour = 2,
                                      .endMonth = 4,
                                      .endDay = 7,
                                      .endHour = 3,
                                      .shift = TimeSpan(1, 0, 0)};
    const FakeClock clock(DateTime(2024, 1, 1, kUtc), TimeSpan(10, 0, 0), southern);
    EXPECT_EQ(clock.ToLocal(DateTime(2024, 1, 15, 0, 0, 0, kUtc)), DateTime(2024, 1, 15, 11, 0, 0));
    EXPECT_EQ(clock.ToLocal(DateTime(2024, 7, 15, 0, 0, 0, kUtc)), DateTime(2024, 7, 15, 10, 0, 0));
    EXPECT_EQ(clock.ToLocal(DateTime(2024, 12, 15, 0, 0, 0, kUtc)), DateTime(2024, 12, 15, 11, 0, 0));
}

TEST(ClockTest, FakeClockNowTodayAndAdvance) {
    // 23:30 UTC is already 01:30 on the next day at UTC+2, so Today must follow the local date and
    // not the UTC one.
    FakeClock clock(DateTime(2024, 1, 1, 23, 30, 0, kUtc), TimeSpan(2, 0, 0));
    EXPECT_EQ(clock.Now(), DateTime(2024, 1, 2, 1, 30, 0));
    EXPECT_EQ(clock.Now().Kind(), kLocal);
    EXPECT_EQ(clock.UtcNow().Kind(), kUtc);
    EXPECT_EQ(clock.Today(), DateTime(2024, 1, 2));
    EXPECT_EQ(clock.Today().Kind(), kLocal);

    clock.Advance(90.5);
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 1, 1, 23, 31, 30).AddMilliseconds(500));
    // A date-time without a kind counts as local here: 08:00 at UTC+2 becomes 06:00 UTC. The new
    // offset then leaves that instant alone and moves only the local reading, to 03:00.
    clock.SetNow(DateTime(2024, 5, 1, 8, 0, 0));
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 5, 1, 6, 0, 0));
    clock.SetUtcOffset(-TimeSpan(3, 0, 0));
    EXPECT_EQ(clock.Now(), DateTime(2024, 5, 1, 3, 0, 0));
    // Inputs already of the asked kind pass through untouched.
    EXPECT_EQ(clock.ToUtc(DateTime(2024, 5, 1, kUtc)), DateTime(2024, 5, 1));
    EXPECT_EQ(clock.ToLocal(DateTime(2024, 5, 1, kLocal)), DateTime(2024, 5, 1));
}

TEST(ClockTest, HostileFileTimesSaturate) {
    // The offset is negative so that its effect stays visible at the upper end: the time is first
    // held at MaxTicks and then moved back two hours. A positive offset would push it against the
    // limit again.
    const FakeClock clock(DateTime(2024, 1, 1, kUtc), TimeSpan(-2, 0, 0));
    for (std::int64_t fileTime : {std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min(), std::int64_t{-1}}) {
        const DateTime local = clock.FromFileTime(fileTime);
        EXPECT_GE(local.Year(), 1);
        EXPECT_LE(local.Year(), 9999);
    }
    EXPECT_EQ(clock.FromFileTime(std::numeric_limits<std::int64_t>::max()),
              DateTime(DateTime::MaxTicks) - TimeSpan(2, 0, 0));
}

TEST(ClockTest, SystemClockReadsTheRealUtcTime) {
    const SystemClock clock;
    const DateTime now = clock.UtcNow();
    // Whole seconds since 1970 are compared with the C library's time. The leeway of 5 seconds
    // covers the delay between the two readings.
    const auto seconds = (now.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    EXPECT_EQ(now.Kind(), kUtc);
    EXPECT_NEAR(static_cast<double>(seconds), static_cast<double>(std::time(nullptr)), 5.0);
}

// The headless clock reads local time as the machine does at every instant: a local midnight maps to
// the system's instant and back to itself, summer and winter alike. A second run of these tests under
// a zone with daylight saving (tests/engine/core/CMakeLists.txt) makes the seasons differ.
TEST(HeadlessClockTest, ReadsLocalTimeByTheMachinesZoneRules) {
    const std::shared_ptr<FakeClock> clock = FakeClock::AtSystemNow();
    const SystemClock system;
    const DateTime midnight = clock->Today();
    EXPECT_EQ(midnight.TimeOfDay(), TimeSpan());
    EXPECT_EQ(clock->ToUtc(midnight), system.ToUtc(midnight));
    EXPECT_EQ(clock->ToLocal(clock->ToUtc(midnight)), midnight);
    // January and July lie on opposite sides of a daylight saving change in either hemisphere, so
    // one of the two uses the shifted offset wherever the zone has one.
    for (int month : {1, 7}) {
        const DateTime noon(midnight.Year(), month, 15, 12, 0, 0, kUtc);
        EXPECT_EQ(clock->ToLocal(noon), system.ToLocal(noon)) << "month " << month;
        const DateTime localMidnight(midnight.Year(), month, 15, DateTimeKind::Local);
        EXPECT_EQ(clock->ToUtc(localMidnight), system.ToUtc(localMidnight)) << "month " << month;
    }
    EXPECT_NEAR((clock->UtcNow() - system.UtcNow()).TotalSeconds(), 0.0, 5.0);
}

TEST(HeadlessClockTest, MovesOnlyWhenToldAndAnOwnOffsetReplacesTheMachinesRules) {
    const std::shared_ptr<FakeClock> clock = FakeClock::AtSystemNow();
    const DateTime start = clock->UtcNow();
    clock->Advance(90);
    // Exact equality holds because real time that passes between the calls doesn't move this
    // clock.
    EXPECT_EQ(clock->UtcNow(), start.AddSeconds(90));
    clock->SetUtcOffset(TimeSpan(5, 30, 0));
    // With an own offset the local time is start plus exactly 5:30, whatever zone the machine is
    // in.
    EXPECT_EQ(clock->ToLocal(start), start.WithKind(DateTimeKind::Local) + TimeSpan(5, 30, 0));
}

}  // namespace
}  // namespace engine
