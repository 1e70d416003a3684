#pragma once
// Delayed actions of the local clients, on a clock the owner advances (real time, not counting the
// application's pauses). Actions run in the order they were set; one set while others run waits for
// the next advance.
#include <functional>
#include <string>
#include <vector>

namespace Brisolo::Services {

class LocalTimers {
public:
    // `owner` names the client in the log when an action throws.
    explicit LocalTimers(std::string owner) : owner_(std::move(owner)) {}

    void After(double seconds, std::function<void()> action);
    void Advance(double seconds);

private:
    struct Timer {
        double due = 0;
        std::function<void()> action;
    };
    std::string owner_;
    std::vector<Timer> timers_;
    double clock_ = 0;
};

}  // namespace Brisolo::Services
