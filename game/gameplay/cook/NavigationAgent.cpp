/*
 * Plans and walks routes over the waypoint graph. GoTo computes the shortest route from
 * actualPoint and queues its waypoints; Update takes one at a time as currentPosition, sets the
 * cook's sorting order and animation for it, and moves toward it on the following frames. When the
 * last waypoint is reached the stored callback runs once. ClearPath ends a walk without that
 * callback, so whoever waits for it has to reset its own state.
 */
#include "game/gameplay/cook/NavigationAgent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/cook/NavigationIndexer.h"
#include "game/gameplay/cook/NavigationNode.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(NavigationAgent) {}

void NavigationAgent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("navigationNodes", navigationNodes);
    visitor.Field("actualPoint", actualPoint);
    visitor.Field("startPoint", startPoint);
    visitor.Field("speed", speed);
    visitor.Field("defauldSpeed", defauldSpeed);
    visitor.Field("navIndexer", navIndexer);
}

void NavigationAgent::Start() {
    if (!navIndexer) navIndexer.Reset(engine::Engine::Current().FindObjectOfType<NavigationIndexer>());
    if (navIndexer) {
        navIndexer->InitializeNodesList();
        // The indexer's list replaces any nodes set on the agent, and it must be in place before
        // the nearest waypoint is searched for below.
        navigationNodes = navIndexer->navigationNodes;
    }
    // A cook placed without a start waypoint stands on the nearest one, so his first walk has a start.
    if (!actualPoint)
        actualPoint.Reset(NavigationIndexer::ClosestTo(gameObject().WorldPosition(), navigationNodes));
    if (actualPoint) gameObject().SetWorldPosition(actualPoint->GetPosition().xy());
    currentPath.clear();
    startPoint = actualPoint;
    // The speed at start becomes the value that modifiers return to, whatever defauldSpeed held
    // before.
    defauldSpeed = speed;
}

// Adds the route behind any waypoints still queued and drops the current target. A false result
// means no route was found and nothing was added.
bool NavigationAgent::GoTo(NavigationNode* destination, std::function<void()> callback, bool backingToStart) {
    const std::vector<NavigationNode*> path = GetPath(destination);
    for (NavigationNode* node : path) currentPath.emplace_back(node);
    currentPosition.Reset();
    backToStart = backingToStart;
    OnReachPosition = std::move(callback);
    return !path.empty();
}

std::vector<NavigationNode*> NavigationAgent::GetPath(NavigationNode* destination) {
    std::vector<NavigationNode*> path =
        GetShortestNavigationPath(navigationNodes, actualPoint.Get(), destination);
    // The start of the next route moves to the destination as soon as a route is found, not on
    // arrival.
    if (!path.empty()) actualPoint.Reset(destination);
    return path;
}

// Dijkstra's search, with the straight distance between connected waypoints as the cost. If A to C
// costs 12 directly but A to B and B to C cost 5 each, C is first set to 12, then lowered to 10,
// and the route is A, B, C.
std::vector<NavigationNode*> NavigationAgent::GetShortestNavigationPath(
    const std::vector<engine::Ref<NavigationNode>>& nodes, NavigationNode* start, NavigationNode* end) {
    // A route to the place the cook already stands on still holds one waypoint, so GoTo succeeds
    // and the arrival callback fires.
    if (start && start == end) return {start};
    std::vector<NavigationNode*> open;
    std::unordered_map<NavigationNode*, float> distance;
    std::unordered_map<NavigationNode*, NavigationNode*> previous;
    for (const auto& ref : nodes) {
        if (NavigationNode* node = ref.Get()) {
            open.push_back(node);
            distance[node] = std::numeric_limits<float>::max();
        }
    }
    if (start) {
        if (!distance.count(start)) open.push_back(start);
        distance[start] = 0;
    }
    while (!open.empty()) {
        // Distances change as the search goes on, so the list is sorted again each round. The
        // stable sort keeps equal distances in their former order, which makes the choice between
        // equal routes repeatable.
        std::stable_sort(open.begin(), open.end(), [&distance](NavigationNode* a, NavigationNode* b) {
            return distance[a] < distance[b];
        });
        NavigationNode* u = open.front();
        open.erase(open.begin());
        if (u == end) {
            std::vector<NavigationNode*> path;
            // Follows the predecessors back from the end, putting each in front; the start has
            // none, which ends the loop.
            for (NavigationNode* at = u; at; at = previous.count(at) ? previous[at] : nullptr) {
                path.insert(path.begin(), at);
            }
            return path;
        }
        const engine::Vec3 from = u->GetPosition();
        for (const auto& ref : u->connections) {
            NavigationNode* v = ref.Get();
            if (!v) continue;
            const engine::Vec3 to = v->GetPosition();
            const float step =
                std::sqrt((to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y) +
                          (to.z - from.z) * (to.z - from.z));
            const float alt = distance[u] + step;
            auto found = distance.find(v);
            // A neighbour outside the given nodes gets a distance but is not added to the open
            // list, so no route leads through it.
            if (found == distance.end() || found->second > alt) {
                distance[v] = alt;
                previous[v] = u;
            }
        }
    }
    // Reached when the end is null or is not among the nodes.
    return {};
}

