/*
 * Keeps a copy of each notification in arrival order, so a test can let the game run and ask
 * afterwards what happened. OnNotify appends to one public list, and the queries filter that list
 * without changing it. A test that cares about a single stretch of play clears the list itself
 * first.
 */
#pragma once
// Collects what the event bus carries, for the kitchen's tests.
#include <any>
#include <string>
#include <vector>

#include "game/frame/INotificationObserver.h"
#include "game/gameplay/stations/InteractionCheck.h"
#include "game/gameplay/tutorial/TutorialStep.h"

namespace Brisolo::Gameplay {

class BusRecorder final : public INotificationObserver {
public:
    struct Event {
        NotificationEvents tag;
        NotificationEventsValue value;
        std::any payload;
    };
    void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) override {
        events.push_back({tag, value, param});
    }
    // The station type keys of the executed events, in order.
    std::vector<std::string> Executed() const {
        return PayloadsOf<std::string>(NotificationEventsValue::InteractableExecuted);
    }
    // The text payloads of one kind, in order.
    std::vector<std::string> Texts(NotificationEventsValue value) const {
        return PayloadsOf<std::string>(value);
    }
    std::vector<InteractionCheck> Clicks() const {
        return PayloadsOf<InteractionCheck>(NotificationEventsValue::InteractableClick);
    }
    std::vector<TutorialStep> Probes() const {
        // Selected by tag rather than by value, so each event under the tutorial tag must carry a
        // TutorialStep; any other payload makes any_cast throw std::bad_any_cast.
        std::vector<TutorialStep> probes;
        for (const Event& e : events) {
            if (e.tag == NotificationEvents::TutorialEvents)
                probes.push_back(std::any_cast<TutorialStep>(e.payload));
        }
        return probes;
    }
    bool Saw(NotificationEventsValue value) const {
        for (const Event& e : events) {
            if (e.value == value) return true;
        }
        return false;
    }
    std::vector<Event> events;

private:
    // Matches on the value alone and ignores the tag. T must be the exact type stored in the
    // payload: a mismatch throws and fails the test instead of skipping the event.
    template <class T>
    std::vector<T> PayloadsOf(NotificationEventsValue value) const {
        std::vector<T> payloads;
        for (const Event& e : events) {
            if (e.value == value) payloads.push_back(std::any_cast<T>(e.payload));
        }
        return payloads;
    }
};

}  // namespace Brisolo::Gameplay
