/*
 * Maps between world units and window pixels and keeps track of the enabled cameras. A camera
 * enters the engine's RenderRegistry when enabled and leaves it when disabled; Main and AllCameras
 * read that list. The conversions share one chain: the viewport gives a pixel rectangle, the pixel
 * height and orthographicSize give the scale, and the camera's position falls on the rectangle's
 * centre.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Screen.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Camera) {}

namespace {

RenderBackend::Size ScreenSize() {
    Engine* engine = Engine::CurrentOrNull();
    const Screen* screen = engine ? engine->Service<Screen>() : nullptr;
    // Without an engine or a Screen service the conversions still work, as if the window were
    // 1920x1080.
    if (!screen) return {1920, 1080};
    return {screen->Width(), screen->Height()};
}

}  // namespace

void Camera::VisitFields(FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("depth", depth);
    visitor.Field("backgroundColor", backgroundColor);
    visitor.Field("clearBackground", clearBackground);
    // [x, y, width, height] in fractions of the window.
    JsonField viewportField{[this] {
                                return Json::array({viewport.x, viewport.y, viewport.width, viewport.height});
                            },
                            [this](const Json& json) {
                                // Throws before viewport is assigned, so a value of the wrong
                                // shape leaves the old one in place.
                                if (!json.is_array() || json.size() != 4)
                                    throw std::invalid_argument("expected [x, y, width, height]");
                                viewport = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
                                            json[3].get<float>()};
                            }};
    visitor.Visit("viewport", viewportField);
    visitor.Field("mainCamera", mainCamera);
}

void Camera::OnEnable() {
    RenderRegistry::Of(Engine::Current()).cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderRegistry::Of(Engine::Current()).cameras, this);
}

Camera* Camera::Main() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return nullptr;
    RenderRegistry& registry = RenderRegistry::Of(*engine);
    // Disabled cameras leave the registry, destroyed ones clear the reference.
    Camera* cached = registry.mainCamera.Get();
    // While the cached camera stays flagged and enabled it remains the main one, even if another
    // flagged camera is enabled later. Otherwise the search below takes the first flagged camera
    // in the order they were enabled.
    if (cached && cached->mainCamera && std::ranges::find(registry.cameras, cached) != registry.cameras.end())
        return cached;
    const auto it = std::ranges::find_if(registry.cameras, [](const Camera* c) { return c->mainCamera; });
    registry.mainCamera.Reset(it == registry.cameras.end() ? nullptr : *it);
    return registry.mainCamera.Get();
}

std::vector<Camera*> Camera::AllCameras() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    // Sorts a copy, because the registry's own order decides which camera Main picks.
    std::vector<Camera*> cameras = RenderRegistry::Of(*engine).cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->CreationOrder() < b->CreationOrder();
    });
    return cameras;
}

Vec2 Camera::Position() const {
    return gameObject().WorldPosition();
}

PixelRect Camera::PixelRectangle() const {
    const RenderBackend::Size screen = ScreenSize();
    const float x0 = std::clamp(viewport.x, 0.0f, 1.0f), y0 = std::clamp(viewport.y, 0.0f, 1.0f);
    const float x1 = std::clamp(viewport.x + viewport.width, x0, 1.0f);
    const float y1 = std::clamp(viewport.y + viewport.height, y0, 1.0f);
    // Rounds the edges, not the sizes, so neighbouring viewports meet: the two halves of a
    // 101-pixel-wide window run from 0 to 51 and from 51 to 101.
    const int left = static_cast<int>(std::lround(x0 * screen.width));
    const int top = static_cast<int>(std::lround(y0 * screen.height));
    return {left, top, static_cast<int>(std::lround(x1 * screen.width)) - left,
            static_cast<int>(std::lround(y1 * screen.height)) - top};
}

float Camera::UnitsPerPixel() const {
    const int height = PixelHeight();
    // orthographicSize is half the visible height: 5 over 1000 pixels gives 0.01 units per pixel.
    // A height of zero answers 0 instead of dividing by it.
    return height > 0 ? 2 * orthographicSize / static_cast<float>(height) : 0.0f;
}

Affine2D Camera::WorldToScreenMatrix() const {
    const PixelRect pixels = PixelRectangle();
    const float unitsPerPixel = UnitsPerPixel();
    // With a scale of 0 every world point lands on the rectangle's centre.
    const float scale = unitsPerPixel > 0 ? 1.0f / unitsPerPixel : 0.0f;
    const Vec2 centre{pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f};
    const Vec2 position = Position();
    // World y points up and pixel y down, hence the minus. For a camera at the origin with size 5
    // filling a 1920x1080 window, the scale is 108 and world (1, 1) lands on (1068, 432).
    return {scale, 0, 0, -scale, centre.x - scale * position.x, centre.y + scale * position.y};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreenMatrix().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const PixelRect pixels = PixelRectangle();
    const float unitsPerPixel = UnitsPerPixel();
    const Vec2 position = Position();
    // Undoes WorldToScreenMatrix: in x, pixel 1068 gives (1068 - 960) / 108 = 1. When
    // unitsPerPixel is 0 the answer is the camera's own position.
    return {position.x + (screen.x - (pixels.x + pixels.width * 0.5f)) * unitsPerPixel,
            position.y - (screen.y - (pixels.y + pixels.height * 0.5f)) * unitsPerPixel};
}

}  // namespace engine
