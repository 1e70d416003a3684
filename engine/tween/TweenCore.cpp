/*
 * Drives a timeline from frame deltas: Advance adds to elapsed_, GotoTime turns the total into a
 * loop and a time within it, and the virtual Startup, Show and EnterLoop act on that. Callbacks
 * can end the tween in the middle of a step, so GotoTime tests the root's ended_ after calls that
 * may run them. Guarded wraps the steps of a standing tween, so an exception ends that tween
 * instead of reaching the caller.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// With delay 0.5, duration 2 and 3 loops this is 6.5; with loops -1 it is 2.5.
double TweenCore::Span() const {
    const int count = loops < 0 ? 1 : std::max(loops, 1);
    return delay + Duration() * count;
}

void TweenCore::Bind(const Object* target) {
    target_ = target ? target->Control() : nullptr;
}

const Object* TweenCore::Target() const {
    if (!target_ || !target_->object || target_->object->IsDestroying()) return nullptr;
    return target_->object;
}

// A tween bound to no target is never lost.
bool TweenCore::TargetLost() const {
    return target_ && !Target();
}

std::string TweenCore::Describe() const {
    const std::string kind = Kind();
    const Object* target = Target();
    if (const auto* object = dynamic_cast<const SceneObject*>(target))
        return kind + " on '" + object->Name() + "'";
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return kind + " on " + component->GetType().Name() + " of '" + component->Name() + "'";
    }
    return kind;
}

bool TweenCore::IsActive() const {
    return !root_->ended_;
}

bool TweenCore::IsPlaying() const {
    return !root_->ended_ && !root_->paused_;
}

bool TweenCore::RefuseNested(const char* what) const {
    if (!parent_) return false;
    Log::Warning("A tween inside a sequence follows its sequence: {} refused", what);
    return true;
}

template <class F>
void TweenCore::Guarded(F&& body) {
    // A callback may call Kill, which enters here again; only the outermost call clears busy_, so
    // the step still counts as running.
    const bool outermost = !busy_;
    busy_ = true;
    try {
        body();
    } catch (...) {
        LogContainedException(Describe());
        if (!ended_) {
            ended_ = true;
            Contain(Describe(), [this] { Fire(onKill, false); });
        }
    }
    if (outermost) busy_ = false;
}

void TweenCore::Pause() {
    if (!RefuseNested("Pause")) paused_ = true;
}

void TweenCore::Play() {
    if (!RefuseNested("Play")) paused_ = false;
}

void TweenCore::Kill(bool complete) {
    if (ended_ || RefuseNested("Kill")) return;
    if (complete) {
        Complete();
        return;
    }
    Guarded([this] {
        // Set before onKill runs, so a Kill or Complete from inside that callback returns at once.
        ended_ = true;
        Fire(onKill, false);
    });
}

void TweenCore::Complete() {
    if (ended_ || RefuseNested("Complete")) return;
    if (busy_) {
        // Called from one of its own callbacks: finish once the current step is over.
        completeRequested_ = true;
        return;
    }
    if (TargetLost()) {
        Drop();
        return;
    }
    advanced_ = true;
    Guarded([this] {
        // Makes the span finite: in its fourth loop loop_ is 3, so loops becomes 4 and the jump
        // lands on that loop's end.
        if (loops < 0) loops = loop_ + 1;
        GotoTime(Span(), false);
    });
}

void TweenCore::Advance(double delta) {
    if (ended_) return;
    if (TargetLost()) {
        Drop();
        return;
    }
    if (paused_) return;
    advanced_ = true;
    Guarded([this, delta] {
        elapsed_ += delta;
        GotoTime(loops < 0 ? elapsed_ : std::min(elapsed_, Span()), false);
    });
    // Stays after Guarded, since Complete would only postpone itself again while busy_ is set.
    if (completeRequested_ && !ended_) {
        completeRequested_ = false;
        Complete();
    }
}

void TweenCore::Drop() {
    ended_ = true;
}

void TweenCore::Release() {
    ended_ = true;
    onUpdate = nullptr;
    onComplete = nullptr;
    onKill = nullptr;
}

void TweenCore::Fire(const std::function<void()>& callback, bool quiet) const {
    if (!quiet && callback) callback();
}

void TweenCore::GotoTime(double time, bool quiet) {
    lastTime_ = time;
    if (time < delay) {
        if (!started_) return;
        time = delay;  // rewound into the delay: hold the start
    }
    if (!started_) {
        started_ = true;
        Startup();
        if (RootEnded()) return;
    }

    const double duration = Duration();
    const double played = time - delay;
    const int lastLoop = loops < 0 ? INT_MAX : std::max(loops, 1) - 1;
    int targetLoop = loop_;
    double local = 0;
    bool finished = true;
    // A zero duration skips the division and finishes on this step, even when set to loop forever.
    if (duration > 0) {
        finished = loops >= 0 && time >= Span();
        if (finished) {
            targetLoop = lastLoop;
            local = duration;
        } else {
            // With delay 1, duration 2 and 3 loops, time 6 gives played 5, loop 2 and local 1.
            targetLoop =
                static_cast<int>(std::min(std::floor(played / duration), static_cast<double>(lastLoop)));
            local = played - targetLoop * duration;
        }
    }

    auto showAt = [&](double at) {
        const bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
        Show(backwards ? duration - at : at, loop_, quiet);
        return !RootEnded();
    };
    // Each loop passed is shown at its end before the next begins, so a long frame skips no
    // boundary.
    while (loop_ < targetLoop) {
        if (!showAt(duration)) return;
        ++loop_;
        EnterLoop(true);
        if (RootEnded()) return;
    }
    while (loop_ > targetLoop) {
        if (!showAt(0)) return;
        --loop_;
        EnterLoop(false);
        if (RootEnded()) return;
    }
    if (!showAt(local)) return;
    Fire(onUpdate, quiet);
    if (RootEnded()) return;

    // A sequence moves a nested tween to each time once, so reaching the end completes it once per pass.
    if (!finished) return;
    Fire(onComplete, quiet);
    // A nested tween is not ended here, so its sequence can play it again on a later loop.
    if (root_ == this && !ended_) {
        ended_ = true;
        Fire(onKill, quiet);
    }
}

}  // namespace engine
