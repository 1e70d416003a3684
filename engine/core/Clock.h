#pragma once
// The wall clock as an injected service. Every feature timer compares local time with saved dates, so
// the local<->UTC rules sit behind this interface: the system clock asks the C library, the fake clock
// of tests has its own offset and daylight-saving rule, so nothing ever changes TZ; the fake clock of
// headless runs asks the C library like the system clock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/DateTime.h"

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime Today() const { return Now().Date(); }

    // A UTC input comes back as it is; Local and Unspecified are taken as local wall time. How a wall
    // time inside a daylight-saving gap or fold is read is up to the zone rules (see FakeClock).
    DateTime ToUtc(DateTime time) const;
    // A Local input comes back as it is; Utc and Unspecified are taken as UTC.
    DateTime ToLocal(DateTime time) const;

    // 100-ns intervals since 1601-01-01 UTC, the way saved dates store an instant. Local and
    // Unspecified inputs are converted to UTC first. Dates before 1601 give negative counts.
    std::int64_t ToFileTime(DateTime time) const;
    // The local date-time of a file-time instant; counts outside 0001..9999 saturate at the ends.
    DateTime FromFileTime(std::int64_t fileTime) const;

protected:
    // Zone rules. Inputs carry the right kind; results must carry the other one.
    virtual DateTime UtcToLocal(DateTime utc) const = 0;
    virtual DateTime LocalToUtc(DateTime local) const = 0;
};

// The machine's clock and time zone, through localtime_r/mktime (GCC 12 has no chrono time zones).
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;

protected:
    DateTime UtcToLocal(DateTime utc) const override;
    DateTime LocalToUtc(DateTime local) const override;
};

// Daylight saving for the fake clock: from the start moment to the end moment of every year, local
// time runs `shift` ahead of standard time. Both moments are in local standard time; a start after the
// end describes a southern-hemisphere year (saving across New Year).
struct DaylightSavingRule {
    int startMonth = 3;
    int startDay = 31;
    int startHour = 2;
    int endMonth = 10;
    int endDay = 27;
    int endHour = 2;
    TimeSpan shift = TimeSpan(1, 0, 0);
};

// A clock that moves only when told to. Safe to read from any thread. With its own zone rules, a wall
// time the clocks skipped is read with the standard offset; one they passed twice as the later
// (standard time) instant.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime utcNow = DateTime(2024, 1, 1, DateTimeKind::Utc), TimeSpan utcOffset = {},
                       std::optional<DaylightSavingRule> daylightSaving = std::nullopt);
    // Virtual time for headless runs: it starts at the real present and reads local time by the
    // machine's zone rules for each instant, as the system clock does.
    static std::shared_ptr<FakeClock> AtSystemNow();

    DateTime UtcNow() const override;
    void SetUtcNow(DateTime utcNow);  // the ticks are taken as UTC whatever the kind
    void SetNow(DateTime localNow);   // the ticks are taken as local wall time
    void Advance(double seconds);
    // Either one puts the clock on its own zone rules.
    void SetUtcOffset(TimeSpan utcOffset);
    void SetDaylightSaving(std::optional<DaylightSavingRule> rule);

protected:
    DateTime UtcToLocal(DateTime utc) const override;
    DateTime LocalToUtc(DateTime local) const override;

private:
    DateTime StandardToLocal(DateTime standard) const;

    mutable std::mutex mutex_;
    DateTime utcNow_;
    TimeSpan utcOffset_;
    std::optional<DaylightSavingRule> daylightSaving_;
    bool systemZone_ = false;
};

}  // namespace engine
