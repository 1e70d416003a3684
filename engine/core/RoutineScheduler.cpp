/*
 * Keeps the started routines in one list and moves them on once per pass. Start runs a routine up
 * to its first wait, then each Run asks Ready whether the wait is over and, if so, resumes the
 * body through Advance. A routine waiting on another holds it as its child, so one list entry may
 * stand for a whole chain. Stopping only marks a routine whose body is executing; its frame is
 * destroyed after control returns, and Compact drops dead entries once no pass is running.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Accumulated frame times are sums of floats; this keeps "1 s at 60 fps" on frame 60, not 61.
constexpr double kTimeEpsilon = 1e-6;

// Walks the whole child chain because Advance resumes a child directly: the child's flag is then
// set while its parent's is not.
bool AnyRunning(const RoutineState& state) {
    for (const RoutineState* s = &state; s; s = s->child.get()) {
        if (s->running) return true;
    }
    return false;
}

// The owner is a plain pointer set by Start and read here, so it must still be alive when a
// failure is reported.
std::string Origin(const RoutineState& state) {
    if (!state.owner) return "a routine";
    return "a routine of " + state.owner->GetType().Name() + " on '" + state.owner->Name() + "'";
}

void LogFailure(const RoutineState& state, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error("{} failed: {}", Origin(state), e.what());
    } catch (...) {
        Log::Error("{} failed with an unknown exception", Origin(state));
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    // Destroy coroutine frames while the engine (their waits' context) still exists.
    routines_.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    std::shared_ptr<RoutineState> state = routine.State();
    // A routine can be started once: a finished one, or one that already has an owner, gives back
    // an empty handle.
    if (!state || state->done || state->owner) return {};
    state->owner = &owner;
    state->id = nextId_++;
    // Listed before its first run, so the body can already be found by Stop or StopAll. The local
    // shared pointer keeps the state alive even if the list reallocates.
    routines_.push_back(state);
    Resume(*state);
    RoutineHandle handle{state->id};
    // A stop requested by the body itself could only set the flag; now that the body has
    // suspended, the frame can go.
    if (state->stopped) Kill(*state);
    return handle;
}

void RoutineScheduler::Stop(Component& owner, RoutineHandle handle) {
    for (auto& state : routines_) {
        // The owner must match too, so a component cannot stop another's routine with its handle.
        if (state->id == handle.id && state->owner == &owner) Kill(*state);
    }
}

void RoutineScheduler::StopAll(Component& owner) {
    for (auto& state : routines_) {
        if (state->owner == &owner) Kill(*state);
    }
}

void RoutineScheduler::Kill(RoutineState& state) {
    state.stopped = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so the caller that
    // resumed it finishes the job.
    if (AnyRunning(state)) return;  // destroyed once its body has suspended
    if (state.handle) {
        state.handle.destroy();
        // Cleared so that a second Kill on the same state does not destroy the frame twice.
        state.handle = nullptr;
    }
    state.child.reset();
    state.done = true;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    state.handle.resume();
    state.running = false;
    if (state.done) state.child.reset();
}

bool RoutineScheduler::Ready(RoutineState& state, Phase phase) {
    const FrameTime& time = Engine::Current().GetTime();
    const RoutineWait& wait = state.wait;
    // A wait begun in frame 10 is not ready before frame 11, even for zero seconds.
    const bool laterFrame = time.FrameCount() > wait.frame;
    switch (wait.kind) {
        case RoutineWait::Kind::None:
            return phase == Phase::Routines;
        // With until at 1.0 and a summed time of 0.9999995, the added epsilon gives 1.0000005, so
        // the wait ends on this frame.
        case RoutineWait::Kind::ScaledSeconds:
            return phase == Phase::Routines && laterFrame &&
                   time.TimeSinceStart() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealSeconds:
            return phase == Phase::Routines && laterFrame &&
                   time.RealTimeSinceStart() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::NextFrame:
            return phase == Phase::Routines && laterFrame;
        case RoutineWait::Kind::EndOfFrame:
            // A wait begun earlier in frame 10 ends with that same frame; one begun during the
            // end-of-frame phase holds until the end of frame 11.
            return phase == Phase::EndOfFrame && (laterFrame || !wait.beganAtEndOfFrame);
        case RoutineWait::Kind::Condition:
            if (phase != Phase::Routines || !laterFrame) return false;
            try {
                return wait.ready();
            } catch (...) {
                state.error = std::current_exception();
                // Answers ready so that Advance gets past its check and finds the stored error.
                return true;
            }
        case RoutineWait::Kind::Child:
            return false;
    }
    return false;
}

// Goes down to the innermost child first, as only that one has a wait of its own to test. When it
// finishes, its parent resumes in the same pass, and so on up the chain.
void RoutineScheduler::Advance(RoutineState& state, Phase phase) {
    if (state.done || state.stopped) return;
    if (state.wait.kind == RoutineWait::Kind::Child) {
        RoutineState* child = state.child.get();
        if (child && !child->done) Advance(*child, phase);
        if (!child || child->done) {
            Resume(state);
        }
        return;
    }
    if (!Ready(state, phase)) return;
    if (state.error) {
        // A failed wait condition ends the routine like an exception from its body.
        state.done = true;
        return;
    }
    Resume(state);
}

void RoutineScheduler::ReportIfFailed(RoutineState& state) {
    if (state.done && state.error) {
        LogFailure(state, state.error);
        // Cleared so that the second look from Compact does not log the same failure again.
        state.error = nullptr;
    }
}

void RoutineScheduler::Run(Phase phase) {
    inEndOfFrame_ = phase == Phase::EndOfFrame;
    // Counts nested passes; only the outermost one may shrink the list.
    ++runDepth_;
    // Routines started during this pass are appended and seen by it, but cannot resume this frame.
    // Nothing leaves the list while a pass runs (see Compact), so a plain pointer is safe.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        Advance(state, phase);
        if (state.stopped) Kill(state);
        ReportIfFailed(state);
    }
    --runDepth_;
    inEndOfFrame_ = false;
    Compact();
}

void RoutineScheduler::Compact() {
    if (runDepth_ > 0) return;
    for (auto& state : routines_) ReportIfFailed(*state);
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done || s->stopped; });
}

std::size_t RoutineScheduler::LiveCount() const {
    // Leaves out entries that are stopped or done but still listed until the next Compact.
    return std::count_if(routines_.begin(), routines_.end(),
                         [](const std::shared_ptr<RoutineState>& s) { return !s->done && !s->stopped; });
}

}  // namespace engine
