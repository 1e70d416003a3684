#pragma once
// Fades a whole subtree: `alpha` multiplies the drawing of every widget on its object and below
// (groups nest by multiplying). `interactable` off makes the buttons and other selectables below
// ignore fingers while still catching them; `blocksTouches` off makes the widgets below invisible
// to fingers, which then reach whatever lies under them.
#include "engine/core/Component.h"

namespace engine {

class FadingGroup final : public Component {
    ENGINE_COMPONENT(FadingGroup, Component)

public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;

    void VisitFields(FieldVisitor& visitor) override;

    // Whether every enabled group on `object` and above it lets selectables react.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace engine
