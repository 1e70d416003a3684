#pragma once
// The engine's frame clock: scaled and unscaled time, the time scale and the frame count.
#include <cstdint>

namespace engine {

class FrameTime {
public:
    // Advances one frame by `unscaledDelta` real seconds.
    void BeginFrame(double unscaledDelta);

    float DeltaTime() const { return static_cast<float>(deltaTime_); }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    std::uint64_t FrameCount() const { return frameCount_; }
    double TimeSinceStart() const { return time_; }
    double RealTimeSinceStart() const { return realTime_; }

private:
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    float timeScale_ = 1;
    std::uint64_t frameCount_ = 0;
};

// Static face of the current engine's frame clock, for game code.
struct Time {
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t FrameCount();
    static double TimeSinceStart();
    static double RealTimeSinceStart();
};

}  // namespace engine
