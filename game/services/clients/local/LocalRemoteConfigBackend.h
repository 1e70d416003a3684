#pragma once
// The remote-configuration backend of local runs. The "server" is the optional file
// "<data dir>/remote-config.json", an object of key -> text, number or boolean; a missing file is a
// server without values. Values are kept as the texts the server would send. The last fetch (its UTC
// time as a file-time count and the values it brought) and the active values are kept in
// "<data dir>/remote-config-cache.json", so a fetch within the cache time of the previous one (also
// from an earlier run) reuses its values, and the values activated in an earlier run are active from
// the start. All state is behind one mutex; any thread may call.
//
// The dependency check and the fetch complete on a worker that the starter runs (the engine's owned
// threads, joined before it goes), so call them on the main thread; SetDefaults and Activate complete
// on the calling thread.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "game/services/clients/IRemoteConfigBackend.h"

namespace engine {
class Clock;
}

namespace Brisolo::Services {

class LocalRemoteConfigBackend final : public IRemoteConfigBackend,
                                       public std::enable_shared_from_this<LocalRemoteConfigBackend> {
public:
    using WorkerStarter = std::function<void(std::function<void(std::stop_token)>)>;
    static constexpr std::string_view ServerValuesFileName = "remote-config.json";
    static constexpr std::string_view CacheFileName = "remote-config-cache.json";

    // The clock must outlive the backend.
    static std::shared_ptr<LocalRemoteConfigBackend> Create(std::filesystem::path dataDir,
                                                            const engine::Clock& clock,
                                                            WorkerStarter startWorker);

    void CheckDependencies(std::function<void(BackendDependencyStatus)> onDone) override;
    void SetDefaults(RemoteDefaults defaults, std::function<void()> onTaken) override;
    void Fetch(engine::TimeSpan cacheExpiration, std::function<void(bool succeeded)> onDone) override;
    void Activate() override;
    double GetDouble(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    LocalRemoteConfigBackend(std::filesystem::path dataDir, const engine::Clock& clock,
                             WorkerStarter startWorker);

    void RunOnWorker(const char* origin, std::function<void()> work);
    bool FetchNow(engine::TimeSpan cacheExpiration);  // worker
    std::optional<Values> ReadServerValues() const;
    std::optional<std::string> ValueText(const std::string& key) const;
    void LoadCache();
    void SaveCacheLocked() const;  // mutex_ held

    const std::filesystem::path dataDir_;
    const engine::Clock& clock_;
    const WorkerStarter startWorker_;

    mutable std::mutex mutex_;
    Values defaults_;
    Values fetched_;
    Values active_;
    std::optional<std::int64_t> lastFetchFileTime_;
};

}  // namespace Brisolo::Services
