#pragma once
// One waypoint of the kitchen's walking graph, with its one-way connections and its drawing lane.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/cook/WalkDirection.h"

namespace Brisolo::Gameplay {

class NavigationNode : public engine::Component {
    ENGINE_COMPONENT(NavigationNode, engine::Component)
public:
    std::vector<engine::Ref<NavigationNode>> connections;  // reachable in one step from here
    engine::Color editorColor{1, 1, 1, 1};
    std::vector<std::string> stringConnections;  // names of the connected waypoint objects (layouts)
    Lane lane = Lane::None;
    int index = 0;  // position in the indexer's list, set when play starts

    void VisitFields(engine::FieldVisitor& visitor) override;

    const std::vector<engine::Ref<NavigationNode>>& Connections() const { return connections; }
    // The connection list is authored, never replaced in play.
    void SetConnections(const std::vector<engine::Ref<NavigationNode>>&) {}
    NavigationNode* operator[](std::size_t i) const { return connections.at(i).Get(); }

    engine::Vec3 GetPosition() const;

    // Layout step: binds `connections` to the waypoints on the objects named by `stringConnections`
    // that exist, in that order; nothing when no names are listed.
    void FindConnections();
};

}  // namespace Brisolo::Gameplay
