#pragma once
// Plain records as JSON: fields in declaration order, read by name with the current value as the
// default, unknown members ignored. Saved files and content depend on this exact shape.
// Whole-number fields take only whole JSON numbers that fit them; anything else is a type error, so
// a damaged file fails its load instead of wrapping around.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonStreamReader.h"
#include "engine/storage/JsonWriter.h"
#include "engine/storage/Result.h"

namespace engine {

using Json = nlohmann::ordered_json;

struct ParseOptions {
    bool rejectDuplicateKeys = false;  // a key twice in one object fails the parse
    int maxDepth = 64;                 // nested arrays and objects
    std::size_t maxBytes = std::size_t{64} << 20;
};

// Compact text, no whitespace; invalid UTF-8 in strings is replaced (U+FFFD) instead of throwing.
std::string DumpJson(const Json& json);
// Strict parse (no comments, nothing after the value, valid UTF-8); never throws.
Result<Json> ParseJson(std::string_view text, const ParseOptions& options = {});

namespace json_detail {

template <class T>
Json ToJson(const T& value);

template <class T>
Json ToJson(const std::optional<T>& value) {
    // An absent text is written as "", an absent list as [], an absent record as its defaults.
    if (value) return ToJson(*value);
    if constexpr (std::is_same_v<T, std::string>)
        return Json("");
    else if constexpr (IsVector<T>::value)
        return Json::array();
    else
        return ToJson(T{});
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return Json(FloatForText(value));
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else {
        return Json(value);
    }
}

template <class T>
void FromJson(const Json& json, T& out);

template <class T>
T WholeNumber(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (std::in_range<T>(value)) return static_cast<T>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (std::in_range<T>(value)) return static_cast<T>(value);
    } else if (json.is_number_float()) {
        // 2^53 keeps the conversion exact; a whole number written as 3.0 still reads.
        const double value = json.get<double>();
        if (std::trunc(value) == value && std::fabs(value) <= 9007199254740992.0 &&
            std::in_range<T>(static_cast<std::int64_t>(value)))
            return static_cast<T>(value);
    } else {
        throw Json::type_error::create(302, "expected a whole number", &json);
    }
    throw Json::out_of_range::create(406, "number does not fit the field", &json);
}

template <class T>
void FromJson(const Json& json, std::optional<T>& out) {
    if (json.is_null()) {
        out.reset();
        return;
    }
    T value{};
    FromJson(json, value);
    out = std::move(value);
}

template <class T>
void FromJson(const Json& json, T& out) {
    if constexpr (IsVector<T>::value) {
        if (!json.is_array()) throw Json::type_error::create(302, "expected an array", &json);
        T items;
        items.reserve(json.size());
        for (const auto& element : json) {
            typename T::value_type item{};
            FromJson(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        FromJson(json, number);
        out = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        out = WholeNumber<T>(json);
    } else {
        json.get_to(out);
    }
}

template <class T>
void WriteMember(Json& json, const char* name, const T& value) {
    json[name] = ToJson(value);
}

template <class T>
void ReadMember(const Json& json, const char* name, T& value) {
    auto it = json.find(name);
    if (it != json.end()) FromJson(*it, value);
}

}  // namespace json_detail

// Reads a record (anything with from_json) without letting a type error escape.
template <class T>
Result<T> ReadRecord(const Json& json) {
    try {
        T record{};
        json_detail::FromJson(json, record);
        return Result<T>::Success(std::move(record));
    } catch (const Json::exception& error) {
        return Result<T>::Failure(error.what());
    }
}

}  // namespace engine

#define ENGINE_JSON_WRITE_MEMBER(member) \
    ::engine::json_detail::WriteMember(engine_json_j, #member, engine_json_r.member);
#define ENGINE_JSON_READ_MEMBER(member) \
    ::engine::json_detail::ReadMember(engine_json_j, #member, engine_json_r.member);

#define ENGINE_JSON_STREAM_MEMBER(member) engine_json_w.Member(#member, engine_json_r.member);
#define ENGINE_JSON_TARGET_MEMBER(member) \
    if (engine_json_key == #member) return ::engine::json_read::TargetOf(engine_json_r.member);

// Declares, for a plain record, to_json/from_json over ordered_json and the streaming pair the save
// uses: engine_json_write (JsonWriter) and engine_json_member (JsonStreamReader). The streaming pair
// are templates so that records whose fields they cannot take still compile as long as nobody
// streams them. Use beside the type, in its namespace.
#define ENGINE_JSON_RECORD(Type, ...)                                                                  \
    inline void to_json(::engine::Json& engine_json_j, const Type& engine_json_r) {                    \
        engine_json_j = ::engine::Json::object();                                                      \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__))               \
    }                                                                                                  \
    inline void from_json(const ::engine::Json& engine_json_j, Type& engine_json_r) {                  \
        if (!engine_json_j.is_object())                                                                \
            throw ::engine::Json::type_error::create(302, "expected an object", &engine_json_j);       \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))                \
    }                                                                                                  \
    template <std::same_as<Type> EngineJsonSelf>                                                       \
    void engine_json_write(::engine::JsonWriter& engine_json_w, const EngineJsonSelf& engine_json_r) { \
        engine_json_w.BeginObject();                                                                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_STREAM_MEMBER, __VA_ARGS__))              \
        engine_json_w.EndObject();                                                                     \
    }                                                                                                  \
    template <std::same_as<Type> EngineJsonSelf>                                                       \
    ::engine::JsonTarget engine_json_member(EngineJsonSelf& engine_json_r,                             \
                                            std::string_view engine_json_key) {                        \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_TARGET_MEMBER, __VA_ARGS__))              \
        return ::engine::JsonTarget::Skip();                                                           \
    }
