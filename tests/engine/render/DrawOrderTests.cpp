/*
 * Checks the back-to-front order of renderables: sorting layer first, then order within the layer,
 * then age, with sorting groups treated as single units. The fixture names each sprite it creates,
 * so an expected order reads as a list of names. Most tests sort from scratch through
 * SortForDrawing; one drives a DrawList, which keeps its order between updates, and holds it to
 * the fresh sort after each change. The last test covers the table of layer names that the order
 * rests on.
 */
#include "engine/render/DrawOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

class DrawOrderTest : public ::testing::Test {
protected:
    // The renderer is recorded in `names` as it is made; a renderable created some other way would
    // show up in the results with an empty name.
    SpriteRenderer& Add(const std::string& name, const std::string& layer, int order,
                        SceneObject* parent = nullptr) {
        SceneObject& object = engine.CreateObject(name, parent);
        auto* renderer = object.AddComponent<SpriteRenderer>();
        renderer->sortingLayerName = layer;
        renderer->sortingOrder = order;
        names[renderer] = name;
        return *renderer;
    }
    SortingGroup& Group(SceneObject& object, const std::string& layer, int order) {
        auto* group = object.AddComponent<SortingGroup>();
        group->sortingLayerName = layer;
        group->sortingOrder = order;
        return *group;
    }
    // The list is taken by value, so sorting it leaves the caller's own list, such as the
    // registry's, in its old order.
    std::vector<std::string> Sorted(std::vector<Renderable*> list) {
        SortForDrawing(list);
        std::vector<std::string> out;
        for (Renderable* r : list) out.push_back(names[r]);
        return out;
    }
    std::vector<std::string> SortedAll() {
        std::vector<Renderable*> all;
        // The map is keyed by pointer, so the input comes in address order, not creation order.
        // Ties that come out by age are therefore the sort's own work.
        for (auto& [renderer, name] : names) all.push_back(renderer);
        return Sorted(all);
    }

    Engine engine;
    std::map<Renderable*, std::string> names;
};

TEST_F(DrawOrderTest, LayersThenOrdersThenCreation) {
    Add("front", "Foreground", -100);
    Add("default+1", "Default", 1);
    Add("back", "Background", 50);
    Add("default-3", "Default", -3);
    Add("tieA", "Default", 0);
    Add("unknownLayer", "NoSuchLayer", 0);  // drawn as Default, created after tieA
    Add("tieB", "Default", 0);
    Add("effects", "Effects", 0);
    // The layer outranks the order: "back" at 50 is still below everything in Default, and "front"
    // at -100 is still above it.
    EXPECT_EQ(SortedAll(), (std::vector<std::string>{"back", "default-3", "tieA", "unknownLayer", "tieB",
                                                     "default+1", "front", "effects"}));
}

TEST_F(DrawOrderTest, AGroupSortsAsOneUnitAndOrdersItsMembersInside) {
    Add("loose1", "Default", 1);
    Add("loose2early", "Default", 2);  // ties with the group at Default 2; older, so below it
    SceneObject& figure = engine.CreateObject("Figure");
    Group(figure, "Default", 2);
    Add("arm", "Foreground", 10, &figure);  // Foreground counts only inside the figure
    Add("body", "Default", -5, &figure);
    Add("head", "Default", 0, &figure);
    Add("loose3", "Default", 3);
    Add("loose2late", "Default", 2);
    EXPECT_EQ(SortedAll(), (std::vector<std::string>{"loose1", "loose2early", "body", "head", "arm",
                                                     "loose2late", "loose3"}));
}

TEST_F(DrawOrderTest, GroupsNestAndADisabledGroupDoesNotGroup) {
    SceneObject& outer = engine.CreateObject("Outer");
    Group(outer, "Default", 0);
    SceneObject& inner = engine.CreateObject("Inner", &outer);
    // At -1 the inner group goes below outerPart at 0 as a whole, so even innerTop, with its order
    // of 100, is drawn under outerPart.
    SortingGroup& innerGroup = Group(inner, "Default", -1);
    Add("innerTop", "Default", 100, &inner);
    Add("outerPart", "Default", 0, &outer);
    Add("innerBottom", "Default", -100, &inner);
    Add("between", "Default", -50);  // outside both: below the outer group at 0
    Add("above", "Default", 1);
    EXPECT_EQ(SortedAll(),
              (std::vector<std::string>{"between", "innerBottom", "innerTop", "outerPart", "above"}));
    // Without the inner group its parts take their own orders inside the outer group.
    innerGroup.SetEnabled(false);
    EXPECT_EQ(SortedAll(),
              (std::vector<std::string>{"between", "innerBottom", "outerPart", "innerTop", "above"}));
}

