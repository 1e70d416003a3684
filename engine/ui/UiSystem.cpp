/*
 * Ties the UI to the engine's frame. Construction registers the system for frame callbacks; each
 * frame begin moves the draw pass to the current renderer, and the animate step updates changed
 * canvases. Install is the entry point and adds the missing services first.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/EventSystem.h"

namespace engine {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    engine_.AddFrameSystem(*this);
    AttachToRenderer();
}

UiSystem::~UiSystem() {
    engine_.RemoveFrameSystem(*this);
}

UiSystem& UiSystem::Install(Engine& engine) {
    if (!engine.Service<Input>()) Input::Install(engine);
    if (!engine.Service<EventSystem>()) engine.SetService(std::make_shared<EventSystem>(engine));
    // A second call returns the system already there, so its frame callbacks are not registered
    // twice.
    if (UiSystem* existing = engine.Service<UiSystem>()) return *existing;
    return engine.SetService(std::make_shared<UiSystem>(engine));
}

void UiSystem::AttachToRenderer() {
    Renderer* renderer = engine_.Service<Renderer>();
    // OnFrameBegin calls this every frame; an unchanged renderer keeps its pass, so no duplicates
    // build up.
    if (renderer == renderer_) return;
    renderer_ = renderer;
    drawPass_.Reset();
    if (renderer)
        drawPass_ =
            renderer->AddDrawPass(kDrawPassOrder, "ui", [](Renderer& r) { CanvasDrawing::DrawAll(r); });
}

// A renderer installed after the UI (or replaced) still gets the UI's pass.
void UiSystem::OnFrameBegin() {
    AttachToRenderer();
}

void UiSystem::OnAnimate() {
    Canvas::UpdateChangedCanvases();
}

}  // namespace engine
