#pragma once
// A picture cut from a texture: where it sits in the texture, its pivot, how many of its pixels make
// one world unit, and the nine-slice borders of panels and buttons. Shared and immutable once made.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Nine-slice borders in sprite pixels.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool IsZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

struct Sprite {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect rect;               // in texture pixels, from the texture's top-left
    Vec2 pivot{0.5f, 0.5f};  // normalized, from the sprite's bottom-left
    float pixelsPerUnit = 100;
    SpriteBorder border;

    Vec2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    float Aspect() const { return rect.height > 0 ? rect.width / rect.height : 1.0f; }
};

}  // namespace engine
