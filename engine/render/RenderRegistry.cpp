/*
 * Looks the registry up by its type in the engine's statics.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"

namespace engine {

RenderRegistry& RenderRegistry::Of(Engine& engine) {
    return engine.GetStatics().Get<RenderRegistry>();
}

}  // namespace engine
