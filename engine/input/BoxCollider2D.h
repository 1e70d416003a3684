#pragma once
// A box a finger can land on: `size` and `offset` in the object's local units, placed in the world
// through the object's transform (so it turns and scales with it). While enabled on an active
// object it takes part in pointer-down and in Physics2D's point queries.
#include <array>

#include "engine/core/Component.h"

namespace engine {

class BoxCollider2D final : public Component {
    ENGINE_COMPONENT(BoxCollider2D, Component)

public:
    Vec2 size{1, 1};
    Vec2 offset;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    bool OverlapPoint(Vec2 worldPoint) const;
    // Bottom-left, bottom-right, top-right, top-left of the box before its object turns it.
    std::array<Vec2, 4> WorldCorners() const;
};

}  // namespace engine
