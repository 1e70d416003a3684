/*
 * Derives a rectangle's size from its anchors and parent, and keeps the object's local position in
 * step with its anchored position. Sizes are worked out through the chain of parents on each call
 * and not stored. The position exists in two places, so `writtenLocal_` remembers the last value
 * written to the transform and AdoptLocalMove treats a difference as a move from outside. Screen
 * queries go through the outermost canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTransform) {}

void RectTransform::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("anchorMin", anchorMin_);
    visitor.Field("anchorMax", anchorMax_);
    visitor.Field("pivot", pivot_);
    visitor.Field("anchoredPosition", anchoredPosition_);
    visitor.Field("sizeDelta", sizeDelta_);
}

// A component not yet on an object has no canvas to mark.
void RectTransform::MarkLayoutDirty() {
    if (GetSceneObject()) Canvas::MarkLayoutDirtyAbove(gameObject());
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    anchorMin_ = anchor;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    anchorMax_ = anchor;
    MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vec2 anchor) {
    anchorMin_ = anchorMax_ = anchor;
    MarkLayoutDirty();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot_ = value;
    MarkLayoutDirty();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta_ = value;
    MarkLayoutDirty();
}

void RectTransform::Awake() {
    SyncLocalPosition();
}

// Looks at the direct parent only; a parent without a rectangle makes this one a root.
RectTransform* RectTransform::ParentRect() const {
    const SceneObject* parent = gameObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    for (const SceneObject* o = &gameObject(); o; o = o->Parent()) {
        // The climb goes on after a hit, so the last canvas found is the outermost one.
        if (Canvas* canvas = o->GetComponent<Canvas>()) found = canvas;
    }
    return found;
}

// With anchors at 0 and 1, a parent 200 wide and a `sizeDelta` of -20, the width is 180.
Vec2 RectTransform::Size() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return sizeDelta_;
    const Vec2 parentSize = parent->Size();
    return {(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Solves Size() for `sizeDelta`: a width of 150 stretched over a parent of 200 needs -50. For a
// root the parent counts as zero, so the two are equal.
void RectTransform::SetSize(Vec2 size) {
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2{};
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parentSize.x,
                  size.y - (anchorMax_.y - anchorMin_.y) * parentSize.y});
}

void RectTransform::SetDrivenSize(Vec2 size) {
    // Only the first call records the size, so later layout passes cannot replace the child's
    // preference with a size a group gave it.
    if (!hasNaturalSize_) {
        naturalSize_ = Size();
        hasNaturalSize_ = true;
    }
    SetSizeDelta(size);
}

// Adds the difference to the anchored position: if 10 was written and a tween has set 15, it moves
// by 5. Storing the new value keeps the same move from being added twice.
void RectTransform::AdoptLocalMove() {
    if (!synced_ || !ParentRect()) return;
    const Vec2 local = gameObject().transform.localPosition.xy();
    if (!(local == writtenLocal_)) {
        anchoredPosition_ = anchoredPosition_ + (local - writtenLocal_);
        writtenLocal_ = local;
    }
}

Vec2 RectTransform::AnchoredPosition() {
    AdoptLocalMove();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // The adopted offset is overwritten at once, but the call also updates `writtenLocal_`.
    // Without it, the sync below would add the outside move to the new position.
    AdoptLocalMove();
    anchoredPosition_ = position;
    SyncLocalPosition();
    MarkLayoutDirty();
}

void RectTransform::SyncLocalPosition() {
    const RectTransform* parentRect = ParentRect();
    if (!parentRect) return;
    // This must come before the transform is written, or a move made from outside would be lost.
    AdoptLocalMove();
    const Rect parent = parentRect->rect();
    // The reference point lies between the anchors at the pivot's fraction. For a parent from -100
    // to 100, both anchors at 1 give 100, while anchors 0 and 1 with a centred pivot give 0.
    const Vec2 reference{parent.x + parent.width * Lerp(anchorMin_.x, anchorMax_.x, pivot_.x),
                         parent.y + parent.height * Lerp(anchorMin_.y, anchorMax_.y, pivot_.y)};
    const Vec2 local = reference + anchoredPosition_;
    Vec3& position = gameObject().transform.localPosition;
    // Layout is flat, so the object's own z is kept.
    position = {local.x, local.y, position.z};
    writtenLocal_ = local;
    synced_ = true;
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return {};
    const Affine2D toScreen = canvas->ObjectToScreen(gameObject());
    const Rect r = rect();
    return {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.width, r.y}),
            toScreen.Apply({r.x + r.width, r.y + r.height}), toScreen.Apply({r.x, r.y + r.height})};
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vec2, 4> corners = ScreenCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    // A turned rectangle can have any corner outermost, so all four are compared.
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
    const Canvas* canvas = RootCanvas();
    if (!canvas) return false;
    const Affine2D toScreen = canvas->ObjectToScreen(gameObject());
    // A zero determinant, as from a zero scale, means the transform has no inverse; `local` is
    // then left untouched.
    if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-12f) return false;
    local = toScreen.Inverse().Apply(screen);
    return true;
}

// Testing in local units handles rotation exactly, where the bounding box would also take in
// points beside a turned rectangle.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenToLocal(screen, local) && rect().Contains(local);
}

}  // namespace engine
