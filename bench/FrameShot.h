#pragma once
// With the environment variable `variable` set to a file name, a benchmark saves the frame it is
// about to time there: to look at what it draws, and to compare two builds' pixels.
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace bench_support {

inline void SaveFrameIfAsked(engine::Renderer& renderer, const char* variable) {
    const char* file = std::getenv(variable);
    if (!file || !*file) return;
    std::string error;
    if (!renderer.SaveScreenshot(file, error))
        engine::Log::Error("No screenshot for {}: {}", variable, error);
}

}  // namespace bench_support
