/*
 * Filters an event's parameters down to the value types a sink can carry, deciding for each value
 * by its exact variant type.
 */
#include "game/services/analytics/AnalyticsConversion.h"

#include <optional>
#include <type_traits>

namespace Brisolo::Services {
namespace {

std::optional<SinkValue> ToSinkValue(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::optional<SinkValue> {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::int64_t> ||
                          std::is_same_v<T, double>) {
                return SinkValue(v);
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return SinkValue(static_cast<std::int64_t>(v));
            } else {
                return std::nullopt;
            }
        },
        value);
}

}  // namespace

SinkParameters ToSinkParameters(const AnalyticsDictionary& dictionary) {
    SinkParameters parameters;
    for (const auto& [key, value] : dictionary) {
        // A value that cannot be carried takes its key with it: "a" 3 and "b" true give just "a"
        // with a 64-bit 3. The result can therefore be shorter than the dictionary, or empty.
        if (auto converted = ToSinkValue(value)) parameters.emplace_back(key, std::move(*converted));
    }
    return parameters;
}

}  // namespace Brisolo::Services
