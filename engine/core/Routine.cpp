/*
 * Implements the coroutine side of routines: creating their state, awaiting one from another, and
 * recording what a suspended one waits for. Each co_await that suspends ends in BeginWait, which
 * stores a RoutineWait in the routine's state. Nothing here polls those waits; a routine is
 * resumed directly only when a parent awaits it.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"

namespace engine {

RoutineState::~RoutineState() {
    // The state owns the coroutine frame. final_suspend keeps a finished frame in place, so it is
    // freed here and not by running off its end.
    if (handle) handle.destroy();
}

Routine Routine::promise_type::get_return_object() {
    auto state = std::make_shared<RoutineState>();
    state->handle = std::coroutine_handle<promise_type>::from_promise(*this);
    // The promise keeps a plain pointer, since a shared one would make state and frame hold each
    // other alive.
    this->state = state.get();
    return Routine(std::move(state));
}

std::suspend_always Routine::promise_type::final_suspend() noexcept {
    // Reached after an exception too, so a failed routine is done and has its error set.
    state->done = true;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    state->error = std::current_exception();
}

bool Routine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineState& parentState = *parent.promise().state;
    // The child takes over the parent's owner before its first step, as its body starts running at
    // the resume below.
    child->owner = parentState.owner;
    child->running = true;
    child->handle.resume();
    child->running = false;
    if (child->done) return false;  // finished without waiting: go straight on
    parentState.child = child;
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Child;
    detail::BeginWait(parent, std::move(wait));
    return true;
}

void Routine::Awaiter::await_resume() {
    if (child && child->error) {
        auto error = child->error;
        // Cleared first, so the error is thrown into an awaiting routine once.
        child->error = nullptr;
        std::rethrow_exception(error);
    }
}

namespace detail {
void BeginWait(std::coroutine_handle<Routine::promise_type> handle, RoutineWait wait) {
    Engine& engine = Engine::Current();
    wait.frame = engine.GetTime().FrameCount();
    wait.beganAtEndOfFrame = engine.Routines().InEndOfFrame();
    handle.promise().state->wait = std::move(wait);
}
}  // namespace detail

namespace {
WaitAwaiter MakeWait(RoutineWait::Kind kind, double until = 0) {
    RoutineWait wait;
    wait.kind = kind;
    wait.until = until;
    return WaitAwaiter{std::move(wait)};
}
}  // namespace

WaitAwaiter Seconds(double seconds) {
    // The end time is fixed when Seconds is called, not when it is awaited: called at 10 with 2.5,
    // it is over at 12.5.
    return MakeWait(RoutineWait::Kind::ScaledSeconds, Engine::Current().GetTime().TimeSinceStart() + seconds);
}

WaitAwaiter RealSeconds(double seconds) {
    return MakeWait(RoutineWait::Kind::RealSeconds,
                    Engine::Current().GetTime().RealTimeSinceStart() + seconds);
}

WaitAwaiter NextFrame() {
    return MakeWait(RoutineWait::Kind::NextFrame);
}

WaitAwaiter EndOfFrame() {
    return MakeWait(RoutineWait::Kind::EndOfFrame);
}

WaitAwaiter Until(std::function<bool()> predicate) {
    WaitAwaiter awaiter = MakeWait(RoutineWait::Kind::Condition);
    awaiter.wait.ready = std::move(predicate);
    return awaiter;
}

WaitAwaiter While(std::function<bool()> predicate) {
    return Until([predicate = std::move(predicate)] { return !predicate(); });
}

void AsyncAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> handle) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.ready = isDone;
    detail::BeginWait(handle, std::move(wait));
}

void AsyncAwaiter::await_resume() {
    if (!failure) return;
    // This runs even when await_ready was already true and nothing was suspended, so an early
    // failure is thrown as well.
    if (std::exception_ptr error = failure()) std::rethrow_exception(error);
}

}  // namespace engine
