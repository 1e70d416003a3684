#pragma once
// An orthographic view of the world. Its position is its object's; `orthographicSize` is half the
// visible height in world units. Screen points are window pixels from the top-left (as pointer
// events come), so screen y grows downwards while world y grows upwards. Several cameras may be
// enabled: they draw in `depth` order (lower first, ties to creation order), each into its
// viewport, a rectangle of the window in fractions of its size, from the top-left.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera final : public Component {
    ENGINE_COMPONENT(Camera, Component)

public:
    float orthographicSize = 5;
    float depth = 0;
    Color backgroundColor{0, 0, 0, 1};
    bool clearBackground = true;  // off for a camera drawn over another
    Rect viewport{0, 0, 1, 1};
    bool mainCamera = true;  // a candidate for Camera::Main

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera on an active object that is marked main, in the order they were
    // enabled; null when there is none. A destroyed or disabled camera is never answered.
    static Camera* Main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> AllCameras();

    Vec2 Position() const;
    // The viewport in window pixels (the Screen service's size; 1920x1080 without one).
    PixelRect PixelRectangle() const;
    int PixelWidth() const { return PixelRectangle().width; }
    int PixelHeight() const { return PixelRectangle().height; }
    float UnitsPerPixel() const;

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    Affine2D WorldToScreenMatrix() const;
};

}  // namespace engine
