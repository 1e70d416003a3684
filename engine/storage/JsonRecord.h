#pragma once
// Plain records as JSON: fields in declaration order, read by name with the current value as the
// default, unknown members ignored. Saved files and content depend on this exact shape.
#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;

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
Json ToJson(const T& value);

template <class T>
Json ToJson(const std::optional<T>& value) {
    // An absent text is written as "", an absent list as [], an absent record as its defaults.
    if (value) return ToJson(*value);
    if constexpr (std::is_same_v<T, std::string>) return Json("");
    else if constexpr (IsVector<T>::value) return Json::array();
    else return ToJson(T{});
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
        out = static_cast<T>(json.get<std::underlying_type_t<T>>());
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
}  // namespace engine

#define ENGINE_JSON_WRITE_MEMBER(member) ::engine::json_detail::WriteMember(engine_json_j, #member, engine_json_r.member);
#define ENGINE_JSON_READ_MEMBER(member) ::engine::json_detail::ReadMember(engine_json_j, #member, engine_json_r.member);

// Declares to_json/from_json over ordered_json for a plain record. Use beside the type, in its namespace.
#define ENGINE_JSON_RECORD(Type, ...)                                                         \
    inline void to_json(::engine::Json& engine_json_j, const Type& engine_json_r) {           \
        engine_json_j = ::engine::Json::object();                                             \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_WRITE_MEMBER, __VA_ARGS__))      \
    }                                                                                         \
    inline void from_json(const ::engine::Json& engine_json_j, Type& engine_json_r) {         \
        if (!engine_json_j.is_object())                                                       \
            throw ::engine::Json::type_error::create(302, "expected an object", &engine_json_j); \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))       \
    }
