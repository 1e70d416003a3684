#pragma once
// Multicast events. Handlers run synchronously in subscription order over a snapshot: a handler
// removed during a raise still runs in that raise, and the removal counts from the next one.
// Subscribing returns a token that unsubscribes when it dies; a token handed to a component
// (Component::Own, or the owner overload) dies with it, so no handler runs on a destroyed owner.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ErrorContainment.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

class Component;

// Hands a token to a component so it lives as long as the component (defined in Component.cpp).
void OwnSubscription(Component& owner, Subscription subscription);

template <class... Args>
class Event {
    struct Handler {
        std::uint64_t id;
        std::function<void(Args...)> function;
        std::shared_ptr<ObjectControl> owner;  // when set, the handler runs only while its owner lives
    };
    struct Handlers {
        std::vector<Handler> list;
        std::uint64_t nextId = 1;
    };

public:
    Event() : handlers_(std::make_shared<Handlers>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> function) {
        return Add(std::move(function), nullptr);
    }

    // The subscription lives as long as `owner`.
    void Subscribe(Component& owner, std::function<void(Args...)> function);

    void Raise(Args... args) const {
        if (handlers_->list.empty()) return;
        std::vector<Handler> snapshot = handlers_->list;
        for (const Handler& handler : snapshot) {
            if (handler.owner && !handler.owner->object) continue;
            Contain("an event handler", [&] { handler.function(args...); });
        }
    }

    bool HasListeners() const { return !handlers_->list.empty(); }
    std::size_t ListenerCount() const { return handlers_->list.size(); }
    void Clear() { handlers_->list.clear(); }

private:
    Subscription Add(std::function<void(Args...)> function, std::shared_ptr<ObjectControl> owner) {
        std::uint64_t id = handlers_->nextId++;
        handlers_->list.push_back({id, std::move(function), std::move(owner)});
        std::weak_ptr<Handlers> weak = handlers_;
        return Subscription([weak, id] {
            if (auto handlers = weak.lock()) {
                std::erase_if(handlers->list, [id](const Handler& h) { return h.id == id; });
            }
        });
    }

    std::shared_ptr<Handlers> handlers_;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {
template <class... Args>
void Event<Args...>::Subscribe(Component& owner, std::function<void(Args...)> function) {
    OwnSubscription(owner, Add(std::move(function), owner.Control()));
}
}  // namespace engine