TEST_F(DrawOrderTest, ChangingTheGroupOrderMovesTheWholeFigure) {
    SceneObject& cook = engine.CreateObject("Cook");
    SortingGroup& group = Group(cook, "Default", 0);
    Add("cookBody", "Default", 0, &cook);
    Add("cookHead", "Default", 1, &cook);
    Add("counter", "Default", 2);
    EXPECT_EQ(SortedAll(), (std::vector<std::string>{"cookBody", "cookHead", "counter"}));
    // At 4 the group passes the counter's 2, and both parts go with it although their own orders,
    // 0 and 1, are still lower than 2.
    group.sortingOrder = 4;
    EXPECT_EQ(SortedAll(), (std::vector<std::string>{"counter", "cookBody", "cookHead"}));
}

// The kept list answers what a fresh sort answers after each kind of change between frames, and
// sorts only when something moved.
TEST_F(DrawOrderTest, TheKeptDrawListFollowsEveryChangeAndSortsOnlyWhenOneMoves) {
    SceneObject& cook = engine.CreateObject("Cook");
    SortingGroup& group = Group(cook, "Default", -5);
    group.SetEnabled(false);
    SpriteRenderer& body = Add("body", "Default", 0, &cook);
    Add("head", "Default", 5, &cook);
    SpriteRenderer& counter = Add("counter", "Default", 2);
    Add("floor", "Background", 0);
    // A reference, not a copy, so each update below sees the registry as the latest change left
    // it.
    const RenderRegistry& registry = RenderRegistry::Of(engine);
    DrawList list;
    const auto keptNames = [&] {
        std::vector<std::string> out;
        for (Renderable* r : list.Update(registry.renderables, registry.renderablesVersion))
            out.push_back(names[r]);
        return out;
    };
    struct Step {
        const char* change;
        std::function<void()> make;
        bool sorts;
    };
    // Filled in by the step that adds a renderable and used by the one after it, so those two must
    // stay in this order.
    SpriteRenderer* added = nullptr;
    // The changes add up. The order starts as floor, body, counter, head; counter at -1 moves
    // below body, and at -2 it is still between floor and body, so nothing has to be sorted.
    const Step steps[] = {
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"an order", [&] { counter.sortingOrder = -1; }, true},
        {"an order that moves nothing", [&] { counter.sortingOrder = -2; }, false},
        {"a layer", [&] { body.sortingLayerName = "Foreground"; }, true},
        {"a group enabled", [&] { group.SetEnabled(true); }, true},
        {"a parent", [&] { counter.gameObject().SetParent(&cook); }, true},
        {"a renderable added", [&] { added = &Add("late", "Background", -9); }, true},
        {"a renderable disabled", [&] { added->SetEnabled(false); }, false},
    };
    for (const Step& step : steps) {
        step.make();
        // Read after the change but before the update, so that only sorting done by this update is
        // counted.
        const std::uint64_t sorts = list.Sorts();
        const std::vector<std::string> kept = keptNames();
        EXPECT_EQ(kept, Sorted(registry.renderables)) << "after " << step.change;
        // Checked both ways: a needless sort fails just as a missed one does.
        EXPECT_EQ(list.Sorts() > sorts, step.sorts) << "after " << step.change;
    }
}

TEST(SortingLayersTest, NamesRankBackToFront) {
    const auto names = SortingLayers::Names();
    ASSERT_FALSE(names.empty());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(SortingLayers::Index(names[i]), static_cast<int>(i));
    EXPECT_TRUE(SortingLayers::Exists("Default"));
    EXPECT_FALSE(SortingLayers::Exists("default"));
    // An unknown name falls back to the index of Default. Names are case-sensitive, so "default"
    // gets there by the fallback and not by a match.
    EXPECT_EQ(SortingLayers::Index("default"), SortingLayers::Index("Default"));
}

}  // namespace
}  // namespace engine
