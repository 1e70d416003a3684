#pragma once
// The game executable started as a child process, its console output going to a file.
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app_test {

class GameProcess {
public:
    GameProcess(const std::vector<std::string>& arguments, std::filesystem::path output);
    ~GameProcess();  // a child still running is killed
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    void Signal(int signal) const;
    // True once the output holds `text`; false when the child ends or `seconds` pass first.
    bool WaitForOutput(const std::string& text, double seconds);
    // The exit status, or 128 + the signal that ended it; none when it still runs after `seconds`.
    std::optional<int> WaitForExit(double seconds);
    std::string Output() const;

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path output_;
};

}  // namespace app_test
