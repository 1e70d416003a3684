/*
 * Fetches the engine's registry, creating an empty one on first use.
 */
#include "engine/input/ColliderRegistry.h"

#include "engine/core/Engine.h"

namespace engine {

ColliderRegistry& ColliderRegistry::Of(Engine& engine) {
    return engine.GetStatics().Get<ColliderRegistry>();
}

}  // namespace engine
