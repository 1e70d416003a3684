#pragma once
// Which UI graphics lie under a window point, topmost first: screen canvases by sort order above
// world canvases, and within a canvas later objects above earlier ones (the drawing order). Only
// enabled raycast targets count; a fading group that does not block touches hides its subtree,
// and a mask hides the parts of its subtree outside its rectangle.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Graphic;

class UiRaycaster {
public:
    static std::vector<Graphic*> RaycastAll(Vec2 screen);
    static Graphic* Raycast(Vec2 screen);
};

}  // namespace engine
