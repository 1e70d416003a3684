/*
 * Fits root canvases to the window and decides when their layout has to run again. Enabled
 * canvases sit in the engine's UiRegistry, which also keeps the hierarchy version and window size
 * of the last layout. Changes either move that version or set a root's dirty flag through
 * MarkLayoutDirtyAbove; UpdateChangedCanvases compares these and runs UiLayout on all roots, on
 * the dirty ones or on none. ComputeScale is the one place where window size and reference
 * resolution become a scale, and placing and screen mapping both go through it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas) {}

const EnumNames<CanvasRenderMode>& EnumNamesOf(CanvasRenderMode) {
    static const EnumNames<CanvasRenderMode> names{{CanvasRenderMode::ScreenSpace, "ScreenSpace"},
                                                   {CanvasRenderMode::WorldSpace, "WorldSpace"}};
    return names;
}

const EnumNames<CanvasMatchMode>& EnumNamesOf(CanvasMatchMode) {
    static const EnumNames<CanvasMatchMode> names{{CanvasMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                                                  {CanvasMatchMode::Expand, "Expand"}};
    return names;
}

namespace {

Vec2 ScreenSize() {
    const Engine* engine = Engine::CurrentOrNull();
    const Screen* screen = engine ? engine->Service<Screen>() : nullptr;
    // Without an engine or a screen service the size falls back to a fixed one, so scales can
    // still be computed.
    if (!screen) return {1920, 1080};
    return {static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
}

}  // namespace

void Canvas::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("renderMode", renderMode);
    visitor.Field("sortOrder", sortOrder);
    visitor.Field("referenceResolution", referenceResolution);
    visitor.Field("screenMatchMode", screenMatchMode);
    visitor.Field("matchWidthOrHeight", matchWidthOrHeight);
}

void Canvas::Awake() {
    // Only the size: the transform is placed by the layout pass, once code that makes a canvas has
    // had its say about the render mode.
    RectTransform& rect = CanvasRect();
    // CanvasRect has already run by now, so world and nested canvases get a RectTransform too, but
    // keep their own size.
    if (renderMode != CanvasRenderMode::ScreenSpace || !IsRootCanvas()) return;
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(Scale().size);
}

void Canvas::OnEnable() {
    // OnDisable takes this entry out again; otherwise later layout and drawing walks would still
    // visit the canvas.
    UiRegistry::Of(Engine::Current()).canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(UiRegistry::Of(Engine::Current()).canvases, this);
}

CanvasScale Canvas::ComputeScale(Vec2 screen, Vec2 reference, float matchWidthOrHeight,
                                 CanvasMatchMode mode) {
    // Guards the divisions and logarithms below: an empty window or reference gives factor 1 and
    // the reference size unchanged.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return {1, reference};
    if (mode == CanvasMatchMode::Expand) {
        // The smaller ratio makes the whole reference fit. A 960x1080 window against 1920x1080 has
        // ratios 0.5 and 1, so the factor is 0.5 and the canvas becomes 1920x2160 units.
        const float factor = std::min(screen.x / reference.x, screen.y / reference.y);
        return {factor, screen / factor};
    }
    const float match = Clamp01(matchWidthOrHeight);
    // Blending the logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give logs 1 and -1, a mean of 0 and a factor of 1, where a plain average would give 1.25.
    const float logScale = Lerp(std::log2(screen.x / reference.x), std::log2(screen.y / reference.y), match);
    const float factor = std::exp2(logScale);
    return {factor, screen / factor};
}

CanvasScale Canvas::Scale() const {
    if (renderMode == CanvasRenderMode::WorldSpace) {
        const RectTransform* rect = gameObject().GetComponent<RectTransform>();
        return {1, rect ? rect->sizeDelta() : referenceResolution};
    }
    return ComputeScale(ScreenSize(), referenceResolution, matchWidthOrHeight, screenMatchMode);
}

bool Canvas::IsRootCanvas() const {
    for (const SceneObject* o = gameObject().Parent(); o; o = o->Parent()) {
        if (o->GetComponent<Canvas>()) return false;
    }
    return true;
}

RectTransform& Canvas::CanvasRect() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    return rect ? *rect : *gameObject().AddComponent<RectTransform>();
}

// Puts the canvas's centre at half the window in pixels and scales units to pixels, leaving z
// alone. A 1280x720 window with the default settings gives a 1920x1080 rectangle at (640, 360)
// scaled by 2/3.
void Canvas::Place() {
    if (renderMode != CanvasRenderMode::ScreenSpace || !IsRootCanvas()) return;
    const CanvasScale scale = Scale();
    const Vec2 screen = ScreenSize();
    RectTransform& rect = CanvasRect();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(scale.size);
    Transform& transform = gameObject().transform;
    transform.localPosition = {screen.x * 0.5f, screen.y * 0.5f, transform.localPosition.z};
    transform.localRotation = 0;
    transform.localScale = {scale.scaleFactor, scale.scaleFactor};
}

Affine2D Canvas::ObjectToScreen(const SceneObject& object) const {
    Affine2D relative;
    // Climbs from the object and stops below the canvas, applying each parent after its child. The
    // canvas's own transform is left out here; each branch below supplies its own replacement for
    // it.
    for (const SceneObject* o = &object; o && o != &gameObject(); o = o->Parent()) {
        relative = Affine2D::FromTransform(o->transform) * relative;
    }
    if (renderMode == CanvasRenderMode::WorldSpace) {
        const Camera* camera = Camera::Main();
        // With no main camera the zero matrix collapses every point to (0, 0).
        if (!camera) return {0, 0, 0, 0, 0, 0};
        return camera->WorldToScreenMatrix() * gameObject().LocalToWorld() * relative;
    }
    // Built from the scale rather than the canvas's transform, so the result doesn't depend on
    // Place having run. In a 1280x720 window (factor 2/3) the point (0, 540) maps to (640, 0), the
    // middle of the top edge.
    const CanvasScale scale = Scale();
    const Vec2 screen = ScreenSize();
    // Reference units, y up, about the canvas's centre -> window pixels, y down.
    const Affine2D canvasToScreen{scale.scaleFactor, 0, 0, -scale.scaleFactor, screen.x * 0.5f,
                                  screen.y * 0.5f};
    return canvasToScreen * relative;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    std::vector<Canvas*> roots;
    for (Canvas* canvas : UiRegistry::Of(*engine).canvases) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->renderMode != b->renderMode) return a->renderMode == CanvasRenderMode::WorldSpace;
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        // The registry is in order of enabling, so the tie is broken by creation order; switching
        // a canvas off and on doesn't change where it draws.
        return a->CreationOrder() < b->CreationOrder();
    });
    return roots;
}

void Canvas::ForceUpdateCanvases() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    for (Canvas* canvas : RootCanvasesInDrawOrder()) UiLayout::Run(*canvas);
    UiRegistry& registry = UiRegistry::Of(*engine);
    for (Canvas* canvas : registry.canvases) canvas->layoutDirty_ = false;
    // What the passes set themselves (and any hierarchy change they made) needs no second pass.
    registry.laidOutHierarchy = engine->GetLifecycle().HierarchyVersion();
    registry.laidOutScreen = ScreenSize();
}

void Canvas::UpdateChangedCanvases() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    UiRegistry& registry = UiRegistry::Of(*engine);
    // Neither the version nor the window size tells which tree is affected, so all roots are laid
    // out again.
    if (registry.laidOutHierarchy != engine->GetLifecycle().HierarchyVersion() ||
        !(registry.laidOutScreen == ScreenSize())) {
        ForceUpdateCanvases();
        return;
    }
    const auto& enabled = registry.canvases;
    // Spares an unchanged frame from collecting and sorting the roots.
    if (std::none_of(enabled.begin(), enabled.end(), [](const Canvas* c) { return c->layoutDirty_; })) return;
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        if (canvas->layoutDirty_) UiLayout::Run(*canvas);
    }
    for (Canvas* canvas : registry.canvases) canvas->layoutDirty_ = false;
    registry.laidOutHierarchy = engine->GetLifecycle().HierarchyVersion();
}

void Canvas::MarkLayoutDirtyAbove(const SceneObject& object) {
    if (UiLayout::Running()) return;  // the pass's own writes
    Canvas* root = nullptr;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // No stop at the first canvas found: the last one met is the outermost, and only roots
        // have their flag acted on by a layout pass.
        if (Canvas* canvas = o->GetComponent<Canvas>()) root = canvas;
    }
    if (root) root->layoutDirty_ = true;
}

}  // namespace engine
