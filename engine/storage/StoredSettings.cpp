/*
 * Keeps a map of integers and texts in memory and mirrors it to one JSON file. The constructor
 * fills the map from disk once; after that, reads answer from memory, and a change updates the map
 * and then rewrites the whole file. One mutex covers both steps, so the file follows the order of
 * the changes. A flag set during loading can turn writing off for the object's lifetime.
 */
#include "engine/storage/StoredSettings.h"

#include <cstdint>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
namespace {

// Takes whole numbers that fit an int; 2147483648, 1.0, true and null all give nullopt, which
// makes Load reject the file.
std::optional<int> AsInt(const Json& value) {
    // Unsigned comes first because is_number_integer() is true for unsigned values too:
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check.
    if (value.is_number_unsigned()) {
        if (const auto number = value.get<std::uint64_t>(); std::in_range<int>(number))
            return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        if (const auto number = value.get<std::int64_t>(); std::in_range<int>(number))
            return static_cast<int>(number);
    }
    return std::nullopt;
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path dataDir, const Clock& clock)
    : path_(std::move(dataDir) / FileName) {
    Load(clock);
}

void StoredSettings::Load(const Clock& clock) {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) return;  // first start

    std::string problem;
    if (auto bytes = ReadFileBounded(path_, MaxFileBytes); !bytes) {
        problem = bytes.Error();
    } else if (auto parsed = ParseJson(
                   bytes.Value(), {.rejectDuplicateKeys = true, .maxDepth = 1, .maxBytes = MaxFileBytes});
               !parsed) {
        problem = parsed.Error();
    } else if (!parsed.Value().is_object()) {
        problem = "the top level is not an object";
    } else {
        for (const auto& [key, value] : parsed.Value().items()) {
            if (value.is_string()) {
                values_.emplace(key, value.get<std::string>());
            } else if (const auto number = AsInt(value)) {
                values_.emplace(key, *number);
            } else {
                problem = fmt::format("\"{}\" is neither a 32-bit whole number nor a text", key);
                // One bad entry condemns the whole file; the entries already taken are dropped
                // below.
                break;
            }
        }
    }
    // An empty problem means success, so each failing branch above has to leave a text in it.
    if (problem.empty()) return;

    values_.clear();
    // The file has to leave path_ before the first change, which would otherwise replace it.
    const auto moved = MoveDamagedFileAside(path_, clock.UtcNow());
    if (moved) {
        Log::Error("The stored settings {} are damaged ({}); moved aside to {}, starting empty",
                   path_.string(), problem, moved.Value().string());
    } else {
        // Settings still work in memory, but WriteLocked refuses from here on, so the damaged file
        // stays as it is.
        writable_ = false;
        Log::Error("The stored settings {} are damaged ({}) and {}; starting empty and not saving",
                   path_.string(), problem, moved.Error());
    }
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void StoredSettings::Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The variant compares type as well as content, so replacing the int 1 with the text "1"
        // counts as a change and is written.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    // A failed write is only logged: the new value stays in memory and goes out with the next
    // write, which covers the whole map.
    PersistLocked();
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string defaultValue) const {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

bool StoredSettings::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void StoredSettings::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    PersistLocked();
}

void StoredSettings::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (values_.empty()) return;
    values_.clear();
    PersistLocked();
}

Result<void> StoredSettings::Save() {
    std::lock_guard lock(mutex_);
    return WriteLocked();
}

Result<void> StoredSettings::WriteLocked() const {
    if (!writable_) return Result<void>::Failure("the damaged settings file is still in the way");
    // Starting as an object makes an empty map come out as {} and not null.
    Json json = Json::object();
    for (const auto& [key, value] : values_)
        std::visit([&, &key = key](const auto& v) { json[key] = v; }, value);
    return WriteFileAtomic(path_, DumpJson(json));
}

void StoredSettings::PersistLocked() const {
    if (const auto written = WriteLocked(); !written)
        Log::Error("Cannot save the stored settings {}: {}", path_.string(), written.Error());
}

}  // namespace engine
