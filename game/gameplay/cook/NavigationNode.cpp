/*
 * Reads a waypoint's world position and turns its list of object names into links to other
 * waypoints.
 */
#include "game/gameplay/cook/NavigationNode.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(NavigationNode) {
    type.Method("FindConnections", &NavigationNode::FindConnections);
}

void NavigationNode::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("connections", connections);
    visitor.Field("editorColor", editorColor);
    visitor.Field("stringConnections", stringConnections);
    visitor.Field("lane", lane);
    visitor.Field("index", index);
}

engine::Vec3 NavigationNode::GetPosition() const {
    return engine::Vec3(gameObject().WorldPosition());
}

void NavigationNode::FindConnections() {
    // Returning here keeps the links already set, which an empty name list would otherwise wipe.
    if (stringConnections.empty()) return;
    std::vector<engine::Ref<NavigationNode>> found;
    for (const std::string& name : stringConnections) {
        engine::SceneObject* object = engine::Engine::Current().Find(name);
        // Unknown names and objects without a waypoint are skipped, so there can be fewer links
        // than names and the positions in the two lists may differ.
        if (!object) continue;
        if (NavigationNode* node = object->GetComponent<NavigationNode>()) found.emplace_back(node);
    }
    connections = std::move(found);
}

}  // namespace Brisolo::Gameplay
