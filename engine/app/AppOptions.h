#pragma once
// The executable's command line.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A window's size in screen points.
struct WindowSize {
    int width = 1280;
    int height = 720;
    constexpr bool operator==(const WindowSize&) const = default;
};

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;
    std::optional<double> quitAfter;  // unscaled run time
    std::optional<std::filesystem::path> inputScript;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::uint64_t> seed;
    // Headless only: the virtual clock starts this many seconds after the real present, so a run
    // can play "the next day" or "after the upgrade was due".
    std::optional<std::uint64_t> clockAhead;
    bool offline = false;
    std::optional<std::string> scene;  // a scene's key, GUID or name, or "#N" for build scene N
    WindowSize window;
    bool help = false;

    struct Error {
        std::string message;
    };
    static std::variant<AppOptions, Error> Parse(int argc, const char* const* argv);
    static std::string Usage(const std::string& program);
};

// N for a scene named "#N" with N a whole build index; null for any other text.
std::optional<int> BuildSceneIndex(std::string_view scene);

}  // namespace engine
