#pragma once
// The lobby camera zoom of a restaurant scene: the hub display zooms the camera out when it shows
// (the lobby sees the whole restaurant around the kitchen) and back in when it hides for a level.
// A screen wider than `fullZoomAspect` zooms out less, keeping about the width that shape shows, so
// the room does not shrink into the middle of a wide screen; never less than `minZoomOutDistance`,
// which keeps the room clear of the hub's rows of buttons. From 4:3 towards 16:9 the zoomed-out
// camera also sinks by up to `outLift`, raising the chairs off the labels over the bottom row.
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "game/frame/SingletonInstance.h"

namespace Brisolo::UI {

class RestaurantCameraZoom : public SingletonInstance<RestaurantCameraZoom> {
    ENGINE_COMPONENT(RestaurantCameraZoom, engine::Component)
public:
    static constexpr float kZoomOutDistance = 2.5f;
    static constexpr float kZoomSeconds = 0.5f;

    engine::Ref<engine::Camera> localCamera;  // the main camera when unset
    float inSize = 0;                         // the camera's authored size
    float outSize = 0;                        // inSize + kZoomOutDistance
    engine::Ease tweenType = engine::Ease::Unset;
    float fullZoomAspect = 16.0f / 9.0f;  // width / height
    float minZoomOutDistance = 2.3f;
    float outLift = 0.3f;  // world units, at 16:9 and wider
    float inY = 0;         // the camera's authored height

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;
    void ZoomOut();
    void ZoomIn();
    // The zoomed-out size on a screen of `aspect` (width / height).
    float OutSizeFor(float aspect) const;
    // How far the zoomed-out camera sits below `inY` on a screen of `aspect`.
    float OutLiftFor(float aspect) const;

private:
    // The sizes are taken once, before the first zoom: the hub may ask for one before Start runs.
    bool TakeSizes();
    void ZoomTo(float size, float y);

    bool sized_ = false;
};

}  // namespace Brisolo::UI
