#pragma once
// Draws a sprite at its object's place in the world, tinted, optionally mirrored, either at the
// sprite's own size or nine-sliced to `size` (world units) for panels and bars. Scene files name
// the sprite by catalog address ("sprite": "atlases/stations_coffee_shop[oven]"); it is loaded when
// the object wakes and shows from the frame it arrives.
#include <memory>
#include <string>

#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRequest.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1 };
const EnumNames<SpriteDrawMode>& EnumNamesOf(SpriteDrawMode);

class SpriteRenderer final : public Renderable {
    ENGINE_COMPONENT(SpriteRenderer, Renderable)

public:
    std::shared_ptr<const Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};  // sliced only

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void DrawWorld(Renderer& renderer, const Affine2D& worldToTarget) override;

    // Shows the sprite at a catalog address once it has loaded, unless `sprite` is set otherwise
    // meanwhile (an animator's frame wins over a load still under way).
    void LoadSprite(const std::string& address);
    const std::string& SpriteAddress() const { return spriteAddress_; }

    // The drawn rectangle in the object's local units, y up; empty without a sprite.
    Rect LocalBounds() const;

private:
    std::string spriteAddress_;
    SpriteRequest request_;
};

}  // namespace engine
