#pragma once
// Plays an input script during a run. At the start of every frame it runs, in file order, each
// action whose time (unscaled run time) has come. A failing action logs "<file>:<line>: <what>",
// asks the run to quit with exit code 1 and stops the script; `quit` asks for exit code 0 and stops
// it too. Log lines count for `expect-log` from the moment the player is made.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/script/LogWatch.h"
#include "engine/script/Script.h"
#include "engine/storage/Result.h"

namespace engine {

class ScriptPlayer final : public FrameSystem {
public:
    ScriptPlayer(Engine& engine, Script script);
    ~ScriptPlayer() override;
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    void OnFrameBegin() override;

    bool Failed() const { return failed_; }
    // Every action ran, or the script stopped at `quit` or at a failure.
    bool Finished() const { return stopped_ || next_ == script_.actions.size(); }

private:
    // Each answers what went wrong, empty when the action did its work.
    std::string Do(const ScriptTap& tap);
    std::string Do(const ScriptClick& click);
    std::string Do(const ScriptCall& call);
    std::string Do(const ScriptDrag& drag);
    std::string Do(const ScriptAppPause& pause);
    std::string Do(const ScriptExpectLog& expect);
    std::string Do(const ScriptQuit& quit);

    void Stop(int exitCode);

    Engine& engine_;
    Script script_;
    LogWatch logWatch_;
    std::vector<bool> done_;
    std::size_t next_ = 0;  // the first action not yet run
    bool stopped_ = false;
    bool failed_ = false;
};

}  // namespace engine
