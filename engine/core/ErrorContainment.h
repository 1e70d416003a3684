#pragma once
// Game logic never takes the process down: an exception from a hook, handler, delayed call or tween
// callback is logged with its origin and the frame goes on.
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

}  // namespace engine
