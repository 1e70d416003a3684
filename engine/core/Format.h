#pragma once
// Culture-invariant composite formatting in the .NET style the game's texts are written in:
//   Format("{0} of {1}", 3, 10)        -> "3 of 10"
//   Format("{0:N0} coins", 1234567)    -> "1,234,567 coins"
//   Format("{0:D2}:{1:D2}", 5, 7)      -> "05:07"
//   Format("{0:0.##} MB", 1.5)         -> "1.5 MB"
// Items are {index[,alignment][:format]}; "{{" and "}}" stand for braces.
//
// Numbers: standard formats N[n] (grouped, default 2 decimals), F[n] (default 2 decimals), D[n]
// (integers, zero-padded); custom formats of 0 and # placeholders, one '.', ',' for grouping, quoted
// or \-escaped literals (no ';' sections, no %, no exponents, no ',' scaling). A double is first
// taken to 15 significant digits and a float to 7, then every rounding is half away from zero, so
// 1.005 formats as "1.01" with "0.##" and 1234.5 as "1,235" with "N0". A result that rounds to zero
// has no minus sign. With no format a double shows up to 15 significant digits and a float up to 7,
// in the "1E+15" style from 1E+15 up (1E+07 for floats) and below 0.0001. Texts ignore formats;
// bools read "True"/"False".
//
// Bad input is never fatal: a malformed item, a missing argument or a lone brace is copied to the
// output as it stands (so it shows on screen), and a format that does not apply to the argument
// (D2 of a float, an unknown letter) formats the argument as if no format were given. Either logs a
// warning, once per format text.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

// One argument of Format: a number, a text or a bool, kept with its own type (floats round to 7
// significant digits, doubles to 15). Texts are borrowed: build these only for the call.
class FormatArg {
public:
    struct Integer {
        bool negative;
        std::uint64_t magnitude;
    };

    // Implicit on purpose: Format's arguments convert at the call.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
        : value_(std::in_place_type<Integer>, MakeInteger(value)) {}
    FormatArg(bool value) : value_(std::in_place_type<bool>, value) {}
    FormatArg(float value) : value_(std::in_place_type<float>, value) {}
    FormatArg(double value) : value_(std::in_place_type<double>, value) {}
    FormatArg(char value) = delete;  // a number or a text? pass a string
    FormatArg(std::string_view value) : value_(std::in_place_type<std::string_view>, value) {}
    FormatArg(const char* value) : FormatArg(std::string_view(value)) {}
    FormatArg(const std::string& value) : FormatArg(std::string_view(value)) {}

    using Value = std::variant<Integer, bool, float, double, std::string_view>;
    const Value& Get() const { return value_; }

private:
    template <std::integral T>
    static Integer MakeInteger(T value) {
        if constexpr (std::is_signed_v<T>) {
            if (value < 0) return {true, std::uint64_t{0} - static_cast<std::uint64_t>(value)};
        }
        return {false, static_cast<std::uint64_t>(value)};
    }

    Value value_;
};

std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(format, list);
}

// One value with one format, as the part after ':' in an item: FormatNumber(1234, "N0") -> "1,234".
std::string FormatNumber(const FormatArg& value, std::string_view format);

}  // namespace engine
