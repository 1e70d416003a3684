#pragma once
// The UI's draw pass: every root canvas in drawing order (world canvases through the main camera,
// then screen canvases by sort order), each tree depth first so later objects draw on top, with the
// fading groups' alpha multiplied down and masks clipping their subtrees.
namespace engine {

class Renderer;

class CanvasDrawing {
public:
    static void DrawAll(Renderer& renderer);
};

}  // namespace engine
