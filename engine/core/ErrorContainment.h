#pragma once
// Game logic never takes the process down: an exception from a hook, handler, delayed call or tween
// callback is logged with its origin and the frame goes on.
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void LogContainedException(std::string_view origin);

template <class F>
bool Contain(std::string_view origin, F&& function) {
    try {
        std::forward<F>(function)();
        return true;
    } catch (...) {
        LogContainedException(origin);
        return false;
    }
}

// The same with the origin described by `describe()`, which runs only when something was caught: a
// hook that runs every frame pays nothing for its error message.
template <std::invocable Describe, class F>
bool Contain(Describe&& describe, F&& function) {
    try {
        std::forward<F>(function)();
        return true;
    } catch (...) {
        const std::string origin = describe();
        LogContainedException(origin);
        return false;
    }
}

}  // namespace engine
