#pragma once
// The cook's mover: plans the shortest walk over the waypoint graph and walks it node by node at
// his speed, turning his figure and setting his drawing order on the way.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/gameplay/cook/NavigationIndexer.h"
#include "game/gameplay/cook/NavigationNode.h"
#include "game/gameplay/cook/WalkDirection.h"

namespace Brisolo::Gameplay {

class NavigationAgent : public engine::Component {
    ENGINE_COMPONENT(NavigationAgent, engine::Component)
public:
    std::vector<engine::Ref<NavigationNode>> navigationNodes;
    engine::Ref<NavigationNode> actualPoint;  // the waypoint he stands on (the last destination)
    engine::Ref<NavigationNode> startPoint;
    float speed = 0.5f;                           // world units per second
    float defauldSpeed = 0.5f;                    // `speed` as authored, without power-up
    engine::Ref<NavigationNode> currentPosition;  // the waypoint being walked to now
    std::deque<engine::Ref<NavigationNode>> currentPath;
    engine::Ref<NavigationIndexer> navIndexer;
    int lastAnimation = static_cast<int>(WalkDirection::None);
    std::function<void()> OnReachPosition;
    std::function<void()> OnExitLanes;
    bool backToStart = false;  // the walk goes on while the level is paused

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void Update() override;

    // Answers whether a walk was planned (an unreachable destination plans none).
    bool GoTo(NavigationNode* destination, std::function<void()> callback, bool backingToStart);
    std::vector<NavigationNode*> GetPath(NavigationNode* destination);
    // Dijkstra over `nodes` with a stable re-sort each step, so equal routes keep the first found.
    static std::vector<NavigationNode*> GetShortestNavigationPath(
        const std::vector<engine::Ref<NavigationNode>>& nodes, NavigationNode* start, NavigationNode* end);
    void ApplySpeedModifier(float modifier);
    void ResetSpeedModifier();
    WalkDirection GetDirection() const;
    // Drops the walk under way and its arrival callback (a level that ends or is refreshed mid-walk).
    void ClearPath();
    bool IsWalking() const { return currentPosition || !currentPath.empty(); }

private:
    void StepTowardTarget(float deltaTime);
};

}  // namespace Brisolo::Gameplay
