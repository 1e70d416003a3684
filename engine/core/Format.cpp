/*
 * Expands .NET-style `{index,alignment:format}` items. `FormatList` copies literal text and passes
 * each item through `ParseItem`, `FormatValue` and `AppendAligned`, while `FormatNumber` goes
 * straight to `FormatValue`. Floating-point values, and integers given a format, become a
 * `Decimal`, a digit string with a power of ten, so rounding and digit placement are string work
 * shared by fixed-point and custom patterns. A bad item or format still yields text, and
 * `WarnOnce` logs the problem. Its mutex-guarded set of reported formats is the state kept between
 * calls.
 */
#include "engine/core/Format.h"

#include <charconv>
#include <cmath>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Significant digits kept from a floating-point value. At 15, the double sum 0.1 + 0.2 prints as
// 0.3 instead of showing its binary error.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
constexpr std::size_t kMaxAlignment = 1000;  // a text table cannot ask for megabytes of padding

// 0.d1d2d3... x 10^scale. digits has no leading or trailing zeros; empty digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
};

// Dropping trailing zeros leaves `scale` alone, because the digits count from the left: 0.120 and
// 0.12 are the same number.
void StripTrailingZeros(Decimal& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
}

Decimal FromInteger(const FormatArg::Integer& value) {
    Decimal number;
    number.negative = value.negative;
    if (value.magnitude == 0) return number;
    number.digits = std::to_string(value.magnitude);
    // Taken before the zeros are stripped, so it counts the whole integer: 1200 becomes digits
    // "12" with scale 4.
    number.scale = static_cast<int>(number.digits.size());
    StripTrailingZeros(number);
    return number;
}

// Needs a finite value, since infinity and NaN have no exponent to parse; `FormatValue` and its
// early returns see to that. For example, 0.05 prints as "5.00...e-02", which gives digits "5" and
// scale -1.
template <class F>
Decimal FromFloating(F value, int significantDigits) {
    Decimal number;
    number.negative = std::signbit(value);
    if (value == 0) return number;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, significantDigits - 1);
    const std::string_view text(buffer, result.ptr - buffer);  // "d.ddde+XX"
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e))
        if (c != '.') number.digits += c;
    int exponent = 0;
    // Starts after the exponent's sign because `from_chars` rejects a leading '+'; the sign is
    // applied on the next line.
    std::from_chars(text.data() + e + 2, text.data() + text.size(), exponent);
    if (text[e + 1] == '-') exponent = -exponent;
    // Scientific text has one digit before the point and `Decimal` has none, hence the extra power
    // of ten.
    number.scale = exponent + 1;
    StripTrailingZeros(number);
    return number;
}

// Rounds half away from zero to the given number of decimals.
void RoundToFraction(Decimal& number, int fractionDigits) {
    // The number of leading digits that survive. For 2.675 at two decimals, digits "2675" and
    // scale 1 give 3; the next digit is '5', so "267" becomes "268".
    const int keep = number.scale + fractionDigits;
    // The first digit lies at least two places past the last decimal kept, so the value is under
    // half a unit and becomes zero. At exactly 0 it can still round up: 0.5 at no decimals gives
    // 1.
    if (keep < 0) {
        number.digits.clear();
        number.scale = 0;
        return;
    }
    if (keep >= static_cast<int>(number.digits.size())) return;
    const bool up = number.digits[keep] >= '5';
    number.digits.resize(keep);
    // Nines that carry become zeros, which are implied and so simply dropped. If none remain the
    // number gains a place: 9.99 at one decimal turns "99" into "1" with scale 2, which is 10.
    if (up) {
        while (!number.digits.empty() && number.digits.back() == '9') number.digits.pop_back();
        if (number.digits.empty()) {
            number.digits = "1";
            ++number.scale;
        } else {
            ++number.digits.back();
        }
    }
    // Rounding down can expose zeros, as when "2004" is cut to "200".
    StripTrailingZeros(number);
    if (number.IsZero()) number.scale = 0;
}

