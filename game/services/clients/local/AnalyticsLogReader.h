#pragma once
// Reads a local analytics log back (tests, the headless harness). A line that is not a JSON object
// (an event cut short by a crash, say) is skipped with a warning.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/services/clients/local/LocalAnalyticsLog.h"

namespace Brisolo::Services {

struct LoggedValue {
    std::string key;   // empty for an argument-list entry
    std::string type;  // "text", "int32", "int64", "double", "float", "bool" or "enum"
    engine::Json value;
    bool operator==(const LoggedValue&) const = default;
};

struct LoggedCall {
    std::string kind;  // "event", "adRevenue", "limitDataSharing", "playerLevel" or "appOpen"
    std::string name;  // events only
    std::vector<LoggedValue> parameters;
    std::vector<LoggedValue> arguments;
    engine::Json line;  // the whole line, for the other fields ("record", "value", "time")
};

// Every call in the sink's log, oldest first; none when the log does not exist.
std::vector<LoggedCall> ReadAnalyticsLog(const std::filesystem::path& dataDir, AnalyticsSink sink);

}  // namespace Brisolo::Services
