/*
 * Lists a renderable in the current engine's registry while it is enabled. Both changes raise the
 * version, which tells DrawList to compare its kept order with the list again.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Renderable) {}

void Renderable::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("sortingLayerName", sortingLayerName);
    visitor.Field("sortingOrder", sortingOrder);
}

void Renderable::OnEnable() {
    RenderRegistry& registry = RenderRegistry::Of(Engine::Current());
    registry.renderables.push_back(this);
    ++registry.renderablesVersion;
}

void Renderable::OnDisable() {
    RenderRegistry& registry = RenderRegistry::Of(Engine::Current());
    // Erasing keeps the others in the order they were enabled.
    std::erase(registry.renderables, this);
    ++registry.renderablesVersion;
}

}  // namespace engine
