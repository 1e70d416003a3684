#pragma once
// The UI's turn in the frame: the layout pass after tweens (so code reads current rectangles) and
// the canvases' draw pass after the world's, once a renderer is there. Installing it installs the
// Input (when missing) and the EventSystem too:
//
//   engine::UiSystem::Install(engine);  // after the Renderer, when there is one
#include "engine/core/Engine.h"
#include "engine/core/Subscription.h"

namespace engine {

class Renderer;

class UiSystem final : public FrameSystem {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Install(Engine& engine);

    // Drawn after the world pass and after anything else ordered before it.
    static constexpr int kDrawPassOrder = 100;

    void OnFrameBegin() override;
    void OnAnimate() override;

private:
    void AttachToRenderer();

    Engine& engine_;
    Subscription drawPass_;
    Renderer* renderer_ = nullptr;  // the one the draw pass is on
};

}  // namespace engine
