#pragma once
// What a child tells the layout group above it: the size it would like (a negative value leaves that
// axis to the child's current size), or to be left out of the layout altogether.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement final : public Component {
    ENGINE_COMPONENT(LayoutElement, Component)

public:
    float preferredWidth = -1;
    float preferredHeight = -1;
    bool ignoreLayout = false;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace engine
