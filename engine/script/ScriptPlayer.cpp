#include "engine/script/ScriptPlayer.h"

#include <algorithm>
#include <variant>

#include <fmt/format.h>

#include "engine/app/AppControl.h"
#include "engine/core/Clickable.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerSimulator.h"
#include "engine/script/ReferenceFieldFinder.h"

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

// The button a reference leads to: the target itself, or one on the target's object.
Clickable* ClickableIn(Object& target) {
    if (auto* clickable = dynamic_cast<Clickable*>(&target)) return clickable;
    SceneObject* holder = dynamic_cast<SceneObject*>(&target);
    if (auto* component = dynamic_cast<Component*>(&target)) holder = component->GetSceneObject();
    return holder ? holder->GetComponent<Clickable>() : nullptr;
}

std::string CheckArgument(MethodInfo::ArgKind kind, const MethodArg& arg) {
    switch (kind) {
        case MethodInfo::ArgKind::None:
            return std::holds_alternative<std::monostate>(arg) ? "" : "takes no argument";
        case MethodInfo::ArgKind::Int:
            return std::holds_alternative<int>(arg) ? "" : "takes a whole number";
        case MethodInfo::ArgKind::String:
            return std::holds_alternative<std::monostate>(arg) ? "takes a text argument" : "";
    }
    return {};
}

}  // namespace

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
    const auto left = std::count(done_.begin() + static_cast<std::ptrdiff_t>(next_), done_.end(), false);
    Log::Warning("{}:{}: the run ended before this line's time ({} s); {} action(s) did not run",
                 script_.source, script_.actions[next_].line, script_.actions[next_].time, left);
}

void ScriptPlayer::OnFrameBegin() {
    const double now = engine_.GetTime().RealTimeSinceStart() + kTimeSlack;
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
    if (auto* control = engine_.Service<AppControl>()) control->RequestQuit(exitCode);
}

Result<Component*> ScriptPlayer::FindLive(const std::string& type) const {
    const TypeInfo* info = ComponentRegistry::Instance().Find(type);
    if (!info)
        return Result<Component*>::Failure(fmt::format("no component type is registered as \"{}\"", type));
    Component* found = engine_.FindComponentByType(*info);
    if (!found) return Result<Component*>::Failure(fmt::format("no live {} in the loaded scenes", type));
    return Result<Component*>::Success(found);
}

std::string ScriptPlayer::Do(const ScriptTap& tap) {
    SceneObject* object = engine_.Find(tap.target);
    if (!object) return fmt::format("tap: no active object \"{}\"", tap.target);
    auto* pointer = engine_.Service<PointerSimulator>();
    if (!pointer) return "tap: this run has no pointer simulator";
    std::string error;
    if (!pointer->TapObject(*object, error)) return fmt::format("tap \"{}\": {}", tap.target, error);
    return {};
}

std::string ScriptPlayer::Do(const ScriptClick& click) {
    const std::string name = click.type + "." + click.field;
    auto component = FindLive(click.type);
    if (!component) return "click " + name + ": " + component.Error();
    ReferenceFieldFinder finder(click.field);
    component.Value()->VisitFields(finder);
    switch (finder.GetOutcome()) {
        case ReferenceFieldFinder::Outcome::Missing:
            return fmt::format("click {}: {} has no field \"{}\"", name, click.type, click.field);
        case ReferenceFieldFinder::Outcome::List:
            return fmt::format("click {}: the field is a list of references, not one button", name);
        case ReferenceFieldFinder::Outcome::NotReference:
            return fmt::format("click {}: the field is not a reference", name);
        case ReferenceFieldFinder::Outcome::Reference:
            break;
    }
    if (!finder.Target()) return fmt::format("click {}: the field is empty", name);
    Clickable* clickable = ClickableIn(*finder.Target());
    if (!clickable) return fmt::format("click {}: the field holds no button", name);
    const auto* asComponent = dynamic_cast<const Component*>(clickable);
    if (asComponent && !asComponent->IsActiveAndEnabled())
        return fmt::format("click {}: the button is not active", name);
    if (!clickable->IsInteractable()) return fmt::format("click {}: the button is not interactable", name);
    if (!Contain("input script click " + name, [clickable] { clickable->Click(); })) {
        return fmt::format("click {}: the click threw", name);
    }
    return {};
}

std::string ScriptPlayer::Do(const ScriptCall& call) {
    const std::string name = call.type + "." + call.method;
    auto component = FindLive(call.type);
    if (!component) return "call " + name + ": " + component.Error();
    Component& target = *component.Value();
    const MethodInfo* method = target.GetType().FindMethod(call.method);
    if (!method)
        return fmt::format("call {}: {} has no method \"{}\" callable by name", name, call.type, call.method);
    if (std::string wrong = CheckArgument(method->argKind, call.arg); !wrong.empty()) {
        return fmt::format("call {}: the method {}", name, wrong);
    }
    if (!Contain("input script call " + name, [&] { target.CallMethod(call.method, call.arg); })) {
        return fmt::format("call {}: the method threw", name);
    }
    return {};
}

std::string ScriptPlayer::Do(const ScriptDrag& drag) {
    auto* pointer = engine_.Service<PointerSimulator>();
    if (!pointer) return "drag: this run has no pointer simulator";
    pointer->Drag(drag.from, drag.to, drag.seconds);
    return {};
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
