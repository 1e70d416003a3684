#pragma once
// Values of analytics events. The game puts in texts, whole numbers, booleans and enumeration values;
// the usage-analytics and backend sinks carry only texts, 64-bit whole numbers and doubles.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Brisolo::Services {

// An enumeration value with its type's name, kept apart from plain numbers.
struct AnalyticsEnum {
    std::string typeName;
    std::string valueName;
    std::int32_t value = 0;
    bool operator==(const AnalyticsEnum&) const = default;
};

using AnalyticsValue =
    std::variant<std::string, std::int32_t, std::int64_t, double, float, bool, AnalyticsEnum>;

// An event's parameters in insertion order (their order reaches the sinks).
using AnalyticsDictionary = std::vector<std::pair<std::string, AnalyticsValue>>;

// What the usage-analytics and backend clients carry.
using SinkValue = std::variant<std::string, std::int64_t, double>;
using SinkParameters = std::vector<std::pair<std::string, SinkValue>>;

}  // namespace Brisolo::Services
