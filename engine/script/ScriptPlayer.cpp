/*
 * Steps through a parsed script from the engine's frame callback. Each frame sends the due actions
 * through std::visit to a Do overload, which answers an error text. done_ marks the actions that
 * have been started, and next_ follows behind at the first unmarked one.
 */
#include "engine/script/ScriptPlayer.h"

#include <algorithm>
#include <variant>

#include <fmt/format.h>

#include "engine/app/AppControl.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/script/ScriptActions.h"

namespace engine {
namespace {

// Frame steps add up with rounding: 60 steps of 1/60 s may fall a hair short of 1 s.
constexpr double kTimeSlack = 1e-9;

std::vector<std::string> ExpectedTexts(const Script& script) {
    std::vector<std::string> texts;
    for (const ScriptAction& action : script.actions) {
        if (const auto* expect = std::get_if<ScriptExpectLog>(&action.step)) texts.push_back(expect->text);
    }
    return texts;
}

}  // namespace

// logWatch_ and done_ are built from script_, so script_ must stay declared before them. The
// expected texts are gathered now because a line may be logged long before its expect-log is due.
ScriptPlayer::ScriptPlayer(Engine& engine, Script script)
    : engine_(engine),
      script_(std::move(script)),
      logWatch_(ExpectedTexts(script_)),
      done_(script_.actions.size()) {
    engine_.AddFrameSystem(*this);
}

ScriptPlayer::~ScriptPlayer() {
    engine_.RemoveFrameSystem(*this);
    if (Finished()) return;
    // Finished() was false, so next_ is a valid index. Later actions that already ran are left out
    // of the count.
    const auto left = std::count(done_.begin() + static_cast<std::ptrdiff_t>(next_), done_.end(), false);
    Log::Warning("{}:{}: the run ended before this line's time ({} s); {} action(s) did not run",
                 script_.source, script_.actions[next_].line, script_.actions[next_].time, left);
}

void ScriptPlayer::OnFrameBegin() {
    const double now = engine_.GetTime().RealTimeSinceStart() + kTimeSlack;
    // The scan goes on past actions not yet due, since times need not rise through the file: with
    // times 5 and 2, the second runs at 2 s while next_ waits on the first.
    for (std::size_t i = next_; i < script_.actions.size() && !stopped_; ++i) {
        const ScriptAction& action = script_.actions[i];
        if (done_[i] || action.time > now) continue;
        done_[i] = true;
        const std::string error = std::visit([this](const auto& step) { return Do(step); }, action.step);
        if (!error.empty()) {
            Log::Error("{}:{}: {}", script_.source, action.line, error);
            failed_ = true;
            Stop(1);
        }
    }
    while (next_ < done_.size() && done_[next_]) ++next_;
}

void ScriptPlayer::Stop(int exitCode) {
    stopped_ = true;
    // Without an AppControl service the script still stops, but no quit is requested.
    if (auto* control = engine_.Service<AppControl>()) control->RequestQuit(exitCode);
}

std::string ScriptPlayer::Do(const ScriptTap& tap) {
    return RunTap(engine_, tap);
}
std::string ScriptPlayer::Do(const ScriptClick& click) {
    return RunClick(engine_, click);
}
std::string ScriptPlayer::Do(const ScriptCall& call) {
    return RunCall(engine_, call);
}
std::string ScriptPlayer::Do(const ScriptDrag& drag) {
    return RunDrag(engine_, drag);
}

std::string ScriptPlayer::Do(const ScriptAppPause& pause) {
    engine_.SetApplicationPaused(pause.paused);
    return {};
}

std::string ScriptPlayer::Do(const ScriptExpectLog& expect) {
    if (logWatch_.Seen(expect.text)) return {};
    return fmt::format("expect-log: no log line containing \"{}\" was written by now", expect.text);
}

std::string ScriptPlayer::Do(const ScriptQuit&) {
    Stop(0);
    return {};
}

}  // namespace engine
