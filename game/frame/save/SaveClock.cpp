/*
 * Looks the clock up again on each call, so the answer follows the current engine; the machine
 * clock is built once, on first need.
 */
#include "game/frame/save/SaveClock.h"

#include "engine/core/Engine.h"

namespace Brisolo::Managers {

const engine::Clock& SaveClock() {
    if (const engine::Engine* engine = engine::Engine::CurrentOrNull())
        if (const engine::Clock* clock = engine->Service<engine::Clock>()) return *clock;
    static const engine::SystemClock machineClock;
    return machineClock;
}

}  // namespace Brisolo::Managers
