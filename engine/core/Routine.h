#pragma once
// Routines: resumable bodies (C++20 coroutines) owned by a component. A routine body is a member or
// free function taking its parameters by value, never a capturing lambda (the captures would die
// before the coroutine does).
//
//   Routine Fade(float seconds) { co_await Seconds(seconds); ... }
//   StartRoutine(Fade(0.5f));
//
// GCC 12 destroys a lambda built inside a co_await expression twice when the routine suspends there.
// Give Until/While lambdas that capture only pointers and plain values, or name the wait first:
//   auto loaded = Until([handle] { return handle->IsDone(); });  // handle: a shared_ptr
//   co_await loaded;
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Condition, Child };
    Kind kind = Kind::None;
    double until = 0;         // the time (scaled or unscaled) at which a seconds wait is over
    std::uint64_t frame = 0;  // the frame on which the wait began
    bool beganAtEndOfFrame = false;
    std::function<bool()> ready;                  // condition waits: checked once per frame
    std::function<std::exception_ptr()> failure;  // async waits: the error to rethrow, if any
};

struct RoutineState {
    std::coroutine_handle<> handle;
    RoutineWait wait;
    std::exception_ptr error;
    std::shared_ptr<RoutineState> child;  // the routine this one awaits
    Component* owner = nullptr;
    std::uint64_t id = 0;
    bool done = false;
    bool running = false;
    bool stopped = false;

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();
};

// Identifies a started routine for StopRoutine.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&&) noexcept = default;
    Routine& operator=(Routine&&) noexcept = default;

    bool IsDone() const { return !state_ || state_->done; }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

    // Awaiting a routine starts it at once (as part of the awaiting routine) and resumes the awaiting
    // routine once it has ended; its exception is rethrown into the awaiting routine.
    struct Awaiter {
        std::shared_ptr<RoutineState> child;
        bool await_ready() const noexcept { return !child || child->done; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume();
    };
    Awaiter operator co_await() && { return Awaiter{std::move(state_)}; }

private:
    explicit Routine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    std::shared_ptr<RoutineState> state_;
};

namespace detail {
// Sets the wait of the suspending routine, stamping it with the current frame and phase.
void BeginWait(std::coroutine_handle<Routine::promise_type> handle, RoutineWait wait);
}  // namespace detail

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
        detail::BeginWait(handle, std::move(wait));
    }
    void await_resume() const noexcept {}
};

// Scaled seconds: frozen while the time scale is 0.
WaitAwaiter Seconds(double seconds);
// Unscaled seconds: go on while the game is paused.
WaitAwaiter RealSeconds(double seconds);
WaitAwaiter NextFrame();
// Resumes after this frame's updates, routines and tweens, before destroys and drawing.
WaitAwaiter EndOfFrame();
WaitAwaiter Until(std::function<bool()> predicate);
WaitAwaiter While(std::function<bool()> predicate);

// Any asynchronous operation: done test and failure (rethrown into the routine).
struct AsyncAwaiter {
    std::function<bool()> isDone;
    std::function<std::exception_ptr()> failure;
    bool await_ready() const { return isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> handle);
    void await_resume();
};

}  // namespace engine
