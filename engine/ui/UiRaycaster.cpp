/*
 * Finds the graphics under a screen point by walking each root canvas in drawing order and
 * reversing the result, so the topmost comes first. The mapping to the screen is built up on the
 * way down, one child transform at a time, and the point is taken back into each object's own
 * units for the test.
 */
#include "engine/ui/UiRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool ToLocal(const Affine2D& toScreen, Vec2 screen, Vec2& local) {
    // An object scaled to nothing cannot be mapped back, so it counts as not hit.
    if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-12f) return false;
    local = toScreen.Inverse().Apply(screen);
    return true;
}

bool BlocksTouches(const SceneObject& object) {
    for (const FadingGroup* group : object.GetComponents<FadingGroup>()) {
        // One enabled group that lets touches through is enough to take its object and the whole
        // subtree out of the search.
        if (group->enabled() && !group->blocksTouches) return false;
    }
    return true;
}

// Collects hits in drawing order (bottom first).
void Collect(const SceneObject& object, const Affine2D& toScreen, Vec2 screen, std::vector<Graphic*>& hits) {
    if (!object.activeSelf() || object.IsDestroying() || !BlocksTouches(object)) return;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    Vec2 local;
    // `local` is set only when ToLocal succeeds, so the order of these tests matters. An object
    // without a rectangle is never hit itself, but its children can be.
    const bool inside = rect && ToLocal(toScreen, screen, local) && rect->rect().Contains(local);
    if (inside) {
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (graphic->raycastTarget && graphic->IsActiveAndEnabled()) hits.push_back(graphic);
        }
    }
    const RectMask* mask = object.GetComponent<RectMask>();
    // Only an enabled mask cuts off the children here. Otherwise they are searched even when the
    // point is outside the parent, since they may stick out of it.
    if (mask && mask->enabled() && !inside) return;
    for (std::size_t i = 0; i < object.Children().size(); ++i) {
        const SceneObject& child = *object.Children()[i];
        Collect(child, toScreen * Affine2D::FromTransform(child.transform), screen, hits);
    }
}

}  // namespace

std::vector<Graphic*> UiRaycaster::RaycastAll(Vec2 screen) {
    std::vector<Graphic*> hits;
    for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        // World-space canvases are left out while there is no main camera.
        if (canvas->renderMode == CanvasRenderMode::WorldSpace && !Camera::Main()) continue;
        Collect(canvas->gameObject(), canvas->ObjectToScreen(canvas->gameObject()), screen, hits);
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* UiRaycaster::Raycast(Vec2 screen) {
    std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
