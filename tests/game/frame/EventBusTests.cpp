/*
 * Drives a notification bus with recording observers and checks who hears each notification, how
 * often and in what order. The fixture owns the engine, the bus and one shared log. Each Listener
 * writes "name:value" into that log, so a single vector comparison covers the recipients, their
 * order and the value sent. A listener's hook runs inside the delivery itself, which lets a test
 * change the subscriptions halfway through a Notify.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo {
namespace {

using Managers::NotificationManager;

// The entry is written before the hook runs, so a listener that unsubscribes itself from the hook
// is still on record. The log is borrowed and must outlive the listener.
struct Listener : INotificationObserver {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onEvent;
    Listener(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void OnNotify(NotificationEvents, NotificationEventsValue value, const std::any&) override {
        log->push_back(name + ":" + std::to_string(static_cast<int>(value)));
        if (onEvent) onEvent();
    }
};

class EventBusTest : public ::testing::Test {
protected:
    engine::Engine engine;
    // Must stay below `engine`, since its initializer creates an object there. The engine's object
    // holds the component; this is just a reference to it.
    NotificationManager& bus = *engine.CreateObject("Bus").AddComponent<NotificationManager>();
    std::vector<std::string> log;
};

TEST_F(EventBusTest, TutorialEventsAreDroppedOnlyWhileATutorialManagerIsIdle) {
    Listener a("a", &log);
    bus.Subscribe(&a);
    bus.Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent);
    EXPECT_EQ(log, std::vector<std::string>{"a:8"});  // no tutorial manager: delivered

    auto* tutorial = engine.CreateObject("Tutorial").AddComponent<Gameplay::TutorialManager>();
    log.clear();
    bus.Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::CustomerEat);
    bus.Notify(NotificationEvents::GameEvents, NotificationEventsValue::GameOver);
    // A single entry settles both calls: the tutorial notification left no "a:5", while the game
    // notification arrived as 3.
    EXPECT_EQ(log, std::vector<std::string>{"a:3"});

    tutorial->IsTutorialActive = true;
    log.clear();
    bus.Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::CustomerEat);
    EXPECT_EQ(log, std::vector<std::string>{"a:5"});
}

TEST_F(EventBusTest, DuplicateSubscriptionsHearTwiceAndOneUnsubscribeLeavesOne) {
    Listener a("a", &log);
    bus.Subscribe(&a);
    bus.Subscribe(&a);
    bus.Notify(NotificationEvents::GameEvents, NotificationEventsValue::GameOver);
    EXPECT_EQ(log.size(), 2u);
    bus.UnSubscribe(&a);
    log.clear();
    bus.Notify(NotificationEvents::GameEvents, NotificationEventsValue::GameOver);
    EXPECT_EQ(log.size(), 1u);
    Listener stranger("s", &log);
    bus.UnSubscribe(&stranger);  // not listed: nothing happens
    EXPECT_EQ(bus.notificationSubject->Observers().size(), 1u);
}

TEST_F(EventBusTest, RemovalDuringDeliveryNeitherSkipsNorRepeatsAnObserver) {
    // Each case: the observer that leaves, as index into {a, b, c}, while `b` is being called.
    struct Case {
        int removed;
        std::vector<std::string> expected;
    };
    // Take index 0: when `a` leaves during b's call, `c` moves from position 2 to 1, and a loop
    // that simply advanced its index would step past it. The expected "c:3" rules that out.
    for (const Case& c : std::vector<Case>{{0, {"a:3", "b:3", "c:3"}},  // one before the current
                                           {1, {"a:3", "b:3", "c:3"}},  // the current one itself
                                           {2, {"a:3", "b:3"}}}) {      // one not reached yet
        log.clear();
        Listener a("a", &log), b("b", &log), cc("c", &log);
        Listener* all[] = {&a, &b, &cc};
        for (Listener* l : all) bus.Subscribe(l);
        b.onEvent = [&, removed = c.removed] { bus.UnSubscribe(all[removed]); };
        bus.Notify(NotificationEvents::GameEvents, NotificationEventsValue::GameOver);
        EXPECT_EQ(log, c.expected) << "removing " << c.removed;
        // The listeners die at the end of each pass while the bus lives on, so they have to be
        // unlisted here. One of them has already left, and for it the call does nothing.
        for (Listener* l : all) bus.UnSubscribe(l);
    }
}

TEST_F(EventBusTest, AnObserverAddedDuringDeliveryHearsTheSameEvent) {
    Listener a("a", &log), late("late", &log);
    a.onEvent = [&] {
        // OnNotify logs before it calls the hook, so the size is 1 during a's first delivery. The
        // guard keeps a later event from subscribing `late` again.
        if (log.size() == 1) bus.Subscribe(&late);
    };
    bus.Subscribe(&a);
    bus.Notify(NotificationEvents::GameEvents, NotificationEventsValue::GameOver);
    EXPECT_EQ(log, (std::vector<std::string>{"a:3", "late:3"}));
}

TEST_F(EventBusTest, ANotifyBeforeTheBusWakesReachesNobody) {
    engine::SceneObject& holder = engine.CreateObject("Holder");
    // Deactivated before the component is added, so the bus does not wake and its subject is still
    // null when Notify is called.
    holder.SetActive(false);
    auto* sleeping = holder.AddComponent<NotificationManager>();
    sleeping->Notify(NotificationEvents::GameEvents, NotificationEventsValue::GameOver);
    EXPECT_EQ(sleeping->notificationSubject, nullptr);
}

}  // namespace
}  // namespace Brisolo
