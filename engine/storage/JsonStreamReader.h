#pragma once
// Records read straight from JSON text with the library's event (SAX) parser, without a tree: each
// value lands in its field as it is parsed. Exactly as strict as ParseJson followed by ReadRecord:
// the same grammar, UTF-8, depth and duplicate-key checks, and the same type and range rules per
// field; unknown members are checked and skipped. A key twice in one object is always refused, as
// the save reads its file: the tree's last-one-wins has no streamed equivalent.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/JsonWriter.h"
#include "engine/storage/Result.h"

namespace engine {

struct ParseOptions;

// One scalar event of the parser.
struct JsonScalar {
    enum class Kind { Null, Boolean, Integer, Unsigned, Float, String };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::int64_t integer = 0;
    std::uint64_t whole = 0;
    double number = 0;
    std::string* text = nullptr;  // the parser's buffer; a field may take it
};

// Where the next value goes: a field's address and how its type takes JSON.
struct JsonTarget {
    struct Ops {
        const char* expects;  // for the type error: "a whole number", "an object", ...
        // Each answers null when the value is taken, else the error.
        const char* (*scalar)(void* value, JsonScalar& scalar);
        // The targets that take an object's members or an array's elements; no ops: a type error.
        JsonTarget (*object)(void* value);
        JsonTarget (*array)(void* value);
        JsonTarget (*member)(void* value, std::string_view key);
        JsonTarget (*element)(void* value);
    };
    const Ops* ops = nullptr;
    void* value = nullptr;

    // Accepts and drops any value (members a record does not read).
    static JsonTarget Skip();
};

namespace json_read {

inline constexpr const char* kTypeError = "";  // the value's JSON type does not fit the field
inline constexpr const char* kRangeError = "number does not fit the field";

// The whole-number rule of the records: integers that fit, or floats with no fraction up to 2^53.
template <class T>
const char* WholeNumber(const JsonScalar& scalar, T& out) {
    switch (scalar.kind) {
        case JsonScalar::Kind::Unsigned:
            if (!std::in_range<T>(scalar.whole)) return kRangeError;
            out = static_cast<T>(scalar.whole);
            return nullptr;
        case JsonScalar::Kind::Integer:
            if (!std::in_range<T>(scalar.integer)) return kRangeError;
            out = static_cast<T>(scalar.integer);
            return nullptr;
        case JsonScalar::Kind::Float:
            if (std::trunc(scalar.number) != scalar.number || std::fabs(scalar.number) > 9007199254740992.0 ||
                !std::in_range<T>(static_cast<std::int64_t>(scalar.number)))
                return kRangeError;
            out = static_cast<T>(scalar.number);
            return nullptr;
        default:
            return kTypeError;
    }
}

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
JsonTarget TargetOf(T& value);

inline JsonTarget None(void*) {
    return {};
}
inline JsonTarget NoMember(void*, std::string_view) {
    return {};
}

template <class T>
struct Reader {
    static T& Self(void* value) { return *static_cast<T*>(value); }

    static constexpr const char* Expects() {
        if constexpr (std::is_same_v<T, bool>)
            return "a boolean";
        else if constexpr (std::is_floating_point_v<T>)
            return "a number";
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return "a whole number";
        else if constexpr (std::is_same_v<T, std::string>)
            return "a string";
        else if constexpr (json_detail::IsVector<T>::value)
            return "an array";
        else
            return "an object";
    }

    static const char* Scalar(void* value, JsonScalar& scalar) {
        T& out = Self(value);
        using Kind = JsonScalar::Kind;
        if constexpr (std::is_same_v<T, bool>) {
            if (scalar.kind != Kind::Boolean) return kTypeError;
            out = scalar.boolean;
            return nullptr;
        } else if constexpr (std::is_floating_point_v<T>) {
            switch (scalar.kind) {
                case Kind::Unsigned:
                    out = static_cast<T>(scalar.whole);
                    return nullptr;
                case Kind::Integer:
                    out = static_cast<T>(scalar.integer);
                    return nullptr;
                case Kind::Float:
                    out = static_cast<T>(scalar.number);
                    return nullptr;
                case Kind::Boolean:
                    // The library reads true and false into a float, but not into a double.
                    if constexpr (std::is_same_v<T, double>) return kTypeError;
                    out = static_cast<T>(scalar.boolean);
                    return nullptr;
                default:
                    return kTypeError;
            }
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number{};
            if (const char* error = WholeNumber(scalar, number)) return error;
            out = static_cast<T>(number);
            return nullptr;
        } else if constexpr (std::is_integral_v<T>) {
            return WholeNumber(scalar, out);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (scalar.kind != Kind::String) return kTypeError;
            out.swap(*scalar.text);
            return nullptr;
        } else {
            return kTypeError;
        }
    }

    static JsonTarget Object(void* value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                      json_detail::IsVector<T>::value)
            return {};
        else
            return {&ops, value};
    }
    static JsonTarget Member(void* value, std::string_view key) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string> ||
                      json_detail::IsVector<T>::value)
            return {};
        else
            return engine_json_member(Self(value), key);  // a record, found beside its type
    }
    static JsonTarget Array(void* value) {
        if constexpr (json_detail::IsVector<T>::value) {
            Self(value).clear();
            return {&ops, value};
        } else {
            return {};
        }
    }
    static JsonTarget Element(void* value) {
        if constexpr (json_detail::IsVector<T>::value)
            return TargetOf(Self(value).emplace_back());
        else
            return {};
    }

    static constexpr JsonTarget::Ops ops{Expects(), &Scalar, &Object, &Array, &Member, &Element};
};

// An optional field: null clears it; anything else fills a new value.
template <class T>
struct Reader<std::optional<T>> {
    static std::optional<T>& Self(void* value) { return *static_cast<std::optional<T>*>(value); }

    static const char* Scalar(void* value, JsonScalar& scalar) {
        if (scalar.kind == JsonScalar::Kind::Null) {
            Self(value).reset();
            return nullptr;
        }
        return Reader<T>::Scalar(&Self(value).emplace(), scalar);
    }
    static JsonTarget Object(void* value) { return Reader<T>::Object(&Self(value).emplace()); }
    static JsonTarget Array(void* value) { return Reader<T>::Array(&Self(value).emplace()); }

    static constexpr JsonTarget::Ops ops{Reader<T>::ops.expects, &Scalar, &Object, &Array, &NoMember, &None};
};

template <class T>
JsonTarget TargetOf(T& value) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "a list of booleans has no field to read into");
    return {&Reader<T>::ops, &value};
}

// Parses `text` into `root` (the options' byte and depth bounds hold); the error says what is wrong.
Result<void> ReadInto(std::string_view text, JsonTarget root, const ParseOptions& options);
// The same with a quicker scanner that takes only plain text it is sure of; false when it did not
// take the text, and `root` may then hold part of it.
bool ReadQuickly(std::string_view text, JsonTarget root, const ParseOptions& options);

}  // namespace json_read

// Reads a whole record from JSON text, as ReadRecord(ParseJson(text)) would, without the tree.
template <class T>
Result<T> ReadRecordText(std::string_view text, const ParseOptions& options) {
    T record{};
    if (json_read::ReadQuickly(text, json_read::TargetOf(record), options))
        return Result<T>::Success(std::move(record));
    // The library has the last word, and the error message, on anything the quick scan did not take.
    record = T{};
    if (auto read = json_read::ReadInto(text, json_read::TargetOf(record), options); !read)
        return Result<T>::Failure(read.Error());
    return Result<T>::Success(std::move(record));
}

}  // namespace engine
