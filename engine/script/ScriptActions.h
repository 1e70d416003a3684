#pragma once
// The input script's actions on the live game, usable on their own (the test harness taps, clicks
// and calls through them). Each answers what went wrong, empty when the action did its work.
#include <string>

#include "engine/core/Engine.h"
#include "engine/script/Script.h"

namespace engine {

std::string RunTap(Engine& engine, const ScriptTap& tap);
std::string RunClick(Engine& engine, const ScriptClick& click);
std::string RunCall(Engine& engine, const ScriptCall& call);
std::string RunDrag(Engine& engine, const ScriptDrag& drag);

}  // namespace engine