// A factor of 1, zero or less restores the starting speed. Other factors multiply the current
// speed, so they add up: from 4, applying 1.5 twice gives 6 and then 9.
void NavigationAgent::ApplySpeedModifier(float modifier) {
    if (modifier == 1.0f || modifier <= 0.0f) {
        speed = defauldSpeed;
    } else {
        speed *= modifier;
    }
}

void NavigationAgent::ResetSpeedModifier() {
    speed = defauldSpeed;
}

WalkDirection NavigationAgent::GetDirection() const {
    if (!currentPosition) return WalkDirection::None;
    const engine::Vec2 at = gameObject().WorldPosition();
    const engine::Vec2 target = currentPosition->GetPosition().xy();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Standing exactly on the target has no direction, and the division below needs a length above
    // zero.
    if (length == 0.0f) return WalkDirection::None;
    const float ny = dy / length;
    const float nx = dx / length;
    // Vertical movement wins however slight: a target 3 to the right and 0.1 up gives Up. Left and
    // Right need the same height.
    if (ny > 0) return WalkDirection::Up;
    if (ny < 0) return WalkDirection::Down;
    return nx < 0 ? WalkDirection::Left : WalkDirection::Right;
}

void NavigationAgent::ClearPath() {
    currentPath.clear();
    currentPosition.Reset();
    OnReachPosition = nullptr;
    backToStart = false;
}

void NavigationAgent::Update() {
    const GameplayManager* level = GameplayManager::GetInstance();
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    const bool tutorialActive = tutorial && tutorial->IsTutorialActive;
    // A pause freezes the walk where it is, except in a tutorial or on a walk back to the start.
    if (level && level->IsPaused() && !tutorialActive && !backToStart) return;
    Character* cook = gameObject().GetComponent<Character>();
    if (!currentPosition) {
        if (currentPath.empty()) {
            if (cook) cook->UpdateAnimator(WalkDirection::None);
            return;
        }
        // Taking a waypoint uses up this frame; the movement begins on the next one.
        currentPosition = currentPath.front();
        currentPath.pop_front();
        if (!currentPosition) return;
        if (cook) cook->SetCurrentSortingLayer(*currentPosition);
        const WalkDirection direction = GetDirection();
        // A route begins with its start waypoint. When the cook stands exactly on it the direction
        // is None, which resets lastAnimation, so a walk in the same direction as the last one
        // still sends its trigger.
        if (static_cast<int>(direction) != lastAnimation) {
            lastAnimation = static_cast<int>(direction);
            if (cook) cook->UpdateAnimator(direction);
        }
        return;
    }
    StepTowardTarget(engine::Time::DeltaTime());
}

void NavigationAgent::StepTowardTarget(float deltaTime) {
    const engine::Vec2 at = gameObject().WorldPosition();
    const engine::Vec2 target = currentPosition->GetPosition().xy();
    const float dx = target.x - at.x;
    const float dy = target.y - at.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    const float reach = speed * deltaTime;
    // Snaps to the target when this frame's step would reach or pass it. At speed 100 and 0.02
    // seconds the step is 2: from 5 away 3 remain, from 1.5 away the cook lands on the point.
    if (length <= reach) {
        gameObject().SetWorldPosition(target);
    } else {
        gameObject().SetWorldPosition({at.x + dx / length * reach, at.y + dy / length * reach});
    }
    const engine::Vec2 now = gameObject().WorldPosition();
    const float left = (target.x - now.x) * (target.x - now.x) + (target.y - now.y) * (target.y - now.y);
    // The limit is on the squared distance, so it stands for 0.00001 units.
    if (left > 1e-10f) return;
    currentPosition.Reset();
    // A waypoint along the way just clears the target, and the next Update takes the following
    // one; what comes below belongs to the last waypoint.
    if (!currentPath.empty()) return;
    backToStart = false;
    // The callback may start the next walk, so it is taken off before it runs.
    std::function<void()> arrived = std::move(OnReachPosition);
    OnReachPosition = nullptr;
    if (arrived) arrived();
}

}  // namespace Brisolo::Gameplay
