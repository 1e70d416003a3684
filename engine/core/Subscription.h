/*
 * Holds one unsubscribe callback and runs it at most once: on Reset, on destruction, or when
 * another token is moved in. Moving passes the callback on and empties the source, so two tokens
 * never end the same subscription.
 */
#pragma once
// A token that ends a subscription when it dies.
#include <functional>
#include <utility>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    // A moved-from std::function has an unspecified state, so exchange empties it explicitly.
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        // Emptied before the call, so a callback that reaches this token again finds nothing to
        // run.
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }
    bool IsActive() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

}  // namespace engine
