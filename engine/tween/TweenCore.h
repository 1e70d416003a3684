#pragma once
// The timeline shared by single tweens and sequences: delay, loops, callbacks, play state and the
// target whose destruction ends the tween silently. Handles (TweenOptions and its subclasses) point
// at a core; the tween system advances the cores that stand on their own, and a sequence advances
// the cores inside it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop goes on from where the last ended (single tweens; sequences restart)
};

class TweenCore {
public:
    TweenCore() = default;
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- options; they count when set before the tween starts
    float delay = 0;
    int loops = 1;  // -1 loops forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::uint64_t createdFrame = 0;  // a tween plays from the frame after the one that made it

    // One loop, without the delay.
    virtual double Duration() const = 0;
    // Delay plus every loop; a tween that loops forever counts one loop.
    double Span() const;

    void Bind(const Object* target);
    // The bound target while it lives and is not being destroyed.
    const Object* Target() const;
    bool TargetLost() const;
    // "tween on 'Name'", for logs.
    std::string Describe() const;
    virtual const char* Kind() const { return "tween"; }

    // ---- state; a tween inside a sequence reports its sequence's state
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsNested() const { return parent_ != nullptr; }
    bool HasAdvanced() const { return advanced_; }

    // ---- control of a tween that stands on its own (a tween inside a sequence refuses, logged)
    void Pause();
    void Play();
    // Ends the tween where it is (OnKill runs), or first completes it when asked.
    void Kill(bool complete);
    // Jumps to the end (a tween that loops forever ends after its current loop): OnComplete, OnKill.
    void Complete();
    // The system's frame step.
    void Advance(double delta);
    // Ends without any callback: the target has gone.
    void Drop();
    // Forgets callbacks and children (and with them whatever they captured); the tween is over.
    virtual void Release();

protected:
    friend class SequenceCore;

    // Reads start values; runs once, when the delay is over.
    virtual void Startup() = 0;
    // Shows the tween at `time` into one loop (already turned around for backward yoyo loops).
    virtual void Show(double time, int loop, bool quiet) = 0;
    // A loop boundary was crossed in the direction given; sequences that restart rewind here.
    virtual void EnterLoop(bool forwards) { (void)forwards; }
    virtual void SetRoot(TweenCore* root) { root_ = root; }

    // Moves to `time` since the tween was scheduled (its delay included), loop by loop. Quiet moves
    // (rewinds of a restarting sequence) run no callbacks.
    void GotoTime(double time, bool quiet);
    bool RootEnded() const { return root_->ended_; }
    void Fire(const std::function<void()>& callback, bool quiet) const;

    TweenCore* parent_ = nullptr;
    TweenCore* root_ = this;
    double lastTime_ = -1;  // the last time given to GotoTime; -1 before the first

private:
    bool RefuseNested(const char* what) const;
    // Runs one entry point of a standing tween; an exception from its callbacks ends it, logged.
    template <class F>
    void Guarded(F&& body);

    std::shared_ptr<ObjectControl> target_;
    double elapsed_ = 0;
    int loop_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool paused_ = false;
    bool advanced_ = false;
    bool busy_ = false;  // inside one of its own steps
    bool completeRequested_ = false;
};

}  // namespace engine
