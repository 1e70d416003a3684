/*
 * Carries out tap, click, call and drag steps on a running engine and turns each obstacle into a
 * text for the caller. Taps and drags go through the pointer simulator service, while clicks and
 * calls find a live component by its registered type name and act on it directly. What a click or
 * call sets off runs inside Contain, so a throw there comes back as an error text.
 */
#include "engine/script/ScriptActions.h"

#include <variant>

#include <fmt/format.h>

#include "engine/core/Clickable.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/SceneObject.h"
#include "engine/input/PointerSimulator.h"
#include "engine/script/ReferenceFieldFinder.h"

namespace engine {
namespace {

// The button a reference leads to: the target itself, or one on the target's object.
Clickable* ClickableIn(Object& target) {
    if (auto* clickable = dynamic_cast<Clickable*>(&target)) return clickable;
    SceneObject* holder = dynamic_cast<SceneObject*>(&target);
    // A component leads to the object that carries it, so a reference to a sibling of the button
    // still reaches the button.
    if (auto* component = dynamic_cast<Component*>(&target)) holder = component->GetSceneObject();
    return holder ? holder->GetComponent<Clickable>() : nullptr;
}

// Answers the end of a sentence that RunCall begins with "the method", or an empty string when the
// argument fits.
std::string CheckArgument(MethodInfo::ArgKind kind, const MethodArg& arg) {
    switch (kind) {
        case MethodInfo::ArgKind::None:
            return std::holds_alternative<std::monostate>(arg) ? "" : "takes no argument";
        case MethodInfo::ArgKind::Int:
            return std::holds_alternative<int>(arg) ? "" : "takes a whole number";
        case MethodInfo::ArgKind::String:
            // An int passes here too: the parser makes an int of an unquoted 42 whatever the
            // method takes.
            return std::holds_alternative<std::monostate>(arg) ? "takes a text argument" : "";
    }
    return {};
}

// Tells a type name that is not registered from a registered type with no live component, so a
// misspelling reads differently from a script that acts too early.
Result<Component*> FindLive(Engine& engine, const std::string& type) {
    const TypeInfo* info = ComponentRegistry::Instance().Find(type);
    if (!info)
        return Result<Component*>::Failure(fmt::format("no component type is registered as \"{}\"", type));
    Component* found = engine.FindComponentByType(*info);
    if (!found) return Result<Component*>::Failure(fmt::format("no live {} in the loaded scenes", type));
    return Result<Component*>::Success(found);
}

}  // namespace

std::string RunTap(Engine& engine, const ScriptTap& tap) {
    SceneObject* object = engine.Find(tap.target);
    if (!object) return fmt::format("tap: no active object \"{}\"", tap.target);
    auto* pointer = engine.Service<PointerSimulator>();
    if (!pointer) return "tap: this run has no pointer simulator";
    std::string error;
    if (!pointer->TapObject(*object, error)) return fmt::format("tap \"{}\": {}", tap.target, error);
    return {};
}

std::string RunClick(Engine& engine, const ScriptClick& click) {
    const std::string name = click.type + "." + click.field;
    auto component = FindLive(engine, click.type);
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
    // Null must be ruled out before the target is dereferenced for ClickableIn.
    if (!finder.Target()) return fmt::format("click {}: the field is empty", name);
    Clickable* clickable = ClickableIn(*finder.Target());
    if (!clickable) return fmt::format("click {}: the field holds no button", name);
    // A Clickable need not be a Component; one that is not skips the active test and is judged by
    // IsInteractable alone.
    const auto* asComponent = dynamic_cast<const Component*>(clickable);
    if (asComponent && !asComponent->IsActiveAndEnabled())
        return fmt::format("click {}: the button is not active", name);
    if (!clickable->IsInteractable()) return fmt::format("click {}: the button is not interactable", name);
    // Click is called on the button itself, without the pointer simulator, which is why the active
    // and interactable tests are made above.
    if (!Contain("input script click " + name, [clickable] { clickable->Click(); })) {
        return fmt::format("click {}: the click threw", name);
    }
    return {};
}

std::string RunCall(Engine& engine, const ScriptCall& call) {
    const std::string name = call.type + "." + call.method;
    auto component = FindLive(engine, call.type);
    if (!component) return "call " + name + ": " + component.Error();
    Component& target = *component.Value();
    const MethodInfo* method = target.GetType().FindMethod(call.method);
    if (!method)
        return fmt::format("call {}: {} has no method \"{}\" callable by name", name, call.type, call.method);
    // Checked before the call, so a mismatch is reported without the method being started.
    if (std::string wrong = CheckArgument(method->argKind, call.arg); !wrong.empty()) {
        return fmt::format("call {}: the method {}", name, wrong);
    }
    if (!Contain("input script call " + name, [&] { target.CallMethod(call.method, call.arg); })) {
        return fmt::format("call {}: the method threw", name);
    }
    return {};
}

std::string RunDrag(Engine& engine, const ScriptDrag& drag) {
    auto* pointer = engine.Service<PointerSimulator>();
    if (!pointer) return "drag: this run has no pointer simulator";
    // Nothing comes back from the simulator here, so a missing simulator is the one error a drag
    // can report.
    pointer->Drag(drag.from, drag.to, drag.seconds);
    return {};
}

}  // namespace engine
