#pragma once
// Sprites that animators and particle emitters show by catalog address ("atlases/food[tomato]"),
// loaded once per engine and kept, so a frame shows as soon as its sprite has arrived.
#include <memory>
#include <string>

namespace engine {

class Engine;
struct Sprite;

class SpriteFrames {
public:
    // The sprite, or null while it loads, after its load failed (the catalog logs why) or when the
    // run has no asset catalog (headless unit tests).
    static std::shared_ptr<const Sprite> Get(Engine& engine, const std::string& address);
};

}  // namespace engine
