#pragma once
// A component that sets rectangles during the UI's layout pass: on its own object, after the object's
// own rectangle is known and before its children are laid out. On one object, size fitters run
// first, then layout groups, then widgets that place their own parts (slider fills, scroll content).
#include "engine/core/Math.h"

namespace engine {

class LayoutController {
public:
    enum class Phase { FitSize = 0, LayOutChildren = 1, PlaceParts = 2 };
    virtual ~LayoutController() = default;
    virtual Phase LayoutPhase() const { return Phase::PlaceParts; }
    virtual void ApplyLayout() = 0;
};

}  // namespace engine

namespace engine {

// A component that knows the size its content would like (a label's text, a group's children).
class PreferredSizeSource {
public:
    virtual ~PreferredSizeSource() = default;
    virtual Vec2 PreferredSize() = 0;
};

}  // namespace engine
