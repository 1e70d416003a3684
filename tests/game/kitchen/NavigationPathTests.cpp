/*
 * Tries the path search on small graphs, then the indexer that numbers and chains waypoints, and
 * the agent's speed modifier. Node creates a waypoint and appends it to the list given to the
 * search, Connect adds a one-way connection, and Path turns the result into names that are easy to
 * compare. The order of the Node calls matters, because the list order settles ties between
 * equally long routes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/cook/NavigationAgent.h"
#include "game/gameplay/cook/NavigationIndexer.h"
#include "game/gameplay/cook/NavigationNode.h"

namespace Brisolo::Gameplay {
namespace {

// Waypoints in a bare engine; the path search needs only their positions and connections.
class NavigationPathTest : public ::testing::Test {
protected:
    // With listed false the waypoint exists in the scene and can be connected, but the search does
    // not get it in its list.
    NavigationNode& Node(const std::string& name, engine::Vec2 at, bool listed = true) {
        engine::SceneObject& object = engine.CreateObject(name);
        object.SetWorldPosition(at);
        auto* node = object.AddComponent<NavigationNode>();
        if (listed) nodes.emplace_back(node);
        return *node;
    }
    static void Connect(NavigationNode& from, NavigationNode& to) { from.connections.emplace_back(&to); }
    std::vector<std::string> Path(NavigationNode& start, NavigationNode& end) {
        std::vector<std::string> names;
        // The search is a static function, so no agent or cook has to exist for these tests.
        for (NavigationNode* node : NavigationAgent::GetShortestNavigationPath(nodes, &start, &end))
            names.push_back(node->gameObject().Name());
        return names;
    }

    // Declared before the list because members are destroyed in reverse order: the references go
    // first, and then the engine that holds their objects.
    engine::Engine engine;
    std::vector<engine::Ref<NavigationNode>> nodes;
};

using Names = std::vector<std::string>;

TEST_F(NavigationPathTest, TheSameWaypointIsAPathOfItself) {
    NavigationNode& a = Node("A", {0, 0});
    EXPECT_EQ(Path(a, a), Names({"A"}));
}

TEST_F(NavigationPathTest, TheShorterRouteWinsOverFewerSteps) {
    NavigationNode& a = Node("A", {0, 0});
    // The detour has only two steps, but measures 5 + 5.83 = 10.83 against 3 for the three short
    // ones. A search that counted steps would choose it.
    NavigationNode& far = Node("Far", {0, 5});
    NavigationNode& b = Node("B", {1, 0});
    NavigationNode& c = Node("C", {2, 0});
    NavigationNode& end = Node("End", {3, 0});
    Connect(a, far);
    Connect(far, end);
    Connect(a, b);
    Connect(b, c);
    Connect(c, end);
    EXPECT_EQ(Path(a, end), Names({"A", "B", "C", "End"}));
}

TEST_F(NavigationPathTest, OfTwoEqualRoutesTheOneFoundFirstStays) {
    // A square: over the top or over the bottom is the same length.
    NavigationNode& a = Node("A", {0, 0});
    NavigationNode& top = Node("Top", {1, 1});
    NavigationNode& bottom = Node("Bottom", {1, -1});
    NavigationNode& end = Node("End", {2, 0});
    // Each side is about 1.41 long, so both routes come to 2.83 and only the rule for ties can
    // decide.
    for (auto [from, to] : {std::pair{&a, &top}, {&a, &bottom}, {&top, &end}, {&bottom, &end}})
        Connect(*from, *to);
    EXPECT_EQ(Path(a, end), Names({"A", "Top", "End"}));

    // Equally far waypoints are taken in list order, whatever order the connections name them in.
    a.connections = {engine::Ref<NavigationNode>(&bottom), engine::Ref<NavigationNode>(&top)};
    EXPECT_EQ(Path(a, end), Names({"A", "Top", "End"}));
    // Bottom now stands before Top in the list while the connections stay as they were, so the
    // changed answer comes from the list order alone.
    std::swap(nodes[1], nodes[2]);
    EXPECT_EQ(Path(a, end), Names({"A", "Bottom", "End"}));
}

TEST_F(NavigationPathTest, ConnectionsAreOneWay) {
    NavigationNode& a = Node("A", {0, 0});
    NavigationNode& b = Node("B", {1, 0});
    NavigationNode& c = Node("C", {2, 0});
    Connect(a, b);
    Connect(b, c);
    Connect(c, a);  // the only way back from C goes straight to A
    EXPECT_EQ(Path(a, c), Names({"A", "B", "C"}));
    // B lies one unit from C, but that connection leads only from B to C. The path has to go round
    // by A, which makes 2 + 1 = 3.
    EXPECT_EQ(Path(c, b), Names({"C", "A", "B"}));
}

TEST_F(NavigationPathTest, AListedWaypointNoConnectionReachesIsWalkedToStraight) {
    NavigationNode& a = Node("A", {0, 0});
    NavigationNode& b = Node("B", {1, 0});
    NavigationNode& island = Node("Island", {5, 5});
    Connect(a, b);
    // The result holds the end alone. The start is missing too, although a path found through
    // connections begins with it.
    EXPECT_EQ(Path(a, island), Names({"Island"}));
}

TEST_F(NavigationPathTest, AWaypointOutsideTheListHasNoPath) {
    NavigationNode& a = Node("A", {0, 0});
    NavigationNode& stray = Node("Stray", {1, 0}, false);
    // The connection is there, so the empty path comes from the missing list entry. The island
    // above is the opposite case: listed, but not connected.
    Connect(a, stray);
    EXPECT_TRUE(Path(a, stray).empty());
}

TEST_F(NavigationPathTest, TheIndexerNumbersItsChildrenDepthFirstAndChainsThem) {
    engine::SceneObject& root = engine.CreateObject("Waypoints");
    auto* indexer = root.AddComponent<NavigationIndexer>();
    engine::SceneObject& first = engine.CreateObject("First", &root);
    first.AddComponent<NavigationNode>();
    // Inner hangs below First, and Second is created after it beside First. Depth first gives
    // First 0, Inner 1 and Second 2; going level by level would give Second the 1.
    engine.CreateObject("Inner", &first).AddComponent<NavigationNode>();
    engine.CreateObject("Second", &root).AddComponent<NavigationNode>();

    indexer->InitializeNodesList();
    ASSERT_EQ(indexer->navigationNodes.size(), 3u);
    EXPECT_TRUE(indexer->listLoaded);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(indexer->navigationNodes[i]->index, i);
        // The indexer renames the objects, so the names given above no longer tell them apart.
        // That is why the next check knows Inner by its parent.
        EXPECT_EQ(indexer->navigationNodes[i]->gameObject().Name(), "NavNode " + std::to_string(i));
    }
    EXPECT_EQ(indexer->navigationNodes[1]->gameObject().Parent(), &first);

    indexer->UpdateConnections();
    // The first waypoint has one neighbour. The middle one has two, the previous before the next.
    EXPECT_EQ(indexer->navigationNodes[0]->connections.size(), 1u);
    ASSERT_EQ(indexer->navigationNodes[1]->connections.size(), 2u);
    EXPECT_EQ(indexer->navigationNodes[1]->connections[0].Get(), indexer->navigationNodes[0].Get());
    EXPECT_EQ(indexer->navigationNodes[1]->connections[1].Get(), indexer->navigationNodes[2].Get());
}

TEST_F(NavigationPathTest, SpeedModifiersOfOneOrNothingKeepTheDefault) {
    auto* agent = engine.CreateObject("Cook").AddComponent<NavigationAgent>();
    struct Case {
        float modifier, speed;
    };
    // The default speed is 0.5, and a modifier of 1.5 makes it 0.75. Zero and negative modifiers
    // are ignored, so they neither stop the cook nor turn him round.
    for (Case c : {Case{1.5f, 0.75f}, Case{1.0f, 0.5f}, Case{0.0f, 0.5f}, Case{-2.0f, 0.5f}}) {
        // One agent serves all the cases, so it is reset each time; otherwise the 0.75 of the
        // first case would still be there in the second.
        agent->ResetSpeedModifier();
        agent->ApplySpeedModifier(c.modifier);
        EXPECT_FLOAT_EQ(agent->speed, c.speed) << c.modifier;
    }
}

}  // namespace
}  // namespace Brisolo::Gameplay
