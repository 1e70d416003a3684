/*
 * Resolves a sprite from its address and draws it around its pivot. Awake requests the address
 * that VisitFields filled in, and the answer sets the public sprite, which LocalBounds and
 * DrawWorld read on each call, so nothing is drawn before it arrives. DrawWorld takes its
 * rectangle from LocalBounds.
 */
#include "engine/render/SpriteRenderer.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace engine {

const EnumNames<SpriteDrawMode>& EnumNamesOf(SpriteDrawMode) {
    static const EnumNames<SpriteDrawMode> names{{SpriteDrawMode::Simple, "Simple"},
                                                 {SpriteDrawMode::Sliced, "Sliced"}};
    return names;
}

ENGINE_REGISTER_COMPONENT(SpriteRenderer) {
    type.Method("LoadSprite", &SpriteRenderer::LoadSprite);
}

void SpriteRenderer::VisitFields(FieldVisitor& visitor) {
    Renderable::VisitFields(visitor);
    visitor.Field("sprite", spriteAddress_);
    visitor.Field("color", color);
    visitor.Field("flipX", flipX);
    visitor.Field("flipY", flipY);
    visitor.Field("drawMode", drawMode);
    visitor.Field("size", size);
}

void SpriteRenderer::Awake() {
    // A sprite already assigned by code is kept, and its address is not requested.
    if (!spriteAddress_.empty() && !sprite) LoadSprite(spriteAddress_);
}

void SpriteRenderer::LoadSprite(const std::string& address) {
    spriteAddress_ = address;
    Ref<SpriteRenderer> self(this);
    // Holding the old sprite keeps it alive, so its memory cannot be reused by another sprite that
    // would then pass for it in the comparison below.
    const std::shared_ptr<const Sprite> before = sprite;
    request_.Load(address, [self, before](std::shared_ptr<const Sprite> loaded) {
        if (self && self->sprite == before) self->sprite = std::move(loaded);
    });
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 extent = drawMode == SpriteDrawMode::Sliced ? size : sprite->WorldSize();
    // A centred pivot with an extent of 2 by 1 gives a rectangle starting at -1, -0.5.
    return {-sprite->pivot.x * extent.x, -sprite->pivot.y * extent.y, extent.x, extent.y};
}

void SpriteRenderer::DrawWorld(Renderer& renderer, const Affine2D& worldToTarget) {
    if (!sprite || !sprite->texture) return;
    // Drawing rectangles run from the top-left with y down; mirroring y here (and by flips about
    // the pivot) lets the world's y-up space use them.
    const Affine2D mirror{flipX ? -1.0f : 1.0f, 0, 0, flipY ? 1.0f : -1.0f, 0, 0};
    const Affine2D toTarget = worldToTarget * gameObject().LocalToWorld() * mirror;
    const Rect bounds = LocalBounds();
    // The upper edge becomes the smallest y once negated: y 0 with height 2 gives -2.
    const Rect dest{bounds.x, -(bounds.y + bounds.height), bounds.width, bounds.height};
    if (drawMode == SpriteDrawMode::Sliced) {
        renderer.DrawSlicedSprite(*sprite, dest, 1.0f / sprite->pixelsPerUnit, toTarget, color);
    } else {
        renderer.DrawSprite(*sprite, dest, toTarget, color);
    }
}

}  // namespace engine
