/*
 * Looks up the given engine's own registry among its statics.
 */
#include "engine/ui/UiRegistry.h"

#include "engine/core/Engine.h"

namespace engine {

UiRegistry& UiRegistry::Of(Engine& engine) {
    return engine.GetStatics().Get<UiRegistry>();
}

}  // namespace engine
