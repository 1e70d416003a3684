#pragma once
// Advances animators, particle emitters and trails once a frame after updates and routines, so a
// trigger or a move made anywhere in a frame shows in that same frame.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;

// A component the animation system advances while it is enabled.
class Animated {
public:
    virtual ~Animated() = default;
    virtual void AdvanceFrame() = 0;
};

class AnimationSystem final : public FrameSystem {
public:
    explicit AnimationSystem(Engine& engine);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The engine's system, installed on first use.
    static AnimationSystem& Of(Engine& engine);

    void Add(Component& component, Animated& animated);
    void Remove(const Component& component);

    void OnAnimate() override;

private:
    struct Entry {
        Ref<Component> component;
        Animated* animated;
        bool removed = false;
    };

    Engine& engine_;
    std::vector<std::shared_ptr<Entry>> entries_;  // in the order they were enabled
};

}  // namespace engine
