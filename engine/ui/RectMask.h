#pragma once
// Clips the drawing of everything below its object to its rectangle (its bounding box on the
// window when turned), and keeps fingers outside it from reaching what is clipped: a scroll view's
// viewport.
#include "engine/core/Component.h"

namespace engine {

class RectMask final : public Component {
    ENGINE_COMPONENT(RectMask, Component)
};

}  // namespace engine
