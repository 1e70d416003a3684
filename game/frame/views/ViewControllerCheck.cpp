/*
 * Asks the current engine for a component of the given type; having no engine counts as not found,
 * and both cases log the error.
 */
#include "game/frame/views/ViewControllerCheck.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Brisolo {

bool HasActiveViewController(const engine::TypeInfo& type) {
    const engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (engine && engine->FindComponentByType(type)) return true;
    engine::Log::Error("{}", "Missing ViewController! Target ViewController object may be deactivated");
    return false;
}

}  // namespace Brisolo
