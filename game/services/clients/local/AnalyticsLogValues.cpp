/*
 * Converts analytics values to JSON objects that name their C++ type beside the value. Typed does
 * the conversion for one value, and the three public functions wrap it in arrays. Sink values are
 * first widened to AnalyticsValue, so both parameter kinds share one set of type names.
 */
#include "game/services/clients/local/AnalyticsLogValues.h"

#include <type_traits>

namespace Brisolo::Services {
namespace {

// Picks the type name at compile time from the alternative the variant holds, so a 32-bit 7
// becomes {"type": "int32", "value": 7} and a 64-bit 7 differs only in saying "int64".
engine::Json Typed(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            engine::Json typed = engine::Json::object();
            if constexpr (std::is_same_v<T, std::string>) {
                typed["type"] = "text";
                typed["value"] = v;
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                typed["type"] = "int32";
                typed["value"] = v;
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                typed["type"] = "int64";
                typed["value"] = v;
            } else if constexpr (std::is_same_v<T, double>) {
                typed["type"] = "double";
                typed["value"] = v;
            } else if constexpr (std::is_same_v<T, float>) {
                typed["type"] = "float";
                typed["value"] = engine::json_detail::FloatForText(v);
            } else if constexpr (std::is_same_v<T, bool>) {
                typed["type"] = "bool";
                typed["value"] = v;
            } else {
                // An alternative newly added to AnalyticsValue stops the build here instead of
                // being logged as an enumeration.
                static_assert(std::is_same_v<T, AnalyticsEnum>);
                typed["type"] = "enum";
                typed["value"] = v.valueName;
                typed["enumType"] = v.typeName;
            }
            return typed;
        },
        value);
}

// Each SinkValue alternative has to convert to AnalyticsValue, or this does not compile.
AnalyticsValue Widen(const SinkValue& value) {
    return std::visit([](const auto& v) { return AnalyticsValue(v); }, value);
}

// The result is an array rather than an object keyed by name, which keeps the given order and lets
// a repeated key appear as often as it was passed.
template <class Value>
engine::Json Parameters(const std::vector<std::pair<std::string, Value>>& parameters) {
    engine::Json list = engine::Json::array();
    for (const auto& [key, value] : parameters) {
        engine::Json entry = engine::Json::object();
        entry["key"] = key;
        if constexpr (std::is_same_v<Value, SinkValue>) {
            // Merges the typed fields in beside "key". Typed must not write a "key" of its own, as
            // update would replace the parameter's name with it.
            entry.update(Typed(Widen(value)));
        } else {
            entry.update(Typed(value));
        }
        list.push_back(std::move(entry));
    }
    return list;
}

}  // namespace

engine::Json LoggedParameters(const AnalyticsDictionary& parameters) {
    return Parameters(parameters);
}

engine::Json LoggedParameters(const SinkParameters& parameters) {
    return Parameters(parameters);
}

// Arguments are known by position alone, so entries carry no "key".
engine::Json LoggedArguments(const std::vector<AnalyticsValue>& arguments) {
    engine::Json list = engine::Json::array();
    for (const AnalyticsValue& value : arguments) list.push_back(Typed(value));
    return list;
}

}  // namespace Brisolo::Services
