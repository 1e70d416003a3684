#pragma once
// What the usage-analytics and backend sinks can carry of an event's parameters.
#include "game/services/clients/AnalyticsValue.h"

namespace Brisolo::Services {

// In the dictionary's order, by exact type: texts stay texts, 32-bit whole numbers widen to 64 bits,
// 64-bit whole numbers and doubles stay; booleans, floats and enumeration values are dropped.
SinkParameters ToSinkParameters(const AnalyticsDictionary& dictionary);

}  // namespace Brisolo::Services