// Returns an empty string below 1, leaving the caller to decide whether a "0" is shown. Zeros
// stripped earlier come back here: "12" with scale 4 gives "1200".
std::string IntegerPart(const Decimal& number) {
    if (number.scale <= 0 || number.IsZero()) return "";
    std::string digits = number.digits.substr(0, number.scale);
    digits.resize(number.scale, '0');
    return digits;
}

// Index 0 is the tenths. Positions outside the stored digits are zeros: 0.05 has scale -1, so
// index 0 falls at -1 and yields '0', and index 1 yields '5'.
char FractionDigit(const Decimal& number, int index) {
    const int position = number.scale + index;
    if (position < 0 || position >= static_cast<int>(number.digits.size())) return '0';
    return number.digits[position];
}

int SignificantFractionDigits(const Decimal& number) {
    if (number.IsZero()) return 0;
    return std::max(0, static_cast<int>(number.digits.size()) - number.scale);
}

std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        // Counting from the right puts the commas in "1234567" after the 1 (six left) and the 4
        // (three left).
        const std::size_t remaining = digits.size() - 1 - i;
        if (remaining > 0 && remaining % 3 == 0) out += ',';
    }
    return out;
}

// Gives nothing for bools and text. `FormatValue` returns before this call for those, which is why
// it can dereference the result unchecked.
std::optional<Decimal> ToDecimal(const FormatArg::Value& value) {
    if (const auto* integer = std::get_if<FormatArg::Integer>(&value)) return FromInteger(*integer);
    if (const auto* f = std::get_if<float>(&value)) return FromFloating(*f, kFloatDigits);
    if (const auto* d = std::get_if<double>(&value)) return FromFloating(*d, kDoubleDigits);
    return std::nullopt;
}

std::string FixedPoint(Decimal number, int decimals, bool grouping) {
    RoundToFraction(number, decimals);
    std::string integer = IntegerPart(number);
    if (integer.empty()) integer = "0";
    // The sign is decided after rounding, so -0.004 at two decimals prints "0.00" and not "-0.00".
    std::string out = number.negative && !number.IsZero() ? "-" : "";
    out += grouping ? Grouped(integer) : integer;
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) out += FractionDigit(number, i);
    }
    return out;
}

template <class F>
std::string General(F value, int significantDigits) {
    const Decimal number = FromFloating(value, significantDigits);
    if (number.IsZero()) return "0";
    std::string out = number.negative ? "-" : "";
    const int exponent = number.scale - 1;
    // Plain notation covers exponents from -4 up to one below the digit count: 0.0001 stays as it
    // is, 0.00001 becomes "1E-05", and the float 12345678 becomes "1.234568E+07".
    if (exponent > -5 && exponent < significantDigits) {
        const std::string integer = IntegerPart(number);
        out += integer.empty() ? "0" : integer;
        const int fraction = SignificantFractionDigits(number);
        if (fraction > 0) out += '.';
        for (int i = 0; i < fraction; ++i) out += FractionDigit(number, i);
        return out;
    }
    out += number.digits[0];
    if (number.digits.size() > 1) out += '.' + number.digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const std::string magnitude = std::to_string(std::abs(exponent));
    // The exponent has at least two digits.
    if (magnitude.size() < 2) out += '0';
    return out + magnitude;
}

std::string Default(const FormatArg::Value& value) {
    if (const auto* integer = std::get_if<FormatArg::Integer>(&value))
        return (integer->negative ? "-" : "") + std::to_string(integer->magnitude);
    if (const auto* f = std::get_if<float>(&value)) return General(*f, kFloatDigits);
    if (const auto* d = std::get_if<double>(&value)) return General(*d, kDoubleDigits);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    return std::string(std::get<std::string_view>(value));
}

// ---- custom patterns ----

struct CustomPattern {
    enum class Kind { Literal, IntegerDigit, FractionDigit, Point };
    struct Piece {
        Kind kind;
        // Filled for literals only. It is a view into the pattern, which must outlive the parsed
        // result.
        std::string_view text;
    };
    std::vector<Piece> pieces;
    int integerPlaceholders = 0;
    int minIntegerDigits = 0;
    int fractionPlaceholders = 0;
    int minFractionDigits = 0;
    bool grouping = false;
};

