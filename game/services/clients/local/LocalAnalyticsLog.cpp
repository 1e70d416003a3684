/*
 * Turns each analytics call into one JSON line and appends it to the file of its sink. Write
 * builds the full text before it takes the mutex, so threads wait on each other only for the file
 * access in AppendLine. A failed append loses that event, and the next event tries the file again.
 */
#include "game/services/clients/local/LocalAnalyticsLog.h"

#include <fstream>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Brisolo::Services {

std::string_view AnalyticsSinkName(AnalyticsSink sink) {
    switch (sink) {
        case AnalyticsSink::Attribution:
            return "attribution";
        case AnalyticsSink::UsageAnalytics:
            return "usage";
        case AnalyticsSink::Backend:
            return "backend";
    }
    return "unknown";
}

std::filesystem::path AnalyticsLogPath(const std::filesystem::path& dataDir, AnalyticsSink sink) {
    return dataDir / "analytics" / (std::string(AnalyticsSinkName(sink)) + ".jsonl");
}

LocalAnalyticsLog::LocalAnalyticsLog(const std::filesystem::path& dataDir, AnalyticsSink sink,
                                     const engine::Clock& clock)
    : path_(AnalyticsLogPath(dataDir, sink)), sinkName_(AnalyticsSinkName(sink)), clock_(clock) {}

void LocalAnalyticsLog::Write(std::string_view kind, const engine::Json& fields) {
    engine::Json line = engine::Json::object();
    line["sink"] = sinkName_;
    line["kind"] = kind;
    // Copied after "sink" and "kind", so a field with one of those names would replace it, while
    // "time" is set last and wins over a field of that name.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    line["time"] = clock_.Now().ToString("yyyy-MM-ddTHH:mm:ss.fff");
    const std::string text = engine::DumpJson(line) + "\n";

    std::lock_guard lock(mutex_);
    if (AppendLine(text)) return;
    if (!failureLogged_)
        engine::Log::Error("Analytics log {} cannot be written; its events are lost", path_.string());
    failureLogged_ = true;
}

bool LocalAnalyticsLog::AppendLine(const std::string& line) {
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    if (!file) {
        // The folder appears with the first event (and again if someone removed it).
        std::error_code ignored;
        std::filesystem::create_directories(path_.parent_path(), ignored);
        file.open(path_, std::ios::binary | std::ios::app);
    }
    if (!file) return false;
    file.write(line.data(), static_cast<std::streamsize>(line.size()));
    // Closing flushes the buffer, so a full disk that the write did not notice still shows up in
    // the fail check.
    file.close();
    return !file.fail();
}

}  // namespace Brisolo::Services
