#pragma once
// What every tween handle offers: options that chain, and control. A handle stays safe to use after
// its tween has ended (everything then does nothing and IsActive() answers false), and a default
// handle refers to no tween at all.
#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/TweenCore.h"

namespace engine {

template <class Self>
class TweenOptions {
public:
    Self& SetDelay(float seconds) {
        if (core_) core_->delay = seconds > 0 ? seconds : 0;
        return Me();
    }
    // `count` -1 loops forever; 0 counts as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        if (core_) {
            core_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            core_->loopType = type;
        }
        return Me();
    }
    // Unscaled time goes on while the game is paused (time scale 0); scaled time is the default.
    Self& SetUpdate(bool unscaledTime) {
        if (core_) core_->unscaled = unscaledTime;
        return Me();
    }
    // After every step of the tween, its value already set.
    Self& OnUpdate(std::function<void()> callback) {
        if (core_) core_->onUpdate = std::move(callback);
        return Me();
    }
    // Once, when the tween reaches its end (also through Complete), before OnKill.
    Self& OnComplete(std::function<void()> callback) {
        if (core_) core_->onComplete = std::move(callback);
        return Me();
    }
    // Once, when the tween ends for any reason but the loss of its target.
    Self& OnKill(std::function<void()> callback) {
        if (core_) core_->onKill = std::move(callback);
        return Me();
    }

    Self& Pause() {
        if (core_) core_->Pause();
        return Me();
    }
    Self& Play() {
        if (core_) core_->Play();
        return Me();
    }
    // Called from one of the tween's own callbacks, completing waits for the end of that step.
    void Kill(bool complete = false) {
        if (core_) core_->Kill(complete);
    }
    void Complete() {
        if (core_) core_->Complete();
    }

    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    // One loop, without the delay.
    float Duration() const { return core_ ? static_cast<float>(core_->Duration()) : 0; }

    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    TweenOptions() = default;
    explicit TweenOptions(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    std::shared_ptr<TweenCore> core_;

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace engine