// Splits a pattern into pieces and counts its placeholders in one pass, so that `FormatCustom`
// knows the totals before it emits the first digit.
CustomPattern ParseCustom(std::string_view pattern) {
    CustomPattern parsed;
    using Kind = CustomPattern::Kind;
    bool afterPoint = false;
    bool commaPending = false;
    int firstIntegerZero = -1;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            if (afterPoint) {
                parsed.pieces.push_back({Kind::FractionDigit, {}});
                ++parsed.fractionPlaceholders;
                // The last '0' sets the minimum, so a '#' before it is shown as well: ".0#0"
                // always prints three decimals.
                if (c == '0') parsed.minFractionDigits = parsed.fractionPlaceholders;
            } else {
                // A comma groups only when integer placeholders stand on both sides of it, as in
                // "#,##0"; in "0," it has no effect.
                if (commaPending && parsed.integerPlaceholders > 0) parsed.grouping = true;
                commaPending = false;
                parsed.pieces.push_back({Kind::IntegerDigit, {}});
                if (c == '0' && firstIntegerZero < 0) firstIntegerZero = parsed.integerPlaceholders;
                ++parsed.integerPlaceholders;
            }
        } else if (c == '.') {
            // Only the first point counts; later ones are dropped as .NET does.
            if (!afterPoint) parsed.pieces.push_back({Kind::Point, {}});
            afterPoint = true;
        } else if (c == ',') {
            if (!afterPoint) commaPending = true;
        } else if (c == '\\' && i + 1 < pattern.size()) {
            // The increment also skips the escaped character. A backslash at the very end fails
            // the condition above and is printed as a literal.
            parsed.pieces.push_back({Kind::Literal, pattern.substr(++i, 1)});
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            // An unclosed quote runs to the end of the pattern. Otherwise `i` lands on the closing
            // quote and the loop steps past it.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            parsed.pieces.push_back({Kind::Literal, pattern.substr(i + 1, end - i - 1)});
            i = end;
        } else {
            parsed.pieces.push_back({Kind::Literal, pattern.substr(i, 1)});
        }
    }
    // Zeros are forced from the leftmost '0' rightwards: "#,##0" has four placeholders with the
    // '0' at index 3, giving one digit, while "0##" gives three.
    if (firstIntegerZero >= 0) parsed.minIntegerDigits = parsed.integerPlaceholders - firstIntegerZero;
    return parsed;
}

