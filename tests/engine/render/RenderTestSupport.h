#pragma once
// Small builders the render tests share.
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine::render_test {

// A sprite of one colour, `width` x `height` pixels at 100 pixels per unit.
inline std::shared_ptr<const Sprite> SolidSprite(Rgba8 colour, int width = 100, int height = 100,
                                                 std::string name = "solid") {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::make_shared<const Texture>(Bitmap(width, height, colour));
    sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return sprite;
}

}  // namespace engine::render_test
