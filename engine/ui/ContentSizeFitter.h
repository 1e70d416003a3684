#pragma once
// Sizes its object's rectangle to what its content prefers (the layout group or label on the same
// object), on the axes asked for: a list that grows with its items inside a scroll view.
#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

class ContentSizeFitter final : public Component, public LayoutController {
    ENGINE_COMPONENT(ContentSizeFitter, Component)

public:
    bool fitWidth = false;
    bool fitHeight = true;

    void VisitFields(FieldVisitor& visitor) override;
    Phase LayoutPhase() const override { return Phase::FitSize; }
    void ApplyLayout() override;
};

}  // namespace engine
