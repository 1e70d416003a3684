#pragma once
// Tweens: values moved over time along an easing curve, and sequences of them. The system is an
// engine service that advances every tween once per frame, after routines. The app and the test
// harness install it with TweenSystem::Install(engine); Tweens() reaches it (installing it when a
// bare engine has none).
//
// Every tween is bound to a target object: once the target is destroyed the tween ends silently,
// without running any of its callbacks, so getters and setters may capture the target by pointer.
// Building a tween for another widget is one call on To:
//
//   ValueTween<float> FadeAlpha(FadingGroup& group, float alpha, float seconds) {
//       return Tweens().To(group, [g = &group] { return g->alpha; },
//                          [g = &group](float a) { g->alpha = a; }, alpha, seconds);
//   }
//
// Timing: a tween made during frame N starts in frame N+1's tween step (that is when it reads its
// start value, or after its delay), and moves by that frame's delta from then on. Time is scaled
// unless SetUpdate(true). An exception from a getter, setter or callback is logged with the tween's
// target and ends that tween (OnKill still runs); other tweens go on.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenSystem final : public FrameSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The engine's tween system, installed as its service when it has none yet.
    static TweenSystem& Install(Engine& engine);

    // Moves the value behind getter/setter to `end` over `duration` seconds.
    template <TweenValue T>
    ValueTween<T> To(const Object& target, std::type_identity_t<std::function<T()>> getter,
                     std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
        auto core = std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), end, duration);
        Register(core, &target);
        return ValueTween<T>(std::move(core));
    }

    // An empty sequence; with a target it ends silently when the target is destroyed.
    Sequence NewSequence(const Object* target = nullptr);

    // Kills (or completes) every tween and sequence bound to `target`; answers how many.
    int KillTweensOf(const Object& target, bool complete = false);
    bool IsTweening(const Object& target) const;
    // Tweens and sequences that stand on their own and have not ended.
    std::size_t ActiveCount() const;

    void OnAnimate() override;

private:
    void Register(const std::shared_ptr<TweenCore>& core, const Object* target);

    Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;  // in creation order
};

// The current engine's tween system.
TweenSystem& Tweens();

}  // namespace engine
