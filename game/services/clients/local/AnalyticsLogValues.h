#pragma once
// How the local sinks write the values they receive: each with its exact type ("text", "int32",
// "int64", "double", "float", "bool", "enum"), so a test can tell what reached which sink.
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Services {

// [{"key", "type", "value"}, ...] in the given order; an enumeration also has "enumType" and its
// value is the value's name.
engine::Json LoggedParameters(const AnalyticsDictionary& parameters);
engine::Json LoggedParameters(const SinkParameters& parameters);
// [{"type", "value"}, ...].
engine::Json LoggedArguments(const std::vector<AnalyticsValue>& arguments);

}  // namespace Brisolo::Services
