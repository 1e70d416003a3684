#pragma once
// The one log of the process. Safe from any thread. Game texts pass through unchanged: always give
// them as an argument ("{}", text), never as the format itself.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Listeners see every line (the input script's expect-log, tests). Called on the writer's thread.
    static std::uint64_t AddListener(Listener listener);
    static void RemoveListener(std::uint64_t id);

    // Lines below this level are neither printed nor passed to listeners.
    static void SetMinimumLevel(LogLevel level);
    // Keeps the console quiet (tests) while listeners still see every line.
    static void SetConsoleEnabled(bool enabled);
};

}  // namespace engine
