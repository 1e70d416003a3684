/*
 * Looks layer names up in a fixed array, so a layer's position in it is its drawing rank.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 6> kLayers{"Background", "Default", "Characters",
                                                  "Foreground", "Effects", "Overlay"};
// Must stay the position of "Default" in kLayers: a layer inserted before it shifts the number.
constexpr int kDefaultIndex = 1;

}  // namespace

std::span<const std::string_view> SortingLayers::Names() {
    return kLayers;
}

bool SortingLayers::Exists(std::string_view name) {
    return std::find(kLayers.begin(), kLayers.end(), name) != kLayers.end();
}

int SortingLayers::Index(std::string_view name) {
    const auto it = std::find(kLayers.begin(), kLayers.end(), name);
    if (it != kLayers.end()) return static_cast<int>(it - kLayers.begin());
    static std::mutex mutex;
    static std::set<std::string, std::less<>> warned;
    // The set of reported names is shared by all callers, so the lock is held across the insertion
    // and the log call.
    std::lock_guard lock(mutex);
    if (warned.emplace(name).second)
        Log::Warning("Unknown sorting layer \"{}\" is drawn as \"Default\"", name);
    return kDefaultIndex;
}

}  // namespace engine
