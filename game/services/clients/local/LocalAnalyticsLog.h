#pragma once
// One analytics sink's local log: every client call becomes one JSON object on its own line in
// "<data dir>/analytics/<sink>.jsonl", fields in this order: "sink", "kind", the call's own fields,
// "time" (local time of the injected clock). Safe from any thread: a mutex per file, and each line is
// appended through a file opened for appending and closed again, so a reader sees whole lines.
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace engine {
class Clock;
}

namespace Brisolo::Services {

enum class AnalyticsSink { Attribution, UsageAnalytics, Backend };

// "attribution", "usage", "backend".
std::string_view AnalyticsSinkName(AnalyticsSink sink);
std::filesystem::path AnalyticsLogPath(const std::filesystem::path& dataDir, AnalyticsSink sink);

class LocalAnalyticsLog {
public:
    // The clock must outlive the log.
    LocalAnalyticsLog(const std::filesystem::path& dataDir, AnalyticsSink sink, const engine::Clock& clock);

    // `fields` is an object whose members go between "kind" and "time".
    void Write(std::string_view kind, const engine::Json& fields);

private:
    bool AppendLine(const std::string& line);  // mutex_ held

    std::filesystem::path path_;
    std::string sinkName_;
    const engine::Clock& clock_;
    std::mutex mutex_;
    bool failureLogged_ = false;  // mutex_ held; one error line per file, not one per event
};

}  // namespace Brisolo::Services
