/*
 * Does calendar arithmetic on a count of 100-ns ticks from the start of year 1, and prints and
 * reads dates by pattern. The year, month and day getters derive their value from the day count on
 * each call, while building a date from fields goes the other way through TryCreate. ToString and
 * ParseExact split their pattern with the same tokenizer, so quoting and letter runs mean the same
 * to both. Sums of ticks stop at the ends of the int64 range and do not wrap.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace engine {
namespace {

// 400 years have 97 leap days: 400 * 365 + 97.
constexpr std::int64_t kDaysPer400Years = 146'097;
// 24 leap days, since the closing year of a century is normally a common year. A century that ends
// on a multiple of 400 is one day longer.
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;
// Days of a common year before each month, January at index 0. The 13th entry closes the year, so
// DaysInMonth can subtract neighbours for December too.
constexpr std::array<int, 13> kDaysBeforeMonth = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 7> kDayAbbreviations = {"Sun", "Mon", "Tue", "Wed",
                                                               "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 12> kMonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// value * ticksPerUnit rounded to the nearest tick, saturating at the int64 range.
std::int64_t ToTicks(double value, std::int64_t ticksPerUnit) {
    const double ticks = value * static_cast<double>(ticksPerUnit);
    constexpr double kLimit = 9.2e18;  // just inside the int64 range
    // Tested first because NaN compares false with both limits below and would reach llround,
    // which has no meaningful result for it.
    if (std::isnan(ticks)) return 0;
    if (ticks >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (ticks <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return std::llround(ticks);
}

struct CivilDate {
    int year;
    int month;
    int day;
    int dayOfYear;  // from 0
};

// Takes whole 400-, 100-, 4- and 1-year blocks off a day count in which day 0 is 0001-01-01; the
// count must not be negative. Day 738,944 leaves 8,459 after five 400-year blocks, 1,154 after
// five 4-year blocks and 59 after three years. That is year 2000 + 20 + 3 + 1 = 2024, day 59 from
// 0, or 29 February.
CivilDate CivilFromDays(std::int64_t days) {
    const std::int64_t cycles400 = days / kDaysPer400Years;
    days %= kDaysPer400Years;
    // The last day of a 400-year block is day 146,096, which divides to 4. Without the cap, 31
    // December of year 400 would land in year 401.
    const std::int64_t cycles100 = std::min<std::int64_t>(days / kDaysPer100Years, 3);
    days -= cycles100 * kDaysPer100Years;
    const std::int64_t cycles4 = days / kDaysPer4Years;
    days %= kDaysPer4Years;
    // The same cap for the leap day at the end of a 4-year block: day 1,460 divides to 4 but still
    // belongs to the fourth year.
    const std::int64_t years = std::min<std::int64_t>(days / 365, 3);
    days -= years * 365;

    CivilDate date{};
    date.year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    date.dayOfYear = static_cast<int>(days);
    const int leap = DateTime::IsLeapYear(date.year) ? 1 : 0;
    // The loop compares with the start of the following month, so the leap day counts from index
    // 2, the start of March. The day below uses the start of the found month, hence its test for
    // months after 2.
    int month = 1;
    while (month < 12 && date.dayOfYear >= kDaysBeforeMonth[month] + (month >= 2 ? leap : 0)) ++month;
    date.month = month;
    date.day = date.dayOfYear - kDaysBeforeMonth[month - 1] - (month > 2 ? leap : 0) + 1;
    return date;
}

// The inverse of CivilFromDays: 1970-01-01 gives 1969 * 365 + 492 - 19 + 4 = 719,162. The month
// indexes the table unchecked, so callers must validate it first, as TryCreate does.
std::int64_t DaysFromCivil(int year, int month, int day) {
    const std::int64_t y = year - 1;
    std::int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month - 1] + day - 1;
    // The divisions above count the leap days of earlier years only; this adds the one of the year
    // itself once February is over.
    if (month > 2 && DateTime::IsLeapYear(year)) ++days;
    return days;
}

CivilDate CivilOf(const DateTime& time) {
    return CivilFromDays(time.Ticks() / TimeSpan::TicksPerDay);
}

// --- patterns ---

struct PatternToken {
    char letter = 0;  // 0 for literal text
    int count = 0;
    // A view into the pattern, valid only as long as the pattern's text.
    std::string_view literal;
};

bool IsFieldLetter(char c) {
    return c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'm' || c == 's' || c == 'f';
}

// Splits a pattern into field runs and literal pieces; stops early when the visitor answers false.
bool ForEachToken(std::string_view pattern, const std::function<bool(const PatternToken&)>& visit) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        PatternToken token;
        if (IsFieldLetter(c)) {
            // A run ends where the letter changes, so "yyyyMMdd" splits into runs of 4, 2 and 2
            // without separators.
            std::size_t end = i;
            while (end < pattern.size() && pattern[end] == c) ++end;
            token.letter = c;
            token.count = static_cast<int>(end - i);
            i = end;
        } else if (c == '\'' || c == '"') {
            // Only the same quote character closes the piece, so one kind can enclose the other.
            // An unclosed quote takes the rest of the pattern.
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            token.literal = pattern.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? pattern.size() : close + 1;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // The next character loses any meaning as field letter or quote. A backslash that ends
            // the pattern does not get here and stands for itself.
            token.literal = pattern.substr(i + 1, 1);
            i += 2;
        } else {
            token.literal = pattern.substr(i, 1);
            ++i;
        }
        if (!visit(token)) return false;
    }
    return true;
}

// The width is a minimum: 7 at width 2 gives "07", while 2024 at width 3 stays "2024".
void AppendPadded(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (LowerAscii(text[i]) != LowerAscii(prefix[i])) return false;
    return true;
}

// Reads between minDigits and maxDigits decimal digits from the front of text; nine at most, so the
// value always fits.
std::optional<int> ReadNumber(std::string_view& text, int minDigits, int maxDigits) {
    // A field that demands more than nine digits fails outright, since the cap below could never
    // satisfy it.
    if (minDigits > 9) return std::nullopt;
    maxDigits = std::min(maxDigits, 9);
    int value = 0;
    int count = 0;
    // Takes as many digits as allowed: with a maximum of 2, "123" gives 12 and leaves "3" for the
    // next field.
    while (count < maxDigits && count < static_cast<int>(text.size()) && text[count] >= '0' &&
           text[count] <= '9') {
        value = value * 10 + (text[count] - '0');
        ++count;
    }
    // The text is shortened only on success, so a failed read leaves it as it was.
    if (count < minDigits) return std::nullopt;
    text.remove_prefix(count);
    return value;
}

// Answers the index from 0 and removes the name from the text. The first match wins, which works
// because no name in these lists begins another one of the same list.
template <std::size_t N>
std::optional<int> ReadName(std::string_view& text, const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (StartsWithIgnoringCase(text, names[i])) {
            text.remove_prefix(names[i].size());
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(ToTicks(days, TicksPerDay));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(ToTicks(hours, TicksPerHour));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(ToTicks(minutes, TicksPerMinute));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(ToTicks(seconds, TicksPerSecond));
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(ToTicks(milliseconds, TicksPerMillisecond));
}

TimeSpan TimeSpan::operator-() const {
    // The lowest int64 has no positive counterpart, so it becomes the highest value.
    return TimeSpan(ticks_ == std::numeric_limits<std::int64_t>::min()
                        ? std::numeric_limits<std::int64_t>::max()
                        : -ticks_);
}
TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
}
TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return *this + (-other);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, kind) {}

// Pulls each field into range, the year and month first because the last day depends on them: 31
// February 2023 becomes 28 February. After that TryCreate has nothing to refuse, so its result can
// be dereferenced.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    *this = *TryCreate(year, month, std::clamp(day, 1, DaysInMonth(year, month)), std::clamp(hour, 0, 23),
                       std::clamp(minute, 0, 59), std::clamp(second, 0, 59), 0, kind);
}

// Refuses what the constructors would clamp, so that ParseExact can tell 31 February from a real
// date.
std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                               hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                               second * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // With 0 days in such a month, no day number passes a check against it.
    if (month < 1 || month > 12) return 0;
    const int days = kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
    return month == 2 && IsLeapYear(year) ? days + 1 : days;
}

int DateTime::Year() const {
    return CivilOf(*this).year;
}
int DateTime::Month() const {
    return CivilOf(*this).month;
}
int DateTime::Day() const {
    return CivilOf(*this).day;
}
int DateTime::Hour() const {
    // Days start at multiples of 24 hours from tick 0, so a remainder gives the hour without any
    // calendar step. The smaller units below work the same way.
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

::engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

// The other Add methods end here. The kind is kept and no zone rule is applied, so a Local time
// moves along the wall clock even across a daylight-saving change.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(SaturatingAdd(ticks_, ticks), kind_);
}
DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(ToTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(ToTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(ToTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(ToTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(ToTicks(value, TimeSpan::TicksPerDay));
}

std::string DateTime::ToString(std::string_view pattern) const {
    const CivilDate date = CivilOf(*this);
    std::string out;
    // The visitor answers true for each token, so the walk reaches the end of the pattern and its
    // result needs no check.
    ForEachToken(pattern, [&](const PatternToken& token) {
        const int n = token.count;
        switch (token.letter) {
            case 0:
                out += token.literal;
                break;
            case 'd':
                // One or two letters print the number, three the short name, and four or more the
                // full name. Months follow the same rule.
                if (n <= 2)
                    AppendPadded(out, date.day, n);
                else
                    out += (n == 3 ? kDayAbbreviations : kDayNames)[static_cast<int>(DayOfWeek())];
                break;
            case 'M':
                if (n <= 2)
                    AppendPadded(out, date.month, n);
                else
                    out += (n == 3 ? kMonthAbbreviations : kMonthNames)[date.month - 1];
                break;
            case 'y':
                // "yy" prints 24 for 2024; from three letters on the whole year is printed, so
                // "yyyy" turns 987 into "0987".
                AppendPadded(out, n <= 2 ? date.year % 100 : date.year, n);
                break;
            case 'H':
                AppendPadded(out, Hour(), std::min(n, 2));
                break;
            case 'm':
                AppendPadded(out, Minute(), std::min(n, 2));
                break;
            case 's':
                AppendPadded(out, Second(), std::min(n, 2));
                break;
            case 'f': {
                const int digits = std::min(n, 7);
                std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
                // Drops digits without rounding, so .9999999 prints as "999" under "fff" and
                // cannot spill into the next second. For 0.05 s, "ff" divides 500,000 five times
                // to 5, and the padding restores "05".
                for (int i = digits; i < 7; ++i) fraction /= 10;
                AppendPadded(out, fraction, digits);
                break;
            }
        }
        return true;
    });
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             DateTimeKind kind) {
    // Fields that the pattern does not name keep these values, so a pattern with only a time gives
    // that time on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    std::optional<int> weekday;

    const bool matched = ForEachToken(pattern, [&](const PatternToken& token) {
        const int n = token.count;
        auto number = [&](int& field, int minDigits, int maxDigits) {
            const auto value = ReadNumber(text, minDigits, maxDigits);
            if (value) field = *value;
            return value.has_value();
        };
        switch (token.letter) {
            case 0:
                // Literals must match exactly, including case, while day and month names ignore
                // it.
                if (!text.starts_with(token.literal)) return false;
                text.remove_prefix(token.literal.size());
                return true;
            case 'd':
                // "d" accepts one or two digits, "dd" needs both.
                if (n <= 2) return number(day, n, 2);
                // Kept for the end, because the rest of the date may still follow in the text.
                weekday = ReadName(text, n == 3 ? kDayAbbreviations : kDayNames);
                return weekday.has_value();
            case 'M':
                if (n <= 2) return number(month, n, 2);
                if (const auto index = ReadName(text, n == 3 ? kMonthAbbreviations : kMonthNames)) {
                    month = *index + 1;
                    return true;
                }
                return false;
            case 'y':
                // Three or four letters read exactly four digits. Shorter year fields fail, since
                // two digits do not tell the century.
                return n >= 3 && number(year, std::max(n, 4), std::max(n, 4));
            case 'H':
                return number(hour, std::min(n, 2), 2);
            case 'm':
                return number(minute, std::min(n, 2), 2);
            case 's':
                return number(second, std::min(n, 2), 2);
            case 'f': {
                const int digits = std::min(n, 7);
                int fraction = 0;
                if (!number(fraction, digits, digits)) return false;
                fractionTicks = fraction;
                // Scales the digits to ticks: "fff" on "123" reads 123, and four steps make it
                // 1,230,000.
                for (int i = digits; i < 7; ++i) fractionTicks *= 10;
                return true;
            }
        }
        return false;
    });
    // Text left over after the last token is a failure too.
    if (!matched || !text.empty()) return std::nullopt;

    // Reading checks digits only; ranges are checked here, so month 13 gets this far and is then
    // refused.
    auto result = TryCreate(year, month, day, hour, minute, second, 0, kind);
    if (!result) return std::nullopt;
    // Added separately because TryCreate takes milliseconds, which are coarser than seven fraction
    // digits.
    result = result->AddTicks(fractionTicks);
    // A weekday in the text must agree with the date: "Mon" with 2024-01-02, a Tuesday, is
    // refused.
    if (weekday && *weekday != static_cast<int>(result->DayOfWeek())) return std::nullopt;
    return result;
}

}  // namespace engine
