#pragma once
// The remote-configuration side of the mobile backend: built-in defaults, a cached fetch of the
// server's values and their activation. Completions may run on the client's worker threads or on the
// calling thread; they never wait for the main thread. The value getters are safe from any thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"

namespace Brisolo::Services {

enum class BackendDependencyStatus { Available, Missing, UpdateRequired, Failed };

inline std::string_view ToString(BackendDependencyStatus status) {
    switch (status) {
        case BackendDependencyStatus::Available:
            return "available";
        case BackendDependencyStatus::Missing:
            return "missing";
        case BackendDependencyStatus::UpdateRequired:
            return "update required";
        case BackendDependencyStatus::Failed:
            return "failed";
    }
    return "unknown";
}

// A built-in default: a single-precision number or a 32-bit whole number.
using RemoteDefaultValue = std::variant<float, std::int32_t>;
// The defaults in the order they were registered.
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefaultValue>>;

class IRemoteConfigBackend {
public:
    virtual ~IRemoteConfigBackend() = default;

    // Checks (and where it can, fixes) what the backend needs on this device.
    virtual void CheckDependencies(std::function<void(BackendDependencyStatus)> onDone) = 0;
    virtual void SetDefaults(RemoteDefaults defaults, std::function<void()> onTaken) = 0;
    // Values fetched less than `cacheExpiration` ago are reused instead of asking the server.
    virtual void Fetch(engine::TimeSpan cacheExpiration, std::function<void(bool succeeded)> onDone) = 0;
    // Makes the fetched values the active ones; returns once they are.
    virtual void Activate() = 0;

    // The active value of a key (server value, else default): as a number (0 when it is none) or as
    // text (empty when the key has no value at all).
    virtual double GetDouble(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace Brisolo::Services
