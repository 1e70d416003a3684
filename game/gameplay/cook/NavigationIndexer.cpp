/*
 * Collects the waypoints found below its own object into one list and writes each one's place in
 * that list back to it. The layout steps read the same list: one links neighbours in list order,
 * the other gives the stations it finds their nearest waypoint. The list has to be filled before
 * either runs, or no links are made and the stations are bound to null.
 */
#include "game/gameplay/cook/NavigationIndexer.h"

#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/cook/NavigationNode.h"
#include "game/gameplay/stations/InteractableObject.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(NavigationIndexer) {
    type.Method("UpdateConnections", &NavigationIndexer::UpdateConnections);
    type.Method("SetInteractableObjectsReferences", &NavigationIndexer::SetInteractableObjectsReferences);
}

void NavigationIndexer::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("navigationNodes", navigationNodes);
    visitor.Field("interactableObjects", interactableObjects);
    visitor.Field("listLoaded", listLoaded);
    visitor.Field("NodesEditorColor", NodesEditorColor);
}

void NavigationIndexer::InitializeNodesList() {
    std::vector<engine::Ref<NavigationNode>> nodes;
    // A std::function rather than auto, because the lambda calls itself by name. It starts below
    // the given object, so a waypoint on the indexer's own object is not listed.
    std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& object) {
        for (const auto& child : object.Children()) {
            for (NavigationNode* node : child->GetComponents<NavigationNode>()) nodes.emplace_back(node);
            walk(*child);
        }
    };
    walk(gameObject());
    navigationNodes = std::move(nodes);
    listLoaded = true;
    UpdateIndex();
    engine::Log::Debug("Nodes List Loaded and Indexed");
}

void NavigationIndexer::UpdateIndex() {
    for (std::size_t i = 0; i < navigationNodes.size(); ++i) {
        NavigationNode* node = navigationNodes[i].Get();
        // An empty entry is skipped but still uses up its number: a list of A, empty, C gives A
        // index 0 and C index 2, so an index always matches the list position.
        if (!node) continue;
        node->index = static_cast<int>(i);
        node->gameObject().SetName("NavNode " + std::to_string(i));
    }
}

void NavigationIndexer::UpdateConnections() {
    for (std::size_t i = 0; i < navigationNodes.size(); ++i) {
        NavigationNode* node = navigationNodes[i].Get();
        if (!node) continue;
        // Clearing first keeps a repeated run from doubling the links. Three waypoints end up as 0
        // to 1, 1 to 0 and 2, and 2 to 1.
        node->connections.clear();
        if (i > 0) node->connections.push_back(navigationNodes[i - 1]);
        if (i + 1 < navigationNodes.size()) node->connections.push_back(navigationNodes[i + 1]);
    }
}

void NavigationIndexer::SetInteractableObjectsReferences() {
    std::vector<engine::Ref<InteractableObject>> found;
    for (InteractableObject* object : engine::Engine::Current().FindObjectsOfType<InteractableObject>(true)) {
        object->SetNavigationNode(GetClosestNode(*object, navigationNodes));
        found.emplace_back(object);
    }
    interactableObjects = std::move(found);
}

NavigationNode* NavigationIndexer::GetClosestNode(const InteractableObject& object,
                                                  const std::vector<engine::Ref<NavigationNode>>& nodes) {
    return ClosestTo(object.gameObject().WorldPosition(), nodes);
}

NavigationNode* NavigationIndexer::ClosestTo(engine::Vec2 at,
                                             const std::vector<engine::Ref<NavigationNode>>& nodes) {
    NavigationNode* closest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : nodes) {
        NavigationNode* node = ref.Get();
        if (!node) continue;
        const engine::Vec2 p = node->gameObject().WorldPosition();
        // Squared distances sort the same way as true ones, so no root is needed: from (0, 0), a
        // waypoint at (3, 4) scores 25 and loses to one at (1, 1) with 2.
        const float d = (p.x - at.x) * (p.x - at.x) + (p.y - at.y) * (p.y - at.y);
        if (d < best) {  // strictly nearer: among equals the first in list order stays
            best = d;
            closest = node;
        }
    }
    return closest;
}

}  // namespace Brisolo::Gameplay
