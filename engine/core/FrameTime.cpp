/*
 * Advances a scaled and an unscaled clock from one real frame length, and gives game code the
 * current engine's clock through static calls.
 */
#include "engine/core/FrameTime.h"

#include "engine/core/Engine.h"

namespace engine {

void FrameTime::BeginFrame(double unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    unscaledDeltaTime_ = unscaledDelta;
    // The scale is read once per frame, so a later change shows from the next one: 0.02 s at scale
    // 0.5 adds 0.01 to time_ and 0.02 to realTime_.
    deltaTime_ = unscaledDelta * timeScale_;
    realTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
}

float Time::DeltaTime() {
    return Engine::Current().GetTime().DeltaTime();
}
float Time::UnscaledDeltaTime() {
    return Engine::Current().GetTime().UnscaledDeltaTime();
}
float Time::TimeScale() {
    return Engine::Current().GetTime().TimeScale();
}
void Time::SetTimeScale(float scale) {
    Engine::Current().GetTime().SetTimeScale(scale);
}
std::uint64_t Time::FrameCount() {
    return Engine::Current().GetTime().FrameCount();
}
double Time::TimeSinceStart() {
    return Engine::Current().GetTime().TimeSinceStart();
}
double Time::RealTimeSinceStart() {
    return Engine::Current().GetTime().RealTimeSinceStart();
}

}  // namespace engine
