#pragma once
// The small key-value store beside the save file: integers and texts by key, kept in
// "<data dir>/settings.json". Every change is written at once (atomically), as the game expects a
// stored value to survive a crash right after it is set; Save() only writes again. A damaged file is
// moved aside ("settings.json.damaged-<timestamp>"), logged, and the settings start empty. A key read
// with the other type (an int as a text or a text as an int) answers the default. Thread-safe.
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/Result.h"

namespace engine {

class Clock;

class StoredSettings {
public:
    static constexpr std::string_view FileName = "settings.json";
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    // Loads the file; the clock only stamps the name of a damaged file moved aside.
    StoredSettings(std::filesystem::path dataDir, const Clock& clock);

    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int defaultValue = 0) const;
    void SetString(std::string_view key, std::string value);
    std::string GetString(std::string_view key, std::string defaultValue = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    Result<void> Save();

    const std::filesystem::path& FilePath() const { return path_; }

private:
    using Value = std::variant<int, std::string>;

    void Load(const Clock& clock);
    void Set(std::string_view key, Value value);
    Result<void> WriteLocked() const;  // mutex_ held
    void PersistLocked() const;        // writes and logs a failure

    std::filesystem::path path_;
    mutable std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    bool writable_ = true;  // false when a damaged file could not be moved out of the way
};

}  // namespace engine
