#pragma once
// A fresh engine with the tween system, one object to move, a log of callbacks by frame and the
// errors the engine logged.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

class TweenFixture : public ::testing::Test {
protected:
    // A power of two, so loop and sequence boundaries fall exactly on frames.
    static constexpr double kStep = 0.25;

    TweenFixture() {
        listener_ = Log::AddListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~TweenFixture() override { Log::RemoveListener(listener_); }

    void Frames(int count, double step = kStep) {
        for (int i = 0; i < count; ++i) engine.Step(step);
    }
    float X() const { return box.transform.localPosition.x; }
    // A linear tween of the box's local x.
    ValueTween<float> TweenX(float end, float duration) {
        return MoveLocalX(box, end, duration).SetEase(Ease::Linear);
    }
    // A callback that notes "frame:name".
    std::function<void()> Note(std::string name) {
        return [this, name] { log.push_back(std::to_string(engine.GetTime().FrameCount()) + ":" + name); };
    }

    Engine engine;
    TweenSystem& tweens = TweenSystem::Install(engine);
    SceneObject& box = engine.CreateObject("Box");
    std::vector<std::string> log;
    std::vector<std::string> errors;

private:
    std::uint64_t listener_ = 0;
};

}  // namespace engine