// Traced for 1234.5 and "#,##0.00": the integer part is "1234", two decimals are forced, and the
// pieces emit "1,234.50".
std::string FormatCustom(Decimal number, std::string_view pattern) {
    const CustomPattern parsed = ParseCustom(pattern);
    RoundToFraction(number, parsed.fractionPlaceholders);
    std::string integer = IntegerPart(number);
    // Zero has an empty integer part, so it prints "0" under "0" but nothing under "#".
    if (static_cast<int>(integer.size()) < parsed.minIntegerDigits)
        integer.insert(0, parsed.minIntegerDigits - integer.size(), '0');
    // Rounding has already limited the significant decimals to the placeholders available, so this
    // never exceeds their number.
    const int fractionShown = std::max(SignificantFractionDigits(number), parsed.minFractionDigits);

    const int length = static_cast<int>(integer.size());
    // The sign goes before any leading literal: -5 with "$0" prints "-$5".
    std::string out = number.negative && !number.IsZero() ? "-" : "";
    auto emitDigit = [&](int position) {
        out += integer[position];
        const int remaining = length - 1 - position;
        if (parsed.grouping && remaining > 0 && remaining % 3 == 0) out += ',';
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    for (const auto& piece : parsed.pieces) {
        switch (piece.kind) {
            case CustomPattern::Kind::Literal:
                out += piece.text;
                break;
            // Digits fill placeholders from the right, and placeholders left of the number print
            // nothing. With "0-00", 12345 first emits the surplus "12", then "3", "-", "4" and
            // "5", giving "123-45".
            case CustomPattern::Kind::IntegerDigit: {
                // The leftmost placeholder takes every digit the pattern has no room for.
                if (integerIndex == 0)
                    for (int p = 0; p < length - parsed.integerPlaceholders; ++p) emitDigit(p);
                const int fromRight = parsed.integerPlaceholders - 1 - integerIndex;
                if (fromRight < length) emitDigit(length - 1 - fromRight);
                ++integerIndex;
                break;
            }
            // Without integer placeholders the point itself emits the integer part, so 12.5 with
            // ".00" prints "12.50". The point vanishes when no decimals follow: 3 with "0.##"
            // prints "3".
            case CustomPattern::Kind::Point:
                if (parsed.integerPlaceholders == 0)
                    for (int p = 0; p < length; ++p) emitDigit(p);
                if (fractionShown > 0) out += '.';
                break;
            case CustomPattern::Kind::FractionDigit:
                if (fractionIndex < fractionShown) out += FractionDigit(number, fractionIndex);
                ++fractionIndex;
                break;
        }
    }
    return out;
}

// ---- one value ----

struct Formatted {
    std::string text;
    bool applied = true;  // false: the format did not fit the value and was ignored
};

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Non-finite values are dealt with first, whatever the format, because they cannot become a
// `Decimal`. Text and bools ignore their format without being marked as unapplied.
Formatted FormatValue(const FormatArg::Value& value, std::string_view format) {
    if (const double* wide = std::get_if<double>(&value); wide && !std::isfinite(*wide))
        return {NonFinite(*wide)};
    if (const float* narrow = std::get_if<float>(&value); narrow && !std::isfinite(*narrow))
        return {NonFinite(*narrow)};
    if (format.empty() || std::holds_alternative<std::string_view>(value) ||
        std::holds_alternative<bool>(value))
        return {Default(value)};
    const Decimal number = *ToDecimal(value);

    // One letter with up to two digits, such as "N2", is a standard format. Anything else,
    // including a letter with three digits, is read as a custom pattern.
    const bool standard = format.size() <= 3 && IsAsciiLetter(format[0]) &&
                          (format.size() < 2 || IsDigit(format[1])) &&
                          (format.size() < 3 || IsDigit(format[2]));
    if (!standard) return {FormatCustom(number, format)};

    // At most two digits get here, so `stoi` cannot throw; -1 means no precision was given.
    const int precision = format.size() > 1 ? std::stoi(std::string(format.substr(1))) : -1;
    switch (format[0]) {
        case 'N':
        case 'n':
            return {FixedPoint(number, precision < 0 ? 2 : precision, true)};
        case 'F':
        case 'f':
            return {FixedPoint(number, precision < 0 ? 2 : precision, false)};
        case 'D':
        case 'd':
            // The sign does not count towards the width: -5 with "D3" prints "-005".
            // Floating-point values leave the switch and are reported as not applied.
            if (const auto* integer = std::get_if<FormatArg::Integer>(&value)) {
                std::string digits = std::to_string(integer->magnitude);
                if (static_cast<int>(digits.size()) < precision)
                    digits.insert(0, precision - digits.size(), '0');
                return {(integer->negative ? "-" : "") + digits};
            }
            break;
    }
    return {Default(value), false};
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte accented letter
// takes one column of padding.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80;
    return count;
}

// A positive alignment pads on the left and a negative one on the right. Text wider than the
// alignment is never cut.
void AppendAligned(std::string& out, const std::string& text, int alignment) {
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t length = CodePoints(text);
    const std::size_t padding = width > length ? width - length : 0;
    if (alignment > 0) out.append(padding, ' ');
    out += text;
    if (alignment < 0) out.append(padding, ' ');
}

struct Item {
    std::size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

// The text between '{' and '}': index[,alignment][:format], blanks allowed around the parts.
std::optional<Item> ParseItem(std::string_view body) {
    Item item;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < body.size() && body[i] == ' ') ++i;
    };
    // Stops as soon as the value passes the limit, so a long run of digits cannot overflow. It
    // fails when there is no digit at all.
    auto readNumber = [&](std::size_t& value, std::size_t limit) {
        const std::size_t start = i;
        value = 0;
        while (i < body.size() && IsDigit(body[i]) && value <= limit) value = value * 10 + (body[i++] - '0');
        return i > start && value <= limit;
    };
    // No blanks are skipped before the index, so "{ 0}" is malformed while "{0 }" is accepted.
    if (!readNumber(item.index, 1'000'000)) return std::nullopt;
    skipBlanks();
    if (i < body.size() && body[i] == ',') {
        ++i;
        skipBlanks();
        const bool left = i < body.size() && body[i] == '-';
        if (left) ++i;
        std::size_t width = 0;
        if (!readNumber(width, kMaxAlignment)) return std::nullopt;
        item.alignment = left ? -static_cast<int>(width) : static_cast<int>(width);
        skipBlanks();
    }
    if (i < body.size() && body[i] == ':')
        item.format = body.substr(i + 1);
    else if (i < body.size())
        return std::nullopt;
    // `FormatList` ends an item at the first '}', so "{0:{1}}" arrives here as "0:{1" and is
    // refused.
    if (item.format.find('{') != std::string_view::npos) return std::nullopt;
    return item;
}

