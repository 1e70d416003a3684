#pragma once
// Base of everything drawn in the world through the cameras (sprites, and later particles and
// trails): a sorting layer and an order in it. While enabled on an active object it is listed for
// drawing; every camera draws the listed renderables in drawing order.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Renderer;

class Renderable : public Component {
    ENGINE_COMPONENT(Renderable, Component)

public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void VisitFields(FieldVisitor& visitor) override;

    // Listing for drawing is tied to these; subclasses do their own work elsewhere.
    void OnEnable() final;
    void OnDisable() final;

    // Draws with `worldToTarget` mapping world units to target pixels (the camera's view).
    virtual void DrawWorld(Renderer& renderer, const Affine2D& worldToTarget) = 0;
};

}  // namespace engine
