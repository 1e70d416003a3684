/*
 * Serves configuration values in two stages: a fetch fills fetched_, and only Activate copies it
 * to active_, which the getters read before falling back to defaults_. Fetch goes through
 * RunOnWorker to FetchNow, which either keeps the recent values or replaces them from
 * ReadServerValues. FetchNow and Activate save the cache file and the constructor loads it, so
 * fetched and active values carry over to the next run. Defaults are not saved, so each run that
 * relies on them must call SetDefaults.
 */
#include "game/services/clients/local/LocalRemoteConfigBackend.h"

#include <charconv>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/JsonRecord.h"

namespace Brisolo::Services {
namespace {

constexpr std::size_t MaxFileBytes = 1 << 20;

// The text a server would send for a default: the float's shortest round-trip text, or the integer.
std::string DefaultText(const RemoteDefaultValue& value) {
    // The generic lambda sees the stored type itself, so a float 0.1f becomes "0.1" and not
    // "0.10000000149011612", the text it would have as a double.
    return std::visit(
        [](auto v) {
            char buffer[32];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
            return ec == std::errc{} ? std::string(buffer, end) : std::string();
        },
        value);
}

// A server value as text; null for the kinds a server cannot serve (objects, arrays, null).
std::optional<std::string> ServerText(const engine::Json& value) {
    // Taken without dump, which would put the text in quotes; the number 5 becomes "5" and true
    // becomes "true".
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number() || value.is_boolean()) return value.dump();
    return std::nullopt;
}

// The file's JSON when it is an object, else why not.
engine::Result<engine::Json> ReadJsonObject(const std::filesystem::path& path) {
    auto text = engine::ReadFileBounded(path, MaxFileBytes);
    if (!text) return engine::Result<engine::Json>::Failure(text.Error());
    auto json = engine::ParseJson(text.Value());
    if (json && !json.Value().is_object()) return engine::Result<engine::Json>::Failure("not a JSON object");
    return json;
}

engine::Json ValuesJson(const std::map<std::string, std::string, std::less<>>& values) {
    engine::Json object = engine::Json::object();
    for (const auto& [key, text] : values) object[key] = text;
    return object;
}

// The reverse of ValuesJson for cache data: anything but an object gives an empty map, and members
// that are not strings are skipped.
std::map<std::string, std::string, std::less<>> ValuesFrom(const engine::Json& object) {
    std::map<std::string, std::string, std::less<>> values;
    if (!object.is_object()) return values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace

std::shared_ptr<LocalRemoteConfigBackend> LocalRemoteConfigBackend::Create(std::filesystem::path dataDir,
                                                                           const engine::Clock& clock,
                                                                           WorkerStarter startWorker) {
    // RunOnWorker calls shared_from_this, which needs a shared_ptr owner. The constructor is
    // private to ensure one, and make_shared could not reach it.
    return std::shared_ptr<LocalRemoteConfigBackend>(
        new LocalRemoteConfigBackend(std::move(dataDir), clock, std::move(startWorker)));
}

LocalRemoteConfigBackend::LocalRemoteConfigBackend(std::filesystem::path dataDir, const engine::Clock& clock,
                                                   WorkerStarter startWorker)
    : dataDir_(std::move(dataDir)), clock_(clock), startWorker_(std::move(startWorker)) {
    // No other thread can hold the object yet, so LoadCache takes no lock.
    LoadCache();
}

void LocalRemoteConfigBackend::RunOnWorker(const char* origin, std::function<void()> work) {
    // The worker keeps the backend alive; a worker told to stop (the engine is going) drops its work.
    startWorker_([self = shared_from_this(), origin, work = std::move(work)](std::stop_token stop) {
        if (!stop.stop_requested()) engine::Contain(origin, work);
    });
}

void LocalRemoteConfigBackend::CheckDependencies(std::function<void(BackendDependencyStatus)> onDone) {
    RunOnWorker("LocalRemoteConfigBackend.CheckDependencies",
                [onDone = std::move(onDone)] { onDone(BackendDependencyStatus::Available); });
}

void LocalRemoteConfigBackend::SetDefaults(RemoteDefaults defaults, std::function<void()> onTaken) {
    {
        std::lock_guard lock(mutex_);
        // The new set replaces the old one whole: a key missing from it loses its earlier default.
        defaults_.clear();
        for (const auto& [key, value] : defaults) defaults_[key] = DefaultText(value);
    }
    // Called after the lock is released, as the mutex is not recursive and the callback may read
    // values.
    onTaken();
}

void LocalRemoteConfigBackend::Fetch(engine::TimeSpan cacheExpiration,
                                     std::function<void(bool succeeded)> onDone) {
    // The raw this stays valid because the closure made in RunOnWorker holds a shared_ptr next to
    // the work.
    RunOnWorker("LocalRemoteConfigBackend.Fetch",
                [this, cacheExpiration, onDone = std::move(onDone)] { onDone(FetchNow(cacheExpiration)); });
}

bool LocalRemoteConfigBackend::FetchNow(engine::TimeSpan cacheExpiration) {
    const std::int64_t now = clock_.ToFileTime(clock_.UtcNow());
    {
        // With a last fetch at 1000 and an expiration of 600 ticks, the age of 500 at 1500 keeps
        // fetched_, while at 1600 or at 900 the file is read. An expiration of zero reads it every
        // time.
        std::lock_guard lock(mutex_);
        // A clock set back before the last fetch does not keep the old values forever.
        if (lastFetchFileTime_ && now >= *lastFetchFileTime_ &&
            now - *lastFetchFileTime_ < cacheExpiration.Ticks()) {
            return true;
        }
    }
    // Read without the lock, so the getters are not held up by the disk. A failed read leaves
    // fetched_ and the last fetch time as they were.
    std::optional<Values> server = ReadServerValues();
    if (!server) return false;
    std::lock_guard lock(mutex_);
    fetched_ = std::move(*server);
    lastFetchFileTime_ = now;
    SaveCacheLocked();
    return true;
}

void LocalRemoteConfigBackend::Activate() {
    std::lock_guard lock(mutex_);
    // A copy, since fetched_ is still needed by later fetches within the cache time. With nothing
    // fetched, active_ becomes empty and the defaults answer.
    active_ = fetched_;
    SaveCacheLocked();
}

std::optional<std::string> LocalRemoteConfigBackend::ValueText(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

double LocalRemoteConfigBackend::GetDouble(const std::string& key) const {
    const std::string text = ValueText(key).value_or("");
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "1.5" gives 1.5, while "1.5x", "true" and an unknown key
    // give 0.0.
    return ec == std::errc{} && end == text.data() + text.size() ? value : 0.0;
}

std::string LocalRemoteConfigBackend::GetString(const std::string& key) const {
    return ValueText(key).value_or("");
}

std::optional<LocalRemoteConfigBackend::Values> LocalRemoteConfigBackend::ReadServerValues() const {
    const std::filesystem::path path = dataDir_ / ServerValuesFileName;
    std::error_code error;
    // A missing file counts as a successful fetch of no values and empties fetched_, unlike an
    // unreadable one, which returns nullopt.
    if (!std::filesystem::exists(path, error)) return Values{};
    auto json = ReadJsonObject(path);
    if (!json) {
        engine::Log::Error("Remote configuration fetch failed: {} cannot be read ({})", path.string(),
                           json.Error());
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : json.Value().items()) {
        if (auto serverText = ServerText(value)) {
            values[key] = std::move(*serverText);
        } else {
            engine::Log::Warning("Remote configuration value '{}' ignored: not a text, number or boolean",
                                 key);
        }
    }
    return values;
}

void LocalRemoteConfigBackend::LoadCache() {
    const std::filesystem::path path = dataDir_ / CacheFileName;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    auto cache = ReadJsonObject(path);
    std::string problem = cache ? std::string() : cache.Error();
    if (cache) {
        // Absent when values were activated before anything was ever fetched.
        auto lastFetch = cache.Value().find("lastFetch");
        const bool present = lastFetch != cache.Value().end();
        if (present && !lastFetch->is_number_integer()) problem = "\"lastFetch\" is not a whole number";
        // Checked against the calendar's range here, so the age of the cache can be taken safely.
        constexpr std::int64_t kFirst = -engine::DateTime::FileTimeEpochTicks;
        // File times count from 1601 and calendar ticks from year 1, so subtracting the epoch
        // turns the calendar's limits into file times, the first of them negative.
        constexpr std::int64_t kLast = engine::DateTime::MaxTicks - engine::DateTime::FileTimeEpochTicks;
        // An unsigned number above the int64 range would turn negative if read as signed, so that
        // branch compares as unsigned before the value is taken.
        if (present && problem.empty()) {
            const bool inRange =
                lastFetch->is_number_unsigned()
                    ? lastFetch->get<std::uint64_t>() <= std::uint64_t{kLast}
                    : lastFetch->get<std::int64_t>() >= kFirst && lastFetch->get<std::int64_t>() <= kLast;
            if (inRange)
                lastFetchFileTime_ = lastFetch->get<std::int64_t>();
            else
                problem = "\"lastFetch\" is not a date between the years 1 and 9999";
        }
    }
    if (!problem.empty()) {
        engine::Log::Error("Remote configuration cache {} is damaged ({}); fetching afresh", path.string(),
                           problem);
        if (auto moved = engine::MoveDamagedFileAside(path, clock_.Now()); !moved)
            engine::Log::Error("{}", moved.Error());
        // Nothing was taken from the file: with no last fetch time the next Fetch reads the server
        // file, and until an Activate the getters answer from the defaults.
        return;
    }
    fetched_ = ValuesFrom(cache.Value().value("fetched", engine::Json::object()));
    active_ = ValuesFrom(cache.Value().value("active", engine::Json::object()));
}

void LocalRemoteConfigBackend::SaveCacheLocked() const {
    engine::Json cache = engine::Json::object();
    // Left out rather than written as zero, which LoadCache would accept as a real date.
    if (lastFetchFileTime_) cache["lastFetch"] = *lastFetchFileTime_;
    cache["fetched"] = ValuesJson(fetched_);
    cache["active"] = ValuesJson(active_);
    // A failed write is only logged; the values in memory stay in use for this run.
    if (auto written = engine::WriteFileAtomic(dataDir_ / CacheFileName, engine::DumpJson(cache)); !written) {
        engine::Log::Error("Remote configuration cache cannot be written: {}", written.Error());
    }
}

}  // namespace Brisolo::Services
