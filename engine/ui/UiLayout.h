#pragma once
// The layout pass of a canvas: places a screen canvas for the window, then walks its active tree top
// down, running each object's layout controllers and keeping every rectangle's local position in
// step with its anchors. The UI system runs it before hit tests and before drawing; tests and code
// that need rectangles at once run it through Canvas::ForceUpdateCanvases; the frame runs it only for
// canvases that changed (Canvas::UpdateChangedCanvases).
namespace engine {

class Canvas;

class UiLayout {
public:
    static void Run(Canvas& canvas);
    // While a pass runs: its own writes mark nothing.
    static bool Running();
};

}  // namespace engine
