#pragma once
// A parsed input script: timed actions in file order, each with the line it came from.
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct ScriptTap {
    std::string target;  // object name or path "Root/Child"
    bool operator==(const ScriptTap&) const = default;
};
struct ScriptClick {
    std::string type;   // registered component type
    std::string field;  // a reference field of it holding a button
    bool operator==(const ScriptClick&) const = default;
};
struct ScriptCall {
    std::string type;
    std::string method;  // registered by name on the type
    MethodArg arg;
    bool operator==(const ScriptCall&) const = default;
};
struct ScriptDrag {
    Vec2 from;  // reference coordinates (1920x1080)
    Vec2 to;
    double seconds = 0;
    bool operator==(const ScriptDrag&) const = default;
};
struct ScriptAppPause {
    bool paused = true;  // false for app-resume
    bool operator==(const ScriptAppPause&) const = default;
};
struct ScriptExpectLog {
    std::string text;  // some log line written by then must contain it
    bool operator==(const ScriptExpectLog&) const = default;
};
struct ScriptQuit {
    bool operator==(const ScriptQuit&) const = default;
};

using ScriptStep =
    std::variant<ScriptTap, ScriptClick, ScriptCall, ScriptDrag, ScriptAppPause, ScriptExpectLog, ScriptQuit>;

struct ScriptAction {
    int line = 0;
    double time = 0;  // unscaled run time, Time::RealTimeSinceStart()
    ScriptStep step;
};

struct Script {
    std::string source;  // the file name errors are reported against
    std::vector<ScriptAction> actions;
};

}  // namespace engine
