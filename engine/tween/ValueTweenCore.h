/*
 * Turns a tween's time into a value: Startup settles the two ends, and Show eases between them and
 * hands the result to the setter. The relative flag and the fixed start are read in Startup, so
 * changing them later has no effect unless it runs again, while ease and overshoot are read on
 * each Show.
 */
#pragma once
// A single tween of one value through a getter and a setter.
#include <functional>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValues.h"

namespace engine {

template <TweenValue T>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), endOption_(end), duration_(duration) {}

    Ease ease = kDefaultEase;
    float overshoot = kBackOvershoot;
    bool relative = false;  // the end value is added to the start value

    void SetFrom(T start) {
        from_ = start;
        hasFrom_ = true;
    }

    double Duration() const override { return duration_ > 0 ? duration_ : 0; }

    // Frees whatever the two functions captured; calling either one after this would throw
    // std::bad_function_call.
    void Release() override {
        TweenCore::Release();
        getter_ = nullptr;
        setter_ = nullptr;
    }

protected:
    void Startup() override {
        if (TargetLost()) return;
        start_ = hasFrom_ ? from_ : getter_();
        end_ = relative ? tween_values::Add(start_, endOption_) : endOption_;
    }

    void Show(double time, int loop, bool quiet) override {
        (void)quiet;  // a rewind still puts the value back
        // Checked before the setter, which may hold the target by raw pointer.
        if (TargetLost()) {
            if (!IsNested()) Drop();
            return;
        }
        const double duration = Duration();
        // A zero duration would divide by zero, so it counts as fully elapsed.
        const float eased =
            EvaluateEase(ease, duration > 0 ? static_cast<float>(time / duration) : 1, overshoot);
        T from = start_, to = end_;
        // With ends 0 and 10, loop 2 is shifted by 20 and runs from 20 to 30.
        if (loopType == LoopType::Incremental && loop > 0) {
            const T offset =
                tween_values::Scale(tween_values::Subtract(end_, start_), static_cast<float>(loop));
            from = tween_values::Add(from, offset);
            to = tween_values::Add(to, offset);
        }
        setter_(tween_values::Interpolate(from, to, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T endOption_;
    T from_{};
    T start_{};
    T end_{};
    float duration_;
    bool hasFrom_ = false;
};

}  // namespace engine
