#pragma once
// The project's sorting layers, back to front. A constant list: layers are few, change rarely and
// are referred to by name from scenes and prefabs, so a typo should be found by a test, not by a
// designer looking at the screen.
#include <span>
#include <string_view>

namespace engine {

class SortingLayers {
public:
    // "Background", "Default", "Characters", "Foreground", "Effects", "Overlay".
    static std::span<const std::string_view> Names();
    static bool Exists(std::string_view name);
    // The drawing rank of a layer; an unknown name logs a warning (once per name) and ranks as "Default".
    static int Index(std::string_view name);
};

}  // namespace engine
