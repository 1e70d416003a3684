#include "engine/app/FramePacer.h"

#include <thread>

namespace engine {
namespace {

// Sleeps wake up to a few tenths of a millisecond late; the rest of the wait spins.
constexpr auto kSpin = std::chrono::microseconds(500);

}  // namespace

FramePacer::FramePacer(double framesPerSecond) : due_(Clock::now()) {
    SetRate(framesPerSecond);
}

void FramePacer::SetRate(double framesPerSecond) {
    rate_ = framesPerSecond > 0 ? framesPerSecond : 60;
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_));
}

void FramePacer::Wait() {
    due_ += period_;
    const Clock::time_point now = Clock::now();
    if (now >= due_) {
        if (now - due_ >= period_) due_ = now;
        return;
    }
    if (due_ - now > kSpin) std::this_thread::sleep_until(due_ - kSpin);
    while (Clock::now() < due_) std::this_thread::yield();
}

}  // namespace engine
