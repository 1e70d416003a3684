/*
 * Converts between UTC, local wall time and file-time counts, for a clock that reads the machine
 * and one that is set by hand. The public conversions settle the kind of the input and then call
 * the virtual zone rules, which ask the C library or apply a fixed offset plus a yearly saving
 * period. The hand-set clock keeps its time and its rules under one mutex.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Rounds down where plain division rounds toward zero: FloorDiv(-5, 10) is -1, not 0. An instant
// half a second before 1970 thus falls in second -1. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The machine's zone rules, through localtime_r/mktime.
DateTime SystemUtcToLocal(DateTime utc) {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utc.Ticks() - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    // Without zone information the machine runs on UTC.
    if (!localtime_r(&seconds, &local)) return utc.WithKind(DateTimeKind::Local);
    // Adding the offset to the ticks keeps the fraction of a second that time_t dropped.
    return utc.AddTicks(local.tm_gmtoff * TimeSpan::TicksPerSecond).WithKind(DateTimeKind::Local);
}

DateTime SystemLocalToUtc(DateTime local) {
    std::tm fields{};
    fields.tm_year = local.Year() - 1900;
    fields.tm_mon = local.Month() - 1;
    fields.tm_mday = local.Day();
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    fields.tm_isdst = -1;  // let the zone rules decide
    fields.tm_wday = -1;   // mktime sets it on success; -1 is also a valid time_t, so test this instead
    const std::time_t seconds = std::mktime(&fields);
    // Mirrors the fallback of the other direction: the wall time is taken as UTC unchanged.
    if (fields.tm_wday == -1) return local.WithKind(DateTimeKind::Utc);
    // mktime counts whole seconds, so the fraction is taken from the input and added back.
    const std::int64_t subSecond = local.Ticks() % TimeSpan::TicksPerSecond;
    return DateTime(
        DateTime::UnixEpochTicks + static_cast<std::int64_t>(seconds) * TimeSpan::TicksPerSecond + subSecond,
        DateTimeKind::Utc);
}

}  // namespace

DateTime Clock::ToUtc(DateTime time) const {
    if (time.Kind() == DateTimeKind::Utc) return time;
    return LocalToUtc(time.WithKind(DateTimeKind::Local));
}

DateTime Clock::ToLocal(DateTime time) const {
    if (time.Kind() == DateTimeKind::Local) return time;
    return UtcToLocal(time.WithKind(DateTimeKind::Utc));
}

std::int64_t Clock::ToFileTime(DateTime time) const {
    return ToUtc(time).Ticks() - DateTime::FileTimeEpochTicks;
}

DateTime Clock::FromFileTime(std::int64_t fileTime) const {
    // Saturate before adding the epoch so hostile counts cannot overflow.
    std::int64_t ticks = 0;
    // A count at or below -FileTimeEpochTicks matches neither branch and keeps ticks at 0, the
    // start of year 1.
    if (fileTime > DateTime::MaxTicks - DateTime::FileTimeEpochTicks)
        ticks = DateTime::MaxTicks;
    else if (fileTime > -DateTime::FileTimeEpochTicks)
        ticks = fileTime + DateTime::FileTimeEpochTicks;
    return ToLocal(DateTime(ticks, DateTimeKind::Utc));
}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count();
    // A tick is 100 ns, so 1,234 ns count as 12 ticks.
    return DateTime(DateTime::UnixEpochTicks + nanoseconds / 100, DateTimeKind::Utc);
}

DateTime SystemClock::UtcToLocal(DateTime utc) const {
    return SystemUtcToLocal(utc);
}

DateTime SystemClock::LocalToUtc(DateTime local) const {
    return SystemLocalToUtc(local);
}

FakeClock::FakeClock(DateTime utcNow, TimeSpan utcOffset, std::optional<DaylightSavingRule> daylightSaving)
    : utcNow_(utcNow.WithKind(DateTimeKind::Utc)), utcOffset_(utcOffset), daylightSaving_(daylightSaving) {}

std::shared_ptr<FakeClock> FakeClock::AtSystemNow() {
    auto clock = std::make_shared<FakeClock>(SystemClock().UtcNow());
    // No other thread can see the clock yet, so the flag is set without the lock.
    clock->systemZone_ = true;
    return clock;
}

DateTime FakeClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utcNow_;
}

void FakeClock::SetUtcNow(DateTime utcNow) {
    std::lock_guard lock(mutex_);
    utcNow_ = utcNow.WithKind(DateTimeKind::Utc);
}

void FakeClock::SetNow(DateTime localNow) {
    // ToUtc takes and releases the mutex before SetUtcNow takes it again. Holding it here as well
    // would lock a std::mutex twice on one thread.
    SetUtcNow(ToUtc(localNow.WithKind(DateTimeKind::Local)));
}

void FakeClock::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    utcNow_ = utcNow_.AddSeconds(seconds);
}

void FakeClock::SetUtcOffset(TimeSpan utcOffset) {
    std::lock_guard lock(mutex_);
    utcOffset_ = utcOffset;
    systemZone_ = false;
}

void FakeClock::SetDaylightSaving(std::optional<DaylightSavingRule> rule) {
    std::lock_guard lock(mutex_);
    daylightSaving_ = rule;
    systemZone_ = false;
}

// Adds the shift when a standard time lies in the saving period. The start moment belongs to the
// period, the end moment does not. It reads the rule without locking, so the caller must hold
// mutex_.
DateTime FakeClock::StandardToLocal(DateTime standard) const {
    if (!daylightSaving_) return standard;
    const DaylightSavingRule& rule = *daylightSaving_;
    const int year = standard.Year();
    const DateTime start(year, rule.startMonth, rule.startDay, rule.startHour, 0, 0);
    const DateTime end(year, rule.endMonth, rule.endDay, rule.endHour, 0, 0);
    // A start after the end wraps around New Year: with October to March, both November and
    // February count as saving.
    const bool saving =
        start <= end ? (standard >= start && standard < end) : (standard >= start || standard < end);
    return saving ? standard + rule.shift : standard;
}

DateTime FakeClock::UtcToLocal(DateTime utc) const {
    std::lock_guard lock(mutex_);
    if (systemZone_) return SystemUtcToLocal(utc);
    return StandardToLocal(utc + utcOffset_).WithKind(DateTimeKind::Local);
}

DateTime FakeClock::LocalToUtc(DateTime local) const {
    std::lock_guard lock(mutex_);
    if (systemZone_) return SystemLocalToUtc(local);
    const DateTime standardUtc = (local - utcOffset_).WithKind(DateTimeKind::Utc);
    if (daylightSaving_) {
        // The same wall time read as saving time is an earlier instant. Each candidate is
        // converted back, and it fits if that yields the input again.
        const DateTime savingUtc = standardUtc - daylightSaving_->shift;
        const bool standardFits = StandardToLocal(standardUtc + utcOffset_) == local;
        const bool savingFits = StandardToLocal(savingUtc + utcOffset_) == local;
        // With offset 0 and a one-hour shift, noon in July fits only the saving reading and gives
        // 11:00 UTC. A skipped wall time fits neither and a repeated one fits both, so these two
        // cases fall through to standard time.
        if (savingFits && !standardFits) return savingUtc;
    }
    return standardUtc;
}

}  // namespace engine
