#pragma once
// An animator's state machine as data (assets/animators/*.json, format in docs/engine.md):
// parameters, states with a length, loop flag, speed, property tracks, sprite frames and events, and
// transitions on triggers, bools, ints and exit times. Read-only once parsed; animators share it.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Result.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    int defaultValue = 0;  // a bool is 0 or 1
};

struct AnimatorCondition {
    enum class Mode { TriggerSet, BoolIs, Equals, NotEqual, Greater, Less };
    std::string parameter;
    Mode mode = Mode::TriggerSet;
    int value = 0;
};

struct AnimatorTransition {
    int target = 0;  // state index
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  // normalized time the state must have reached
    bool toSelf = false;            // an any-state transition may restart the state it leaves
};

enum class AnimatedProperty { Position, Scale, Rotation, Alpha, Sprite };

struct Keyframe {
    float time = 0;
    Vec2 value;          // rotation and alpha use x
    std::string sprite;  // sprite tracks
};

struct AnimationTrack {
    std::string path;  // child object relative to the animator's ("" itself)
    AnimatedProperty property = AnimatedProperty::Position;
    // Keys offset (scale and alpha: multiply) the value the object had when the animator bound,
    // so one controller fits figures laid out differently.
    bool relative = false;
    std::vector<Keyframe> keys;  // in time order, at least one

    // Linear between keys, held before the first and after the last. Sprite tracks step.
    Vec2 Sample(float time) const;
    const std::string& SpriteAt(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    // Strict: any malformed or inconsistent part fails the whole controller, naming it.
    static Result<std::shared_ptr<const AnimatorController>> Parse(const Json& json, std::string name);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& AnyStateTransitions() const { return anyState_; }
    int DefaultState() const { return defaultState_; }

    // -1 when absent.
    int FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;

private:
    class Reader;

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    int defaultState_ = 0;
};

}  // namespace engine
