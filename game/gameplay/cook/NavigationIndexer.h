#pragma once
// The parent of a kitchen's waypoints: numbers them when play starts and offers the layout steps
// that build a scene's graph.
#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/cook/NavigationNode.h"
#include "game/gameplay/stations/InteractableObject.h"

namespace Brisolo::Gameplay {

class NavigationIndexer : public engine::Component {
    ENGINE_COMPONENT(NavigationIndexer, engine::Component)
public:
    std::vector<engine::Ref<NavigationNode>> navigationNodes;
    std::vector<engine::Ref<InteractableObject>> interactableObjects;  // layout step only
    bool listLoaded = false;
    engine::Color NodesEditorColor{1, 1, 1, 1};  // layout data

    void VisitFields(engine::FieldVisitor& visitor) override;

    // Every waypoint among the children, depth first in child order, numbered from 0.
    void InitializeNodesList();
    void UpdateIndex();

    // Layout steps for building a kitchen, never run in play.
    // Chains the waypoints both ways in list order.
    void UpdateConnections();
    // Binds every station of the scene to its nearest waypoint in the plane.
    void SetInteractableObjectsReferences();
    static NavigationNode* GetClosestNode(const InteractableObject& object,
                                          const std::vector<engine::Ref<NavigationNode>>& nodes);
    // The waypoint nearest to a point in the plane; among equally near ones the first listed.
    static NavigationNode* ClosestTo(engine::Vec2 at, const std::vector<engine::Ref<NavigationNode>>& nodes);
};

}  // namespace Brisolo::Gameplay
