#pragma once
// The touches of the frame, the same for every reader: at the start of each frame the raw pointer
// events (window and input scripts) become touches with phases; the UI and the colliders hear them
// right after, and anything can poll them until the next frame.
//
// Install with engine::Input::Install(engine) (a second call answers the one installed). That also
// installs the PointerSimulator service the input scripts use for `tap` and `drag`.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"
#include "engine/input/ColliderPointerEvents.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchModel.h"

namespace engine {

class SimulatedPointer;

// Hears the touches of each frame before the colliders do (the UI's event system).
class TouchListener {
public:
    virtual ~TouchListener() = default;
    virtual void OnTouches(std::span<const Touch> touches) = 0;
};

class Input final : public FrameSystem {
public:
    explicit Input(Engine& engine);
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Install(Engine& engine);
    // The current engine's, or null.
    static Input* Current();

    int TouchCount() const { return static_cast<int>(model_.Touches().size()); }
    // An index out of range logs an error and answers an ended touch at the origin.
    const Touch& GetTouch(int index) const;
    std::span<const Touch> Touches() const { return model_.Touches(); }

    // Mouse-like views of the first touch (the mouse itself when there is no touch screen).
    bool GetMouseButtonDown() const;
    bool GetMouseButton() const;
    bool GetMouseButtonUp() const;
    // The first touch's position, or where the last one was.
    Vec2 MousePosition() const { return lastPosition_; }

    // The listener hears the touches until the token dies (safe in either order of teardown).
    [[nodiscard]] Subscription AddListener(TouchListener& listener);

    void OnFrameBegin() override;

private:
    Engine& engine_;
    TouchModel model_;
    ColliderPointerEvents colliders_;
    std::shared_ptr<SimulatedPointer> simulator_;
    std::shared_ptr<std::vector<TouchListener*>> listeners_;
    Vec2 lastPosition_;
};

}  // namespace engine
