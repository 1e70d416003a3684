#pragma once
// Runs the live routines once per frame (and again at the end of the frame for end-of-frame waits).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class Component;

class RoutineScheduler {
public:
    enum class Phase { Routines, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(Component& owner, RoutineHandle handle);
    void StopAll(Component& owner);
    void Run(Phase phase);
    std::size_t LiveCount() const;

    // The phase being run, so that a wait begun inside it is stamped correctly.
    bool InEndOfFrame() const { return inEndOfFrame_; }

    ~RoutineScheduler();

private:
    void Advance(RoutineState& state, Phase phase);
    bool Ready(RoutineState& state, Phase phase);
    void Resume(RoutineState& state);
    void Kill(RoutineState& state);
    void ReportIfFailed(RoutineState& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::uint64_t nextId_ = 1;
    bool inEndOfFrame_ = false;
    int runDepth_ = 0;
};

}  // namespace engine
