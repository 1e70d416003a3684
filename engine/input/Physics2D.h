#pragma once
// Point queries against the 2D box colliders. Where colliders overlap the topmost counts: the one
// whose object draws on top (sorting layer, then order in the layer, through the sorting groups of
// its parents, from a renderer on the collider's object when it has one), ties to the newest.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;

class Physics2D {
public:
    // The topmost collider containing the world point, or null.
    static BoxCollider2D* OverlapPoint(Vec2 worldPoint);
    // Every collider containing it, topmost first.
    static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 worldPoint);
    // True when `a` is above `b` by the topmost rule.
    static bool IsAbove(const BoxCollider2D& a, const BoxCollider2D& b);
};

}  // namespace engine
