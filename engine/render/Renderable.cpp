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
    RenderRegistry::Of(Engine::Current()).renderables.push_back(this);
}

void Renderable::OnDisable() {
    std::erase(RenderRegistry::Of(Engine::Current()).renderables, this);
}

}  // namespace engine
