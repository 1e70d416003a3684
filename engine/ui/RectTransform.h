#pragma once
// The rectangle of a UI object inside its parent's, in reference pixels with y up (like the world):
// anchors are fractions of the parent's rectangle (0,0 its bottom-left, 1,1 its top-right), the
// pivot a fraction of this one. With both anchors at one point the size is `sizeDelta`; with them
// apart the rectangle stretches with the parent and `sizeDelta` is what it adds to that span.
// `anchoredPosition` places the pivot relative to the anchors' reference point.
//
// The object's transform stays in step: its local position is the pivot's place relative to the
// parent's pivot (so world positions, transform tweens and "local position" reads work), and its
// rotation and scale turn and scale the drawn rectangle about the pivot. A local position written
// directly (a transform tween) moves `anchoredPosition` along at the next layout pass or read.
// A rectangle whose parent has none is a root: its size is `sizeDelta` and its transform is its own
// (a world canvas), or the canvas's to set (a screen canvas).
//
// Every setter marks the root canvas for a new layout pass; a canvas nothing marked keeps its last
// one (a local position written straight into the transform is taken up at the next pass or read).
#include <array>

#include "engine/core/Component.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
    ENGINE_COMPONENT(RectTransform, Component)

public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    // Both anchors at one point.
    void SetAnchors(Vec2 anchor);
    void SetPivot(Vec2 value);
    void SetSizeDelta(Vec2 value);

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;

    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);

    // The rectangle in its own pivot-relative units: x, y the bottom-left corner.
    Rect rect() const;
    Vec2 Size() const;
    // Sets `sizeDelta` so that the size becomes `size` with the current anchors.
    void SetSize(Vec2 size);
    // Layout groups size their children through this: the first time it remembers the size the
    // child had, which stays the child's own preference (see PreferredSize in LayoutGroup.h).
    void SetDrivenSize(Vec2 sizeDelta);
    Vec2 NaturalSize() const { return hasNaturalSize_ ? naturalSize_ : Size(); }

    // The parent's rectangle, or null for a root.
    RectTransform* ParentRect() const;
    // The outermost canvas above (or on) this object, or null.
    Canvas* RootCanvas() const;

    // The corners (bottom-left, bottom-right, top-right, top-left) in window pixels from the top-left,
    // through the canvas (and the world camera for a world canvas); zeros outside any canvas.
    std::array<Vec2, 4> ScreenCorners() const;
    // Their bounding box, in window pixels from the top-left.
    Rect ScreenRect() const;
    // Whether a window point falls in the (possibly turned) rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;
    // A window point in this rectangle's own pivot-relative units; false when it cannot be mapped.
    bool ScreenToLocal(Vec2 screen, Vec2& local) const;

    // ---- layout pass
    // Takes a local position written from outside into `anchoredPosition`, then derives the local
    // position again from the anchors and the parent's rectangle.
    void SyncLocalPosition();

private:
    void AdoptLocalMove();
    void MarkLayoutDirty();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    Vec2 anchoredPosition_;
    Vec2 writtenLocal_;    // the local position the last sync wrote
    bool synced_ = false;  // until the first sync, the transform's position is not ours to read
    Vec2 naturalSize_;
    bool hasNaturalSize_ = false;
};

}  // namespace engine
