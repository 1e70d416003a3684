/*
 * Plays a controller's states on a scene object and its children. Each frame the animation system
 * calls AdvanceFrame; Advance then moves the state's clock, fires the events it passed, takes at
 * most one transition and writes the tracks for the resulting time. Setting a parameter only
 * stores a value, which the next TryTransitions reads. States are entered through Enter, which
 * counts entries so that code calling out to events can tell that the state changed under it.
 * Values captured when a controller is set serve both to restore what a state leaves alone and as
 * the base of relative tracks.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorControllers.h"
#include "engine/anim/SpriteFrames.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/FadingGroup.h"

namespace engine {
namespace {
// A huge step over a very short looping state would fire its events thousands of times.
constexpr double kMaxEventLaps = 64;
}  // namespace

ENGINE_REGISTER_COMPONENT(Animator) {
    type.Method("SetTrigger", &Animator::SetTrigger);
    type.Method("ResetTrigger", &Animator::ResetTrigger);
    // Play is overloaded, so the cast picks the form that takes only a state name.
    type.Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
}

void Animator::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("controller", controller);
    visitor.Field("speed", speed);
    visitor.Field("unscaledTime", unscaledTime);
    visitor.Field("keepStateOnDisable", keepStateOnDisable);
}

void Animator::Awake() {
    // Registered even when no controller can be loaded yet, because AdvanceFrame is what tries
    // again later. The same object is passed as the component to watch and as the thing to
    // advance.
    AnimationSystem::Of(Engine::Current()).Add(*this, *this);
    LoadNamedController();
}

void Animator::LoadNamedController() {
    // A controller already set, by name or from code, is kept. If Load gives nothing, controller_
    // stays empty and the next frame asks again.
    if (controller_ || controller.empty()) return;
    if (auto loaded = AnimatorControllers::Load(Engine::Current(), controller))
        SetController(std::move(loaded));
}

void Animator::OnDisable() {
    // Unless told to keep its state, a disabled animator goes back to its default state at time 0
    // and drops pending triggers, so enabling it again starts afresh.
    if (!keepStateOnDisable && controller_ && !IsDestroying()) {
        ResetParameters();
        Enter(controller_->DefaultState(), 0);
    }
}

void Animator::OnDestroy() {
    // Asks for the service directly instead of through Of, which would install a new system just
    // to remove from it.
    if (auto* system = Engine::Current().Service<AnimationSystem>()) system->Remove(*this);
}

// Passing null leaves the animator without a state: state_ is -1 and Current returns null. Cached
// targets and captured defaults belong to the old controller's paths, so they are dropped first.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // Parameters set before the first controller arrived keep their values; another controller
    // starts from its own defaults.
    if (controller_) values_.clear();
    controller_ = std::move(controller);
    targets_.clear();
    defaults_.clear();
    state_ = -1;
    if (!controller_) return;
    FillDefaultParameters();
    // Has to run before Enter, which writes these values back for everything the default state
    // does not animate.
    CaptureDefaults();
    Enter(controller_->DefaultState(), 0);
}

// ------------------------------------------------------------------------------------ parameters

void Animator::ResetParameters() {
    values_.clear();
    FillDefaultParameters();
}

void Animator::FillDefaultParameters() {
    for (const AnimatorParameter& parameter : controller_->Parameters()) {
        // try_emplace adds only missing names, so a bool set to 1 before the first controller
        // arrived stays 1 even if its default is 0. Triggers start unset whatever their default
        // says.
        values_.try_emplace(parameter.name,
                            parameter.type == AnimatorParameterType::Trigger ? 0 : parameter.defaultValue);
    }
}

void Animator::SetParameter(const std::string& name, AnimatorParameterType type, int value) {
    if (controller_) {
        const AnimatorParameter* parameter = controller_->FindParameter(name);
        if (!parameter || parameter->type != type) {
            // insert reports true only for a new key, so each name is warned about once per
            // animator. The prefix keeps parameter names apart from the child paths that Target
            // records in the same set.
            if (warned_.insert("parameter " + name).second) {
                Log::Warning("Animator on '{}': controller \"{}\" has no {} parameter \"{}\"", Name(),
                             controller_->Name(),
                             type == AnimatorParameterType::Trigger ? "trigger"
                             : type == AnimatorParameterType::Bool  ? "bool"
                                                                    : "int",
                             name);
            }
        }
    }
    // Stored with or without a controller, so a value set early counts once one is there.
    values_[name] = value;
}

int Animator::Parameter(std::string_view name) const {
    auto it = values_.find(name);
    // A name never set reads as 0, which means false for a bool and not set for a trigger.
    return it == values_.end() ? 0 : it->second;
}

void Animator::SetTrigger(const std::string& name) {
    lastTrigger_ = name;
    SetParameter(name, AnimatorParameterType::Trigger, 1);
}

void Animator::ResetTrigger(const std::string& name) {
    // Changes an existing entry only; resetting an unknown name adds nothing and gives no warning.
    if (auto it = values_.find(name); it != values_.end()) it->second = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return Parameter(name) != 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    SetParameter(name, AnimatorParameterType::Bool, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
    return Parameter(name) != 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    SetParameter(name, AnimatorParameterType::Int, value);
}

int Animator::GetInteger(std::string_view name) const {
    return Parameter(name);
}

// ---------------------------------------------------------------------------------------- states

const AnimatorState* Animator::Current() const {
    // The pointer leads into the controller's own state list, so it must not be used after
    // SetController replaces that controller.
    return controller_ && state_ >= 0 ? &controller_->States()[static_cast<std::size_t>(state_)] : nullptr;
}

void Animator::Play(const std::string& state) {
    Play(state, 0);
}

// The time is a fraction of the state's length: 0.5 on a 2 second state starts it at 1 second.
// Negative values become 0. An unknown state leaves the current one running, while naming the
// current state restarts it.
void Animator::Play(const std::string& state, float normalizedTime) {
    const int index = controller_ ? controller_->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '{}': no state \"{}\" to play", Name(), state);
        return;
    }
    Enter(index, std::max(0.0f, normalizedTime));
}

bool Animator::HasState(std::string_view name) const {
    return controller_ && controller_->FindState(name) >= 0;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    const AnimatorState* state = Current();
    return state ? state->name : none;
}

float Animator::CurrentStateLength() const {
    const AnimatorState* state = Current();
    if (!state) return 0;
    // A state of length 2 at speed 4 lasts 0.5 seconds. A speed of zero or less gives the plain
    // length, which avoids dividing by zero. The animator's own speed is not counted.
    return state->speed > 0 ? state->length / state->speed : state->length;
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = Current();
    // Not wrapped or capped: 3 seconds into a 2 second state gives 1.5, so an exit time above 1
    // can be reached on a later lap.
    return state ? static_cast<float>(time_ / state->length) : 0.0f;
}

std::string Animator::CurrentSprite(std::string_view path) const {
    const AnimatorState* state = Current();
    if (!state) return {};
    for (const AnimationTrack& track : state->tracks) {
        if (track.property == AnimatedProperty::Sprite && track.path == path)
            return track.SpriteAt(LocalTime());
    }
    return {};
}

// Needs a current state. With length 2 and time_ at 5, a looping state gives 1, while one that
// does not loop holds its end at 2.
float Animator::LocalTime() const {
    const AnimatorState& state = *Current();
    return static_cast<float>(state.loop ? std::fmod(time_, state.length)
                                         : std::min<double>(time_, state.length));
}

void Animator::Enter(int state, float normalizedTime) {
    state_ = state;
    const AnimatorState& entered = *Current();
    time_ = static_cast<double>(normalizedTime) * entered.length;
    // Only a start at 0 counts as fresh, which lets events placed at 0 fire. Starting partway
    // skips the events up to and including that point.
    fresh_ = normalizedTime == 0;
    // Counts re-entry of the same state too, which comparing state_ before and after would miss.
    ++entries_;
    // What the new state does not animate goes back to how the object was authored.
    for (const DefaultValue& value : defaults_) {
        const bool animated =
            std::any_of(entered.tracks.begin(), entered.tracks.end(), [&value](const AnimationTrack& t) {
                // Path and property must both match: a state that animates only a child's position
                // still gets that child's scale restored.
                return t.path == value.path && t.property == value.property;
            });
        if (!animated) WriteDefault(value);
    }
}

void Animator::AdvanceFrame() {
    LoadNamedController();  // a controller named after the animator woke (added from code)
    if (!controller_ || state_ < 0) return;
    Advance((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed);
}

void Animator::Advance(float seconds) {
    const Ref<Animator> self(this);
    // Taken before any event runs, to compare with afterwards.
    const std::uint64_t entry = entries_;
    const double from = time_;
    time_ += static_cast<double>(seconds) * Current()->speed;
    FireEvents(from, time_);
    // self is tested first because entries_ is a member and may not be read once the animator is
    // gone.
    if (!self || entry != entries_) return;  // an event destroyed the animator or played another state
    // Comes before Apply, so a transition shows the new state's first pose in this frame instead
    // of one more pose of the old state.
    TryTransitions();
    Apply();
}

// ---------------------------------------------------------------------------------------- events

void Animator::FireEvents(double from, double to) {
    const AnimatorState& state = *Current();
    const double low = fresh_ ? -1.0 : from;  // an event at 0 fires on the state's first frame
    fresh_ = false;
    if (state.events.empty() || to <= low) return;
    const Ref<Animator> self(this);
    const std::uint64_t entry = entries_;
    const double length = state.length;
    // Laps are counted from the state's start. With length 2, going from 3.5 to 4.5 covers laps 1
    // and 2: an event at 0.5 falls at 2.5, already past, and at 4.5, which fires. A state that
    // does not loop has only lap 0.
    const double firstLap = state.loop ? std::max(0.0, std::floor(std::max(low, 0.0) / length)) : 0;
    // The cap counts from the first lap and both ends are included, so one step covers at most 65
    // laps; events in laps beyond that are dropped.
    const double lastLap = state.loop ? std::min(std::floor(to / length), firstLap + kMaxEventLaps) : 0;
    for (double lap = firstLap; lap <= lastLap; ++lap) {
        // Events within a lap fire in the order the state lists them; nothing here sorts them by
        // time.
        for (const AnimationEvent& event : state.events) {
            const double at = event.time + lap * length;
            if (at <= low || at > to) continue;
            CallEvent(event);
            // After a destroy or a state change, the rest of the old state's events must not fire,
            // and the locals taken from it no longer apply.
            if (!self || entry != entries_) return;
        }
    }
}

// Calls the method on every component of this object that has it; children are not searched.
// Receivers are collected first as Refs, because a called method may add or destroy components
// while the list would still be being walked.
void Animator::CallEvent(const AnimationEvent& event) {
    std::vector<Ref<Component>> receivers;
    for (const auto& component : gameObject().Components()) {
        if (!component->IsDestroying() && component->GetType().FindMethod(event.method))
            receivers.emplace_back(component.get());
    }
    if (receivers.empty()) {
        Log::Error("Animation event \"{}\" of state \"{}\" on '{}' has no receiver", event.method,
                   CurrentStateName(), Name());
        return;
    }
    for (const Ref<Component>& receiver : receivers) {
        // An earlier receiver may have destroyed this one.
        if (Component* component = receiver.Get()) {
            Contain("animation event \"" + event.method + "\" on '" + Name() + "'",
                    [component, &event] { component->CallMethod(event.method, event.arg); });
        }
    }
}

// ----------------------------------------------------------------------------------- transitions

bool Animator::Holds(const AnimatorCondition& condition) const {
    const int value = Parameter(condition.parameter);
    switch (condition.mode) {
        case AnimatorCondition::Mode::TriggerSet:
            return value != 0;
        case AnimatorCondition::Mode::BoolIs:
            // Compares truth, not numbers: a value of 1 matches a condition value of 5, since both
            // count as true.
            return (value != 0) == (condition.value != 0);
        case AnimatorCondition::Mode::Equals:
            return value == condition.value;
        case AnimatorCondition::Mode::NotEqual:
            return value != condition.value;
        case AnimatorCondition::Mode::Greater:
            return value > condition.value;
        case AnimatorCondition::Mode::Less:
            return value < condition.value;
    }
    return false;
}

bool Animator::Allows(const AnimatorTransition& transition, bool fromAnyState) const {
    // Without this, an any-state transition whose condition stays true, such as a bool, would
    // restart its own target every frame.
    if (fromAnyState && transition.target == state_ && !transition.toSelf) return false;
    // The tolerance absorbs frame deltas summed in floating point that land a hair short.
    if (transition.exitTime && NormalizedTime() + 1e-5f < *transition.exitTime) return false;
    // An empty list counts as true, so a transition with just an exit time is taken on time alone.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); });
}

// Any-state transitions are tried before the current state's own, and in each list the first one
// allowed wins, so the order in the controller is the priority.
bool Animator::TryTransitions() {
    const AnimatorTransition* taken = nullptr;
    for (const AnimatorTransition& transition : controller_->AnyStateTransitions()) {
        if (Allows(transition, true)) {
            taken = &transition;
            break;
        }
    }
    if (!taken) {
        for (const AnimatorTransition& transition : Current()->transitions) {
            if (Allows(transition, false)) {
                taken = &transition;
                break;
            }
        }
    }
    if (!taken) return false;
    for (const AnimatorCondition& condition : taken->conditions) {
        // Only the triggers of the transition taken are used up; any other set trigger waits for a
        // later frame.
        if (condition.mode == AnimatorCondition::Mode::TriggerSet) values_[condition.parameter] = 0;
    }
    Enter(taken->target, 0);
    return true;
}

// ------------------------------------------------------------------------------------ properties

void Animator::CaptureDefaults() {
    // Goes through the tracks of all states, not just the default one, so that a value is held
    // before any state changes it. Each path and property pair is captured once.
    for (const AnimatorState& state : controller_->States()) {
        for (const AnimationTrack& track : state.tracks) {
            const bool known =
                std::any_of(defaults_.begin(), defaults_.end(), [&track](const DefaultValue& d) {
                    return d.path == track.path && d.property == track.property;
                });
            if (known) continue;
            SceneObject* target = Target(track.path);
            // A child missing now gets no default. If it appears later, Resolve skips its relative
            // tracks for want of a base.
            if (!target) continue;
            DefaultValue value{track.path, track.property, {}, {}, {}};
            switch (track.property) {
                case AnimatedProperty::Position:
                    value.value = target->transform.localPosition.xy();
                    break;
                case AnimatedProperty::Scale:
                    value.value = target->transform.localScale;
                    break;
                case AnimatedProperty::Rotation:
                    // Single numbers, here rotation and below alpha, travel in x with y unused, so
                    // that one Vec2 serves every property.
                    value.value = {target->transform.localRotation, 0};
                    break;
                case AnimatedProperty::Alpha:
                case AnimatedProperty::Sprite: {
                    const auto* renderer = target->GetComponent<SpriteRenderer>();
                    if (!renderer && track.property == AnimatedProperty::Alpha) {
                        // A UI part fades through its fading group.
                        const auto* group = target->GetComponent<FadingGroup>();
                        if (!group) continue;
                        value.value = {group->alpha, 0};
                        break;
                    }
                    // Without a sprite renderer there is nothing to fade or to show frames on.
                    if (!renderer) continue;
                    value.value = {renderer->color.a, 0};
                    value.sprite = renderer->sprite;
                    // With no sprite bound yet, the address is kept so that WriteDefault can fetch
                    // the sprite when it is needed.
                    if (!value.sprite) value.spriteAddress = renderer->SpriteAddress();
                    break;
                }
            }
            defaults_.push_back(std::move(value));
        }
    }
}

void Animator::Apply() {
    const AnimatorState& state = *Current();
    const float local = LocalTime();
    for (const AnimationTrack& track : state.tracks) {
        SceneObject* target = Target(track.path);
        if (!target) continue;
        if (track.property != AnimatedProperty::Sprite) {
            Vec2 value;
            // When Resolve finds no base for a relative track, the property is left as it is.
            if (Resolve(track, track.Sample(local), value)) Write(*target, track.property, value);
        } else if (auto* renderer = target->GetComponent<SpriteRenderer>()) {
            // A frame whose sprite is still loading leaves the previous one showing.
            if (auto sprite = SpriteFrames::Get(Engine::Current(), track.SpriteAt(local)))
                renderer->sprite = std::move(sprite);
        }
    }
}

bool Animator::Resolve(const AnimationTrack& track, Vec2 sample, Vec2& out) const {
    if (!track.relative) {
        out = sample;
        return true;
    }
    auto it = std::find_if(defaults_.begin(), defaults_.end(), [&track](const DefaultValue& d) {
        return d.path == track.path && d.property == track.property;
    });
    if (it == defaults_.end()) return false;
    const Vec2 base = it->value;
    const bool multiplies =
        track.property == AnimatedProperty::Scale || track.property == AnimatedProperty::Alpha;
    // Relative scale and alpha multiply the captured value, while position and rotation add to it.
    // A base scale of 2 with a sample of 1.5 gives 3; a base position of (3, 1) with a sample of
    // (0, 2) gives (3, 3).
    out = multiplies ? Vec2{base.x * sample.x, base.y * sample.y} : base + sample;
    return true;
}

void Animator::Write(SceneObject& target, AnimatedProperty property, Vec2 value) {
    switch (property) {
        case AnimatedProperty::Position:
            // Only x and y are written, so the object's z is untouched by animation.
            target.transform.localPosition.x = value.x;
            target.transform.localPosition.y = value.y;
            break;
        case AnimatedProperty::Scale:
            target.transform.localScale = value;
            break;
        case AnimatedProperty::Rotation:
            target.transform.localRotation = value.x;
            break;
        case AnimatedProperty::Alpha:
            // The sprite renderer is preferred over the fading group, as in CaptureDefaults, so
            // the value restored goes to the component it was read from.
            if (auto* renderer = target.GetComponent<SpriteRenderer>()) {
                renderer->color.a = value.x;
            } else if (auto* group = target.GetComponent<FadingGroup>()) {
                group->alpha = value.x;
            }
            break;
        // Sprites are set by Apply and WriteDefault themselves, since a Vec2 cannot carry one.
        case AnimatedProperty::Sprite:
            break;
    }
}

void Animator::WriteDefault(const DefaultValue& value) {
    SceneObject* target = Target(value.path);
    if (!target) return;
    if (value.property != AnimatedProperty::Sprite) {
        Write(*target, value.property, value.value);
    } else if (auto* renderer = target->GetComponent<SpriteRenderer>()) {
        // No sprite and no address means the renderer was blank when captured, so a null sprite is
        // put back on purpose. If an address is known but its sprite is not available yet, the one
        // showing stays.
        if (value.sprite || value.spriteAddress.empty()) {
            renderer->sprite = value.sprite;
        } else if (auto loaded = SpriteFrames::Get(Engine::Current(), value.spriteAddress)) {
            // Bound before its own sprite arrived: restore that sprite, never a blank.
            renderer->sprite = std::move(loaded);
        }
    }
}

SceneObject* Animator::Target(const std::string& path) {
    // An empty path means the animator's own object.
    if (path.empty()) return &gameObject();
    auto it = targets_.find(path);
    // A cached Ref whose object is gone fails this test, so a child destroyed and created again
    // under the same path is found anew. A missing child is searched for on each call but warned
    // about once.
    if (it != targets_.end() && it->second) return it->second.Get();
    SceneObject* found = gameObject().FindPath(path);
    if (!found && warned_.insert("path " + path).second) {
        Log::Warning("Animator on '{}': no child \"{}\" for controller \"{}\"", Name(), path,
                     controller_ ? controller_->Name() : std::string());
    }
    targets_[path] = Ref<SceneObject>(found);
    return found;
}

}  // namespace engine
