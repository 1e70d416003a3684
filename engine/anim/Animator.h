#pragma once
// Plays an animator controller on its object: parameters (triggers, bools, ints), the current state
// and its time, transitions, property tracks on the object and its children, sprite frames and
// events that call registered methods on the object's components. Advanced by the animation system
// after the frame's updates and routines; headless it runs the same, so tests read its state.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class SceneObject;
struct Sprite;

class Animator : public Component, public Animated {
    ENGINE_COMPONENT(Animator, Component)
public:
    // Document key of the controller ("animators/Cook"), loaded when the animator wakes.
    std::string controller;
    // Multiplies every state's speed; 0 freezes the animator.
    float speed = 1;
    // Runs on unscaled time, for screens animated while the game is paused.
    bool unscaledTime = false;
    // Otherwise disabling the animator returns it to the default state with default parameters.
    bool keepStateOnDisable = false;

    // Binds a controller directly and enters its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    // Parameters. A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(std::string_view name) const;
    // The name of the last trigger set, whether or not anything used it.
    const std::string& LastTrigger() const { return lastTrigger_; }

    // Enters a state at once, from the start or at a normalized time; an unknown name is logged.
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);
    bool HasState(std::string_view name) const;

    // "" without a controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Seconds the current state lasts at animator speed 1 (its length over its own speed).
    float CurrentStateLength() const;
    // Time in the state over its length; keeps growing past 1 (the whole part counts the laps).
    float NormalizedTime() const;
    // The sprite a sprite track of the current state shows now on the object at `path`; "" when none.
    std::string CurrentSprite(std::string_view path = "") const;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AdvanceFrame() override;

private:
    struct DefaultValue {
        std::string path;
        AnimatedProperty property;
        Vec2 value;
        std::shared_ptr<const Sprite> sprite;
        std::string spriteAddress;  // the renderer's sprite was still loading from here when bound
    };

    const AnimatorState* Current() const;
    // Seconds into the current lap (held at the end of a non-looping state).
    float LocalTime() const;
    void LoadNamedController();
    void ResetParameters();
    void FillDefaultParameters();
    void CaptureDefaults();
    void Enter(int state, float normalizedTime);
    void Advance(float seconds);
    void FireEvents(double from, double to);
    void CallEvent(const AnimationEvent& event);
    bool TryTransitions();
    bool Allows(const AnimatorTransition& transition, bool fromAnyState) const;
    bool Holds(const AnimatorCondition& condition) const;
    void Apply();
    static void Write(SceneObject& target, AnimatedProperty property, Vec2 value);
    // The sampled value, applied to the bound default for relative tracks; false without a default.
    bool Resolve(const AnimationTrack& track, Vec2 sample, Vec2& out) const;
    void WriteDefault(const DefaultValue& value);
    SceneObject* Target(const std::string& path);
    void SetParameter(const std::string& name, AnimatorParameterType type, int value);
    int Parameter(std::string_view name) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, int, std::less<>> values_;
    std::set<std::string, std::less<>> warned_;
    std::string lastTrigger_;
    std::vector<DefaultValue> defaults_;
    std::map<std::string, Ref<SceneObject>, std::less<>> targets_;
    int state_ = -1;
    double time_ = 0;            // seconds since the state was entered, at the state's speed
    bool fresh_ = false;         // events at the state's very start are still due
    std::uint64_t entries_ = 0;  // counts state entries, so an event that changes state stops the rest
};

}  // namespace engine
