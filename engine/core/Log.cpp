/*
 * Sends each line that reaches the minimum level to a coloured stderr logger, unless the console
 * is off, and then to the registered listeners. It all shares one LogState, made on first use: the
 * level and the console switch are atomics read without a lock, while the mutex guards the
 * listener map and its ids.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <map>
#include <mutex>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<std::uint64_t, Log::Listener> listeners;
    std::uint64_t nextId = 1;
    std::atomic<int> minimum{static_cast<int>(LogLevel::Debug)};
    std::atomic<bool> console{true};
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = std::make_shared<spdlog::logger>("brisolo",
                                                  std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // spdlog loggers start at info, which would drop debug lines; the filtering is left to
        // minimum.
        logger->set_level(spdlog::level::debug);
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (static_cast<int>(level) < state.minimum.load()) return;
    // The text goes in as an argument, so braces in it are printed as they stand.
    if (state.console.load()) state.logger->log(ToSpdlog(level), "{}", message);
    std::lock_guard lock(state.mutex);
    // Listeners run with the mutex held, so they must not log or add or remove listeners
    // themselves.
    for (auto& [id, listener] : state.listeners) listener(level, message);
}

std::uint64_t Log::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::uint64_t id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(std::uint64_t id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Ids are not reused, so a stale id erases nothing.
    state.listeners.erase(id);
}

void Log::SetMinimumLevel(LogLevel level) {
    State().minimum = static_cast<int>(level);
}

void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

}  // namespace engine