void WarnOnce(std::string_view format, std::string_view problem) {
    static std::mutex mutex;
    static std::unordered_set<std::string> reported;
    {
        std::lock_guard lock(mutex);
        // Once 256 different formats are recorded, further ones are dropped silently, which bounds
        // both memory and log. The key is the format alone, so a second problem with the same text
        // is not logged.
        if (reported.size() >= 256 || !reported.emplace(format).second) return;
    }
    Log::Warning("Format text \"{}\": {}", format, problem);
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::string_view problem;  // the first one is reported
    auto note = [&](std::string_view what) {
        if (problem.empty()) problem = what;
    };
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // A doubled brace stands for one literal brace, so "{{0}}" prints "{0}".
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if (c == '{' && !doubled) {
            const std::size_t close = format.find('}', i + 1);
            const std::size_t end = close == std::string_view::npos ? format.size() : close + 1;
            const auto item = close == std::string_view::npos
                                  ? std::nullopt
                                  : ParseItem(format.substr(i + 1, close - i - 1));
            // A malformed item, or one whose index has no argument, is copied out as written so
            // that it stays visible in the text.
            if (!item || item->index >= args.size()) {
                note(item ? "an item names a missing argument" : "malformed item");
                out += format.substr(i, end - i);
            } else {
                Formatted formatted = FormatValue(args[item->index].Get(), item->format);
                if (!formatted.applied) note("a format does not apply to its argument");
                AppendAligned(out, formatted.text, item->alignment);
            }
            i = end;
        } else if (c == '{' || c == '}') {
            // A single '{' was taken by the item branch, so an undoubled brace here can only be
            // '}'. It is printed all the same.
            if (!doubled) note("lone '}'");
            out += c;
            i += doubled ? 2 : 1;
        } else {
            // Copies the whole run up to the next brace at once; `min` turns "not found" into the
            // end of the text.
            const std::size_t next = std::min(format.find_first_of("{}", i), format.size());
            out += format.substr(i, next - i);
            i = next;
        }
    }
    if (!problem.empty()) WarnOnce(format, problem);
    return out;
}

// Takes the bare format, "N2" rather than "{0:N2}", so braces have no special meaning here.
std::string FormatNumber(const FormatArg& value, std::string_view format) {
    Formatted formatted = FormatValue(value.Get(), format);
    if (!formatted.applied) WarnOnce(format, "the format does not apply to its argument");
    // A member of a local is not moved implicitly on return, so without `std::move` the string
    // would be copied.
    return std::move(formatted.text);
}

}  // namespace engine
