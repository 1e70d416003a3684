#pragma once
// The root of a UI tree. A screen canvas lays its tree out on a reference resolution (1920x1080)
// scaled to the window so that the reference fits inside it whole (`Expand`, the default): from 16:9
// on the canvas is 1080 units tall and as wide as the window's aspect makes it (2400 at 20:9), and in
// a narrower window 1920 wide and taller (1440 at 4:3), so a layout made for 16:9 never loses its
// sides on a tablet, layouts anchor to the edges they belong to, and touch targets keep their size.
// `MatchWidthOrHeight` instead keeps to the height (1) or width (0), or blends between them as the
// usual canvas scalers do (at 4:3 matching the height leaves a canvas only 1440 wide).
// Screen canvases draw after the world, lower `sortOrder` first (ties to the older canvas).
//
// A world canvas is a UI tree placed in the world through its object's transform (a customer's
// bubble): its rectangle is its RectTransform's `sizeDelta` in the object's local units, and it is
// drawn with the main camera after every world sprite (the UI pass follows the world pass) and before
// the screen canvases.
//
// Canvases nested under another canvas are part of their root's tree; only root canvases draw.
//
// The frame lays a root canvas out again only when its tree changed: a rectangle or label set through
// its setters, an object (de)activated, moved, added or removed anywhere, components added, removed,
// enabled or disabled, or a new window size.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpace = 0, WorldSpace = 1 };
const EnumNames<CanvasRenderMode>& EnumNamesOf(CanvasRenderMode);
enum class CanvasMatchMode { MatchWidthOrHeight = 0, Expand = 1 };
const EnumNames<CanvasMatchMode>& EnumNamesOf(CanvasMatchMode);

struct CanvasScale {
    float scaleFactor = 1;  // window pixels per reference unit
    Vec2 size;              // the canvas in reference units
};

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas, Component)

public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpace;
    int sortOrder = 0;
    Vec2 referenceResolution{1920, 1080};
    CanvasMatchMode screenMatchMode = CanvasMatchMode::Expand;
    float matchWidthOrHeight = 1;  // with MatchWidthOrHeight: 0 matches the width, 1 the height

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The scale that fits `reference` to a window of `screen` pixels.
    static CanvasScale ComputeScale(Vec2 screen, Vec2 reference, float matchWidthOrHeight,
                                    CanvasMatchMode mode = CanvasMatchMode::MatchWidthOrHeight);
    CanvasScale Scale() const;

    bool IsRootCanvas() const;
    RectTransform& CanvasRect();
    // Sets a screen canvas's rectangle and transform for the current window size.
    void Place();

    // Maps `object`'s local units (it being this canvas's object or below it) to window pixels from
    // the top-left.
    Affine2D ObjectToScreen(const SceneObject& object) const;

    // Root canvases in drawing order: world canvases first, then screen canvases by sort order.
    static std::vector<Canvas*> RootCanvasesInDrawOrder();
    // Runs the layout pass of every root canvas now (layout groups, fitters, local positions).
    static void ForceUpdateCanvases();
    // Runs it only for the root canvases whose trees changed since their last pass.
    static void UpdateChangedCanvases();
    // Marks the root canvas above (or on) `object`, if there is one, for a new pass.
    static void MarkLayoutDirtyAbove(const SceneObject& object);

private:
    bool layoutDirty_ = false;  // set on root canvases only
};

}  // namespace engine
