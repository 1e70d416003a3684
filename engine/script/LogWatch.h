#pragma once
// Remembers, for each text it watches, whether a log line containing it has been written since the
// watch began. Lines may come from any thread; the listener only marks flags and never logs (the
// log holds its lock while it calls listeners).
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class LogWatch {
public:
    explicit LogWatch(const std::vector<std::string>& texts);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // False for a text that is not watched.
    bool Seen(std::string_view text) const;

private:
    void OnLine(std::string_view line);

    mutable std::mutex mutex_;
    std::map<std::string, bool, std::less<>> seen_;
    std::uint64_t listener_ = 0;
};

}  // namespace engine
