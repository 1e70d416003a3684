#pragma once
// Synthetic pointer input for automated runs. The input script's `tap` and `drag` go through it, so
// they reach the game exactly like a player's fingers would: as pointer events the touch model reads.
// Install an implementation as the base type: engine.SetService<PointerSimulator>(std::make_shared<...>()).
#include <string>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

class PointerSimulator {
public:
    virtual ~PointerSimulator() = default;

    // Pointer down on the topmost collider of `object`, up two frames later. Answers false, with the
    // reason in `error`, when the object has no collider a pointer could hit.
    virtual bool TapObject(SceneObject& object, std::string& error) = 0;

    // A pointer pressed at `fromReference`, moved to `toReference` over `seconds` of unscaled time,
    // then released. Reference coordinates are those of the 1920x1080 canvas (origin top-left, y down,
    // like window pixels), scaled to the window.
    virtual void Drag(Vec2 fromReference, Vec2 toReference, double seconds) = 0;
};

}  // namespace engine
