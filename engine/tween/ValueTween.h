#pragma once
// The handle of a single tween of a value of type T (float, Vec2, Vec3 or Color).
#include <memory>
#include <utility>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTweenCore.h"

namespace engine {

template <TweenValue T>
class ValueTween final : public TweenOptions<ValueTween<T>> {
public:
    ValueTween() = default;
    explicit ValueTween(std::shared_ptr<ValueTweenCore<T>> core)
        : TweenOptions<ValueTween<T>>(std::move(core)) {}

    // `overshoot` is how far the back curves swing past their ends.
    ValueTween& SetEase(Ease ease, float overshoot = kBackOvershoot) {
        if (auto* core = Typed()) {
            core->ease = ease;
            core->overshoot = overshoot;
        }
        return *this;
    }
    // Starts from `start` instead of the value the getter reads when the tween starts.
    ValueTween& From(T start) {
        if (auto* core = Typed()) core->SetFrom(start);
        return *this;
    }
    // The end value counts from the start value: To(..., 10, ...).SetRelative() moves by 10.
    ValueTween& SetRelative(bool relative = true) {
        if (auto* core = Typed()) core->relative = relative;
        return *this;
    }

private:
    ValueTweenCore<T>* Typed() const { return static_cast<ValueTweenCore<T>*>(this->core_.get()); }
};

}  // namespace engine
