/*
 * Walks each root canvas's object tree and hands its graphics to the renderer. DrawAll brings
 * layouts up to date first, then starts a fresh Walk for each root. The matrix and alpha travel
 * down as arguments, so siblings don't affect each other, while the clip stack is shared by the
 * whole walk and has to be pushed and popped in step with the renderer's.
 */
#include "engine/ui/CanvasDrawing.h"

#include <algorithm>

#include "engine/core/ErrorContainment.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The upright box around the four mapped corners. Taking minimum and maximum copes with the y flip
// and with rotation, so a rotated mask clips to its enclosing box and not to its exact shape.
Rect ScreenBounds(const Rect& local, const Affine2D& toScreen) {
    const Vec2 corners[] = {toScreen.Apply({local.x, local.y}),
                            toScreen.Apply({local.x + local.width, local.y}),
                            toScreen.Apply({local.x + local.width, local.y + local.height}),
                            toScreen.Apply({local.x, local.y + local.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that don't meet get size 0, not a negative one: x spans 0 to 10 and 20 to 30 give
    // x 20 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walk {
    Renderer& renderer;
    std::vector<Rect> clips;

    void Draw(const SceneObject& object, const Affine2D& toScreen, float alpha) {
        if (!object.activeSelf() || object.IsDestroying()) return;
        for (const FadingGroup* group : object.GetComponents<FadingGroup>()) {
            // Groups multiply: 0.5 inside 0.5 draws at 0.25. A disabled group counts as 1.
            if (group->enabled()) alpha *= group->alpha;
        }
        // Nothing below can raise alpha from zero by a normal factor, so the whole subtree is
        // skipped.
        if (alpha <= 0) return;
        const bool clippedAway = !clips.empty() && (clips.back().width <= 0 || clips.back().height <= 0);
        const UiDrawContext context{renderer, toScreen, alpha, clippedAway};
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsActiveAndEnabled()) Contain("UI drawing", [&] { graphic->Draw(context); });
        }
        // The mask is pushed after the object's own graphics, so it clips the children only.
        const RectMask* mask = object.GetComponent<RectMask>();
        const RectTransform* rect = object.GetComponent<RectTransform>();
        const bool masking = mask && mask->enabled() && rect;
        if (masking) {
            Rect bounds = ScreenBounds(rect->rect(), toScreen);
            // Narrowed by the enclosing clip, so a nested mask can't show what an outer one hides.
            if (!clips.empty()) bounds = Intersect(bounds, clips.back());
            clips.push_back(bounds);
            renderer.PushClip(bounds);
        }
        for (std::size_t i = 0; i < object.Children().size(); ++i) {
            const SceneObject& child = *object.Children()[i];
            Draw(child, toScreen * Affine2D::FromTransform(child.transform), alpha);
        }
        if (masking) {
            renderer.PopClip();
            clips.pop_back();
        }
    }
};

}  // namespace

void CanvasDrawing::DrawAll(Renderer& renderer) {
    Canvas::UpdateChangedCanvases();
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // ObjectToScreen would give a zero matrix here.
        if (canvas->renderMode == CanvasRenderMode::WorldSpace && !Camera::Main()) continue;
        Walk walk{renderer, {}};
        walk.Draw(canvas->gameObject(), canvas->ObjectToScreen(canvas->gameObject()), 1);
    }
}

}  // namespace engine
