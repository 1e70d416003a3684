#pragma once
// Holds a window's frames to a steady rate when the display does not: each frame is due one period
// after the last one was due (so the rate does not drift), the wait sleeps until just before that and
// then spins the last fraction of a millisecond, and a frame that ran a whole period late starts the
// schedule again from now instead of rushing to catch up.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond = 60);

    void SetRate(double framesPerSecond);
    double Rate() const { return rate_; }
    // Returns once the next frame is due.
    void Wait();

private:
    double rate_ = 60;
    Clock::duration period_{};
    Clock::time_point due_;
};

}  // namespace engine
