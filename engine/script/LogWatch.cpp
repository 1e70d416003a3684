#include "engine/script/LogWatch.h"

#include "engine/core/Log.h"

namespace engine {

LogWatch::LogWatch(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) seen_.emplace(text, false);
    if (!seen_.empty()) {
        listener_ = Log::AddListener([this](LogLevel, std::string_view line) { OnLine(line); });
    }
}

LogWatch::~LogWatch() {
    // Removal waits for a line being delivered, so no call reaches a dead watch.
    if (listener_ != 0) Log::RemoveListener(listener_);
}

bool LogWatch::Seen(std::string_view text) const {
    std::lock_guard lock(mutex_);
    auto it = seen_.find(text);
    return it != seen_.end() && it->second;
}

void LogWatch::OnLine(std::string_view line) {
    std::lock_guard lock(mutex_);
    for (auto& [text, seen] : seen_) {
        if (!seen && line.find(text) != std::string_view::npos) seen = true;
    }
}

}  // namespace engine
