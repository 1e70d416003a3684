/*
 * Turns the text of one sink's log file back into call records, line by line. ReadAnalyticsLog
 * loads the file whole, cuts it at newlines and parses each piece as JSON, then Text and Values
 * pull out the fields. Absent or mistyped fields become empty strings or lists, so a line is
 * dropped only when it is empty or not a JSON object.
 */
#include "game/services/clients/local/AnalyticsLogReader.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace Brisolo::Services {
namespace {

constexpr std::size_t MaxLogBytes = std::size_t{256} << 20;

std::string Text(const engine::Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Entries that are not objects are passed over, so the result can be shorter than the logged list.
// An entry without "value" gets a null Json. An enumeration's "enumType" is not copied, but stays
// readable through LoggedCall::line.
std::vector<LoggedValue> Values(const engine::Json& line, const char* key) {
    std::vector<LoggedValue> values;
    auto list = line.find(key);
    if (list == line.end() || !list->is_array()) return values;
    for (const engine::Json& entry : *list) {
        if (!entry.is_object()) continue;
        auto value = entry.find("value");
        values.push_back(
            {Text(entry, "key"), Text(entry, "type"), value != entry.end() ? *value : engine::Json()});
    }
    return values;
}

}  // namespace

std::vector<LoggedCall> ReadAnalyticsLog(const std::filesystem::path& dataDir, AnalyticsSink sink) {
    const std::filesystem::path path = AnalyticsLogPath(dataDir, sink);
    std::vector<LoggedCall> calls;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return calls;
    auto text = engine::ReadFileBounded(path, MaxLogBytes);
    if (!text) {
        engine::Log::Warning("Analytics log {} cannot be read: {}", path.string(), text.Error());
        return calls;
    }
    std::string_view rest = text.Value();
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const std::size_t end = rest.find('\n');
        const std::string_view lineText = rest.substr(0, end);
        // A last line without a newline gives npos: lineText is then all that was left, and
        // clearing rest ends the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (lineText.empty()) continue;
        auto line = engine::ParseJson(lineText);
        if (!line || !line.Value().is_object()) {
            engine::Log::Warning("Analytics log {} line {} skipped: not an entry", path.string(), lineNumber);
            continue;
        }
        const engine::Json& json = line.Value();
        calls.push_back({Text(json, "kind"), Text(json, "name"), Values(json, "parameters"),
                         Values(json, "arguments"), json});
    }
    return calls;
}

}  // namespace Brisolo::Services
