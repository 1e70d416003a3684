/*
 * Exercises event subscriptions: how a Subscription token or an owning component bounds a
 * handler's life, and what a raise does when handlers are removed or throw. It also checks that
 * events kept in an engine's statics do not carry over to the next engine. The tests count handler
 * runs, so a lost or extra call shows as a wrong number.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {
namespace {

TEST(EventTest, RemovalDuringARaiseTakesEffectAtTheNextRaise) {
    Engine engine;
    Event<int> event;
    std::vector<std::string> calls;
    Subscription second;
    Subscription first = event.Subscribe([&](int) {
        calls.push_back("first");
        // The second handler is dropped while the raise is still going on; it is called once more
        // in this raise and is missing from the next.
        second.Reset();
    });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST(EventTest, TokensUnsubscribeAndCanSubscribeAgain) {
    Engine engine;
    Event<> event;
    int calls = 0;
    {
        Subscription token = event.Subscribe([&] { ++calls; });
        EXPECT_TRUE(event.HasListeners());
        event.Raise();
    }
    EXPECT_FALSE(event.HasListeners());
    event.Raise();
    Subscription again = event.Subscribe([&] { ++calls; });
    event.Raise();
    // The first and third raises count; the middle one falls between the two tokens and finds no
    // listener.
    EXPECT_EQ(calls, 2);
}

TEST(EventTest, HandlerOfADestroyedOwnerNeverRuns) {
    Engine engine;
    Event<> event;
    int calls = 0;
    SceneObject& object = engine.CreateObject("Owner");
    auto* owner = object.AddComponent<Component>();
    event.Subscribe(*owner, [&] { ++calls; });
    event.Raise();
    engine.Destroy(&object);
    // Destroy is deferred, so a frame has to pass before the owner is gone and its handler with
    // it.
    engine.Step(0.1);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasListeners());
}

TEST(EventTest, AThrowingHandlerDoesNotStopTheOthers) {
    Engine engine;
    Event<> event;
    int calls = 0;
    Subscription a = event.Subscribe([] { throw std::runtime_error("handler failed on purpose"); });
    Subscription b = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(EventTest, StaticsAreFreshForEveryEngine) {
    struct Counters {
        Event<> changed;
        int value = 0;
    };
    std::optional<Engine> engine(std::in_place);
    engine->GetStatics().Get<Counters>().value = 5;
    // The token is still held when the first engine goes, so finding no listeners later shows that
    // the event itself is new.
    Subscription s = engine->GetStatics().Get<Counters>().changed.Subscribe([] {});
    engine.reset();
    engine.emplace();
    EXPECT_EQ(engine->GetStatics().Get<Counters>().value, 0);
    EXPECT_FALSE(engine->GetStatics().Get<Counters>().changed.HasListeners());
}

}  // namespace
}  // namespace engine
