#pragma once
// Compact JSON appended straight to one text buffer, byte for byte what DumpJson makes of the same
// values through a tree, without building the tree. Records declared with ENGINE_JSON_RECORD write
// themselves through it.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

namespace engine {

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Double(double value);  // not finite: null
    void String(std::string_view text);

    template <class T>
    void Member(std::string_view name, const T& value);

private:
    void Separate() {
        if (needComma_) out_ += ',';
        needComma_ = true;
    }
    void Open(char bracket) {
        Separate();
        out_ += bracket;
        needComma_ = false;
    }
    void Close(char bracket) {
        out_ += bracket;
        needComma_ = true;
    }
    void Escaped(std::string_view text);

    std::string& out_;
    bool needComma_ = false;
};

namespace json_detail {

// A 32-bit float is written with its own shortest round-trip text (0.1, not 0.10000000149011612).
inline double FloatForText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc{}) return value;
    double wide = value;
    std::from_chars(buffer, end, wide);
    return wide;
}

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
void Write(JsonWriter& writer, const T& value);

template <class T>
void Write(JsonWriter& writer, const std::optional<T>& value) {
    // An absent text is written as "", an absent list as [], an absent record as its defaults.
    if (value) {
        Write(writer, *value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String("");
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        writer.EndArray();
    } else {
        Write(writer, T{});
    }
}

template <class T>
void Write(JsonWriter& writer, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_same_v<T, float>) {
        writer.Double(FloatForText(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Double(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Integer(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        writer.String(value);
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        for (const auto& item : value) Write(writer, item);
        writer.EndArray();
    } else {
        engine_json_write(writer, value);  // a record, found beside its type
    }
}

}  // namespace json_detail

template <class T>
void JsonWriter::Member(std::string_view name, const T& value) {
    Key(name);
    json_detail::Write(*this, value);
}

}  // namespace engine
