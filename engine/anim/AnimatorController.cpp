/*
 * Builds animator controllers from JSON and samples the tracks they hold. Parse makes an empty
 * controller and a nested reader fills it in dependency order: parameters, all state names, state
 * bodies, any-state transitions, then the default state. The order matters because conditions are
 * checked against the declared parameters and transitions are stored as state indices. A helper
 * that meets bad input throws an exception naming the place, which Parse turns into a failed
 * Result, so a half-filled controller is not handed out. Sample and SpriteAt then rely on what
 * reading enforced: keys that exist and are in time order.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/JsonFieldReader.h"

namespace engine {
namespace {

// Separate from other runtime errors so that Parse catches just the failures raised through Fail;
// anything else thrown while reading passes straight through it.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Callers lengthen `where` as they descend, so a bad event time reads like: animator
// "animators/Cook" state "Idle".events.time: expected a number.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ParseError(where + ": " + what);
}

// Returns a reference into the document rather than a copy, so the document must outlive its use.
const Json& Member(const Json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) Fail(where, std::string("\"") + name + "\" is missing");
    return *it;
}

// Empty text is refused along with other types, which keeps state names, methods and sprite
// addresses non-empty. A track's path may be empty, so ReadTrack reads that one without this
// helper.
std::string Text(const Json& json, const std::string& where) {
    if (!json.is_string() || json.get<std::string>().empty()) Fail(where, "expected a non-empty text");
    return json.get<std::string>();
}

float Number(const Json& json, const std::string& where) {
    if (!json.is_number()) Fail(where, "expected a number");
    const double value = json.get<double>();
    // NaN has to stop here: it would pass range checks such as `time < 0 || time > length`, since
    // both comparisons are false for it.
    if (!std::isfinite(value)) Fail(where, "expected a finite number");
    return static_cast<float>(value);
}

// Translates the JSON library's exception into a ParseError; Parse does not catch the library's
// own type, so it would otherwise escape to the caller.
int WholeNumber(const Json& json, const std::string& where) {
    try {
        return json_detail::WholeNumber<int>(json);
    } catch (const Json::exception&) {
        Fail(where, "expected a whole number");
    }
}

// The fallback covers an absent member only. One that is present with the wrong type fails instead
// of being quietly defaulted.
bool Flag(const Json& object, const char* name, bool fallback, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) Fail(where + "." + name, "expected true or false");
    return it->get<bool>();
}

float OptionalNumber(const Json& object, const char* name, float fallback, const std::string& where) {
    auto it = object.find(name);
    return it == object.end() ? fallback : Number(*it, where + "." + name);
}

// An absent list reads as an empty one, so callers can loop without checking. The empty array is
// static because a reference is returned, and a local one would dangle.
const Json& ArrayMember(const Json& object, const char* name, const std::string& where) {
    static const Json empty = Json::array();
    auto it = object.find(name);
    if (it == object.end()) return empty;
    if (!it->is_array()) Fail(where + "." + name, "expected a list");
    return *it;
}

std::optional<AnimatedProperty> PropertyByName(const std::string& name) {
    if (name == "position") return AnimatedProperty::Position;
    if (name == "scale") return AnimatedProperty::Scale;
    if (name == "rotation") return AnimatedProperty::Rotation;
    if (name == "alpha") return AnimatedProperty::Alpha;
    if (name == "sprite") return AnimatedProperty::Sprite;
    return std::nullopt;
}

}  // namespace

// Nested in the controller so that it can write the private members. It holds a reference to the
// controller being built and serves a single Read.
class AnimatorController::Reader {
public:
    explicit Reader(AnimatorController& out) : out_(out) {}

    void Read(const Json& json) {
        const std::string where = "animator \"" + out_.name_ + "\"";
        if (!json.is_object()) Fail(where, "expected an object");
        ReadParameters(json, where);
        const Json& states = Member(json, "states", where);
        if (!states.is_array() || states.empty())
            Fail(where + ".states", "expected a list of at least one state");
        // Names first, so transitions may point forward.
        for (const Json& state : states) {
            if (!state.is_object()) Fail(where + ".states", "each state is an object");
            AnimatorState read;
            read.name = Text(Member(state, "name", where + ".states"), where + ".states.name");
            // FindState sees the states added so far, so the second of two equal names is the one
            // that fails. Unique names keep the name-to-index lookup unambiguous.
            if (out_.FindState(read.name) >= 0) Fail(where, "two states are named \"" + read.name + "\"");
            out_.states_.push_back(std::move(read));
        }
        // The first pass added one state per JSON entry in the same order, so index i matches on
        // both sides. No state is added during this pass, so the reference given to ReadState
        // stays valid.
        for (std::size_t i = 0; i < out_.states_.size(); ++i) ReadState(states[i], out_.states_[i], where);
        for (const Json& t : ArrayMember(json, "anyState", where)) {
            out_.anyState_.push_back(ReadTransition(t, where + ".anyState", true));
        }
        // Without "default" the index keeps its initial 0, the first state listed, which exists
        // because an empty list was refused above.
        if (auto it = json.find("default"); it != json.end()) {
            const std::string name = Text(*it, where + ".default");
            out_.defaultState_ = out_.FindState(name);
            if (out_.defaultState_ < 0) Fail(where + ".default", "no state is named \"" + name + "\"");
        }
    }

private:
    // A parameter is declared either in short form, "Orders": "int", or as an object, "Orders":
    // {"type": "int", "default": 3}. States must be read afterwards, because ReadCondition looks
    // its parameter up in the list filled here.
    void ReadParameters(const Json& json, const std::string& where) {
        auto it = json.find("parameters");
        if (it == json.end()) return;
        if (!it->is_object()) Fail(where + ".parameters", "expected an object of name: type");
        for (const auto& [name, declared] : it->items()) {
            const std::string at = where + ".parameters." + name;
            AnimatorParameter parameter;
            parameter.name = name;
            const Json& type = declared.is_object() ? Member(declared, "type", at) : declared;
            const std::string typeName = Text(type, at);
            if (typeName == "trigger") {
                parameter.type = AnimatorParameterType::Trigger;
            } else if (typeName == "bool") {
                parameter.type = AnimatorParameterType::Bool;
            } else if (typeName == "int") {
                parameter.type = AnimatorParameterType::Int;
            } else {
                Fail(at, "type \"" + typeName + "\" is not trigger, bool or int");
            }
            if (declared.is_object()) {
                if (auto d = declared.find("default"); d != declared.end()) {
                    // A trigger with a default falls through to the failure below, and so does a
                    // bool whose default is written as 0 or 1 rather than true or false.
                    if (parameter.type == AnimatorParameterType::Bool && d->is_boolean()) {
                        parameter.defaultValue = d->get<bool>() ? 1 : 0;
                    } else if (parameter.type == AnimatorParameterType::Int) {
                        parameter.defaultValue = WholeNumber(*d, at + ".default");
                    } else {
                        Fail(at + ".default", "does not suit the parameter's type");
                    }
                }
            }
            out_.parameters_.push_back(std::move(parameter));
        }
    }

    void ReadState(const Json& json, AnimatorState& state, const std::string& parent) {
        const std::string where = parent + " state \"" + state.name + "\"";
        state.length = OptionalNumber(json, "length", 1, where);
        // Zero is refused as well as negatives, because normalized time is time divided by this
        // length.
        if (state.length <= 0) Fail(where + ".length", "must be above 0");
        state.loop = Flag(json, "loop", false, where);
        state.speed = OptionalNumber(json, "speed", 1, where);
        if (state.speed < 0) Fail(where + ".speed", "must not be negative");

        const Json& frames = ArrayMember(json, "frames", where);
        // "frames" is shorthand for a sprite track on the animator's own object, with equal time
        // for each frame. Four frames in a 1 second state get keys at 0, 0.25, 0.5 and 0.75, and
        // the last one holds until the end. This track comes before those listed under "tracks".
        if (!frames.empty()) {
            AnimationTrack track{.path = "", .property = AnimatedProperty::Sprite, .keys = {}};
            const float step = state.length / static_cast<float>(frames.size());
            for (std::size_t i = 0; i < frames.size(); ++i) {
                track.keys.push_back({.time = step * static_cast<float>(i),
                                      .value = {},
                                      .sprite = Text(frames[i], where + ".frames")});
            }
            state.tracks.push_back(std::move(track));
        }
        for (const Json& track : ArrayMember(json, "tracks", where))
            state.tracks.push_back(ReadTrack(track, state, where));
        for (const Json& event : ArrayMember(json, "events", where))
            state.events.push_back(ReadEvent(event, state, where));
        // Events may be written in any order, unlike keys. The stable sort keeps events with the
        // same time in the order they were written.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        for (const Json& t : ArrayMember(json, "transitions", where)) {
            state.transitions.push_back(ReadTransition(t, where + ".transitions", false));
        }
    }

    AnimationTrack ReadTrack(const Json& json, const AnimatorState& state, const std::string& parent) {
        const std::string where = parent + ".tracks";
        if (!json.is_object()) Fail(where, "each track is an object");
        AnimationTrack track;
        if (auto it = json.find("path"); it != json.end()) {
            if (!it->is_string()) Fail(where + ".path", "expected a text");
            track.path = it->get<std::string>();
        }
        const std::string propertyName = Text(Member(json, "property", where), where + ".property");
        const auto property = PropertyByName(propertyName);
        if (!property)
            Fail(where + ".property",
                 "\"" + propertyName + "\" is not position, scale, rotation, alpha or sprite");
        track.property = *property;
        track.relative = Flag(json, "relative", false, where);
        // A relative track combines its keys with a number taken from the object, while a sprite
        // key carries an address that cannot be offset or multiplied.
        if (track.relative && track.property == AnimatedProperty::Sprite)
            Fail(where + ".relative", "a sprite track cannot be relative");
        const Json& keys = Member(json, "keys", where);
        if (!keys.is_array() || keys.empty())
            Fail(where + ".keys", "expected a list of at least one [time, value]");
        for (const Json& key : keys) {
            if (!key.is_array() || key.size() != 2) Fail(where + ".keys", "each key is [time, value]");
            Keyframe frame;
            frame.time = Number(key[0], where + ".keys time");
            // Both ends are included, so a key may sit exactly at the state's length.
            if (frame.time < 0 || frame.time > state.length)
                Fail(where + ".keys", "a key lies outside the state's length");
            // Equal times are accepted and make a jump: with keys [0.5, 1] and [0.5, 3], samples
            // before 0.5 approach 1 and those from 0.5 on start at 3.
            if (!track.keys.empty() && frame.time < track.keys.back().time)
                Fail(where + ".keys", "keys must be in time order");
            ReadValue(key[1], track.property, frame, where + ".keys value");
            track.keys.push_back(std::move(frame));
        }
        return track;
    }

    // The property decides the shape of the value: a pair for position and scale, one number for
    // rotation and alpha, text for sprites. Single numbers go into x with y at 0, which lets
    // Sample treat numeric tracks alike.
    static void ReadValue(const Json& json, AnimatedProperty property, Keyframe& frame,
                          const std::string& where) {
        switch (property) {
            case AnimatedProperty::Position:
            case AnimatedProperty::Scale: {
                float xy[2] = {0, 0};
                if (!json.is_array() || json.size() != 2 || !JsonFieldReader::ParseVec(json, xy, 2)) {
                    Fail(where, "expected [x, y]");
                }
                frame.value = {xy[0], xy[1]};
                break;
            }
            case AnimatedProperty::Rotation:
            case AnimatedProperty::Alpha:
                frame.value = {Number(json, where), 0};
                break;
            case AnimatedProperty::Sprite:
                frame.sprite = Text(json, where);
                break;
        }
    }

    static AnimationEvent ReadEvent(const Json& json, const AnimatorState& state, const std::string& parent) {
        const std::string where = parent + ".events";
        if (!json.is_object()) Fail(where, "each event is an object");
        AnimationEvent event;
        event.time = Number(Member(json, "time", where), where + ".time");
        if (event.time < 0 || event.time > state.length)
            Fail(where + ".time", "lies outside the state's length");
        event.method = Text(Member(json, "method", where), where + ".method");
        // The argument keeps its JSON type, text or whole number; without "arg" it stays as
        // default-constructed.
        if (auto it = json.find("arg"); it != json.end()) {
            if (it->is_string()) {
                event.arg = it->get<std::string>();
            } else {
                event.arg = WholeNumber(*it, where + ".arg");
            }
        }
        return event;
    }

    // Resolves the target name to an index, so every state name must already be registered. That
    // is why Read fills in names before any state body.
    AnimatorTransition ReadTransition(const Json& json, const std::string& where, bool anyState) {
        if (!json.is_object()) Fail(where, "each transition is an object");
        AnimatorTransition transition;
        const std::string to = Text(Member(json, "to", where), where + ".to");
        transition.target = out_.FindState(to);
        if (transition.target < 0) Fail(where + ".to", "no state is named \"" + to + "\"");
        if (auto it = json.find("exitTime"); it != json.end()) {
            if (anyState) Fail(where + ".exitTime", "any-state transitions have no exit time");
            transition.exitTime = Number(*it, where + ".exitTime");
            if (*transition.exitTime < 0) Fail(where + ".exitTime", "must not be negative");
        }
        transition.toSelf = Flag(json, "toSelf", false, where);
        for (const Json& condition : ArrayMember(json, "when", where)) {
            transition.conditions.push_back(ReadCondition(condition, where + " to \"" + to + "\""));
        }
        // With neither a condition nor an exit time the transition would have nothing to wait for.
        if (transition.conditions.empty() && !transition.exitTime) {
            Fail(where + " to \"" + to + "\"", "needs a condition (\"when\") or an exit time");
        }
        return transition;
    }

    // The member present picks the kind, tried in the order trigger, bool, int. {"bool": "Open",
    // "is": false} becomes BoolIs with value 0, and leaving out "is" gives 1. {"int": "Orders",
    // "greater": 2} becomes Greater with value 2.
    AnimatorCondition ReadCondition(const Json& json, const std::string& parent) {
        const std::string where = parent + ".when";
        if (!json.is_object()) Fail(where, "each condition is an object");
        AnimatorCondition condition;
        AnimatorParameterType expected{};
        if (auto it = json.find("trigger"); it != json.end()) {
            condition.parameter = Text(*it, where + ".trigger");
            condition.mode = AnimatorCondition::Mode::TriggerSet;
            expected = AnimatorParameterType::Trigger;
        } else if (auto b = json.find("bool"); b != json.end()) {
            condition.parameter = Text(*b, where + ".bool");
            condition.mode = AnimatorCondition::Mode::BoolIs;
            auto is = json.find("is");
            if (is != json.end() && !is->is_boolean()) Fail(where + ".is", "expected true or false");
            condition.value = (is == json.end() || is->get<bool>()) ? 1 : 0;
            expected = AnimatorParameterType::Bool;
        } else if (auto i = json.find("int"); i != json.end()) {
            condition.parameter = Text(*i, where + ".int");
            expected = AnimatorParameterType::Int;
            static const std::pair<const char*, AnimatorCondition::Mode> kModes[] = {
                {"equals", AnimatorCondition::Mode::Equals},
                {"notEqual", AnimatorCondition::Mode::NotEqual},
                {"greater", AnimatorCondition::Mode::Greater},
                {"less", AnimatorCondition::Mode::Less}};
            bool found = false;
            // Goes on through all four names after a match, so that a second comparison is
            // reported rather than ignored.
            for (const auto& [name, mode] : kModes) {
                if (auto v = json.find(name); v != json.end()) {
                    if (found) Fail(where, "one comparison per condition");
                    condition.mode = mode;
                    condition.value = WholeNumber(*v, where + "." + name);
                    found = true;
                }
            }
            if (!found) Fail(where, "an int condition needs equals, notEqual, greater or less");
        } else {
            Fail(where, "expected \"trigger\", \"bool\" or \"int\"");
        }
        // Checking name and type here makes a misspelt parameter fail at load rather than leave a
        // condition that refers to nothing.
        const AnimatorParameter* parameter = out_.FindParameter(condition.parameter);
        if (!parameter) Fail(where, "no parameter is named \"" + condition.parameter + "\"");
        if (parameter->type != expected) Fail(where, "\"" + condition.parameter + "\" has another type");
        return condition;
    }

    AnimatorController& out_;
};

// The reader works on a mutable controller, and the caller receives it as a pointer to const,
// which is what lets several animators share it.
Result<std::shared_ptr<const AnimatorController>> AnimatorController::Parse(const Json& json,
                                                                            std::string name) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::move(name);
    try {
        Reader(*controller).Read(json);
    } catch (const ParseError& error) {
        return Result<std::shared_ptr<const AnimatorController>>::Failure(error.what());
    }
    return Result<std::shared_ptr<const AnimatorController>>::Success(std::move(controller));
}

// A linear search. While reading it covers just the states added so far, which the duplicate check
// in Read depends on.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer refers into the parameter list, which is complete before the first condition is
// read, so it does not move while in use.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const AnimatorParameter& parameter : parameters_) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

// Finds the first key strictly later than `time` and blends from the key before it. With x = 10 at
// time 0 and x = 20 at time 2, time 0.5 gives t = 0.25 and x = 12.5. Rotation is blended as a
// plain number: halfway from 350 to 10 is 180, not 0.
Vec2 AnimationTrack::Sample(float time) const {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Keyframe& a = *(after - 1);
    const Keyframe& b = *after;
    // The divisor cannot be zero even when keys share a time, since a.time <= time < b.time.
    const float t = (time - a.time) / (b.time - a.time);
    return {Lerp(a.value.x, b.value.x, t), Lerp(a.value.y, b.value.y, t)};
}

// Picks the last key at or before `time` without blending: with keys at 0 and 0.25, time 0.3 shows
// the second. Before the first key it shows the first one's sprite. The reference lives as long as
// the track's keys.
const std::string& AnimationTrack::SpriteAt(float time) const {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& key) { return t < key.time; });
    return after == keys.begin() ? keys.front().sprite : (after - 1)->sprite;
}

}  // namespace engine
