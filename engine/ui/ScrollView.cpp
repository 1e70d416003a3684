/*
 * Keeps the content's rectangle in step with drags, requested positions and the viewport's edges.
 * Both rectangles are measured in the viewport's units by way of the root canvas's screen mapping,
 * and each move is turned into the units of the content's parent before the anchored position is
 * written. A drag moves the content first, clamps it second and raises the event last, so the
 * position it reports includes the correction. If the content, a canvas or a usable mapping is
 * lacking, nothing moves.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollView) {}

namespace {

// A determinant near zero, as when an object is scaled to nothing along an axis, has no usable
// inverse. Each Inverse() call here comes after this check.
bool Invertible(const Affine2D& m) {
    return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f;
}

// How far the content must move along one axis so that it leaves no gap; `alignEnd` keeps small
// content at the maximum edge (the top) instead of the minimum (the left).
float Correction(float contentMin, float contentMax, float viewMin, float viewMax, bool alignEnd) {
    // Content that fits is pinned to one edge. With a view of 0..100 and content at 20..60, the
    // top alignment returns 40 and the left alignment returns -20.
    if (contentMax - contentMin <= viewMax - viewMin)
        return alignEnd ? viewMax - contentMax : viewMin - contentMin;
    // Content longer than the view can leave a gap at one end only, so the order of these two
    // tests does not matter. In a view of 0..100, content at 10..210 returns -10 and content at
    // -150..50 returns 50.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

}  // namespace

void ScrollView::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("content", content);
    visitor.Field("viewport", viewport);
    visitor.Field("horizontal", horizontal);
    visitor.Field("vertical", vertical);
}

RectTransform* ScrollView::View() {
    // The fallback can be null when the object has no RectTransform, so callers test the result.
    return viewport ? viewport.Get() : gameObject().GetComponent<RectTransform>();
}

bool ScrollView::Measure(Span& x, Span& y) {
    RectTransform* view = View();
    if (!content || !view) return false;
    const Canvas* canvas = view->RootCanvas();
    if (!canvas) return false;
    const Affine2D viewToScreen = canvas->ObjectToScreen(view->gameObject());
    if (!Invertible(viewToScreen)) return false;
    // Read from right to left: content units to screen, then screen back to viewport units.
    const Affine2D contentToView = viewToScreen.Inverse() * canvas->ObjectToScreen(content->gameObject());
    const Rect c = content->rect();
    // All four corners are mapped because under rotation any of them can be the outermost one; the
    // spans are the box around them.
    const Vec2 corners[] = {
        contentToView.Apply({c.x, c.y}), contentToView.Apply({c.x + c.width, c.y + c.height}),
        contentToView.Apply({c.x + c.width, c.y}), contentToView.Apply({c.x, c.y + c.height})};
    x.contentMin = x.contentMax = corners[0].x;
    y.contentMin = y.contentMax = corners[0].y;
    for (const Vec2& p : corners) {
        x.contentMin = std::min(x.contentMin, p.x);
        x.contentMax = std::max(x.contentMax, p.x);
        y.contentMin = std::min(y.contentMin, p.y);
        y.contentMax = std::max(y.contentMax, p.y);
    }
    const Rect v = view->rect();
    x.viewMin = v.x;
    x.viewMax = v.x + v.width;
    y.viewMin = v.y;
    y.viewMax = v.y + v.height;
    return true;
}

void ScrollView::MoveContent(Vec2 delta) {
    RectTransform* view = View();
    RectTransform* parent = content ? content->ParentRect() : nullptr;
    if (!view || !parent) return;
    const Canvas* canvas = view->RootCanvas();
    if (!canvas) return;
    // The same move in the units of the content's parent, where its anchored position lives.
    const Affine2D parentToScreen = canvas->ObjectToScreen(parent->gameObject());
    if (!Invertible(parentToScreen)) return;
    const Affine2D viewToParent = parentToScreen.Inverse() * canvas->ObjectToScreen(view->gameObject());
    // `delta` is a movement, not a point, so the mapped origin is subtracted to drop the
    // translation. With a scale of 2 and an offset of 50, a delta of 10 maps to 70, less 50, which
    // is 20.
    const Vec2 moved = viewToParent.Apply(delta) - viewToParent.Apply({0, 0});
    content->SetAnchoredPosition(content->AnchoredPosition() + moved);
}

void ScrollView::Clamp() {
    Span x{}, y{};
    if (!Measure(x, y)) return;
    // A disabled axis gets no correction, so a gap along it stays as it is.
    const float dx = horizontal ? Correction(x.contentMin, x.contentMax, x.viewMin, x.viewMax, false) : 0;
    const float dy = vertical ? Correction(y.contentMin, y.contentMax, y.viewMin, y.viewMax, true) : 0;
    if (dx != 0 || dy != 0) MoveContent({dx, dy});
}

Vec2 ScrollView::NormalizedPosition() {
    Span x{}, y{};
    if (!Measure(x, y)) return {};
    auto axis = [](const Span& s) {
        // The room is the distance the content can travel. Content at -50..250 in a view of 0..100
        // has a room of 200 and gives 50 / 200 = 0.25. Content that fits has none and reads as 0,
        // which also avoids dividing by zero.
        const float room = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
        return room > 0 ? Clamp01((s.viewMin - s.contentMin) / room) : 0.0f;
    };
    return {horizontal ? axis(x) : 0, vertical ? axis(y) : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Span x{}, y{};
    if (!Measure(x, y)) return;
    auto shift = [](const Span& s, float t) {
        const float room = (s.contentMax - s.contentMin) - (s.viewMax - s.viewMin);
        // The inverse of the formula above: 0.25 with a room of 200 and a view starting at 0 puts
        // the content's minimum at -50, and the shift is that less its current minimum. As `t` is
        // limited to 0..1, the target leaves no gap and needs no clamp.
        return room > 0 ? (s.viewMin - Clamp01(t) * room) - s.contentMin : 0.0f;
    };
    MoveContent({horizontal ? shift(x, position.x) : 0, vertical ? shift(y, position.y) : 0});
}

void ScrollView::OnUiDrag(const UiPointer& pointer) {
    RectTransform* view = View();
    Vec2 now, before;
    // Both ends of the move are mapped to the viewport's units, so the content follows the finger
    // whatever the canvas scale. If either cannot be mapped, the drag is dropped without an event.
    if (!view || !view->ScreenToLocal(pointer.position, now) ||
        !view->ScreenToLocal(pointer.position - pointer.delta, before))
        return;
    const Vec2 delta = now - before;
    MoveContent({horizontal ? delta.x : 0, vertical ? delta.y : 0});
    Clamp();
    // Raised even when the clamp has just undone the whole move.
    onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::ApplyLayout() {
    // A change of size can open a gap without any drag, so the edges are enforced again on layout,
    // with no event raised.
    Clamp();
}

}  // namespace engine
