/*
 * Draws a sprite or plain colour by gathering the settings and rectangle into a shape, building a
 * mesh from it and moving that mesh to the screen. A plain image with rounded corners skips the
 * mesh and goes straight to the renderer. Sprites named by address arrive later through a request,
 * and until then the image draws with whatever sprite it has, or none.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Image) {}

// The argument's value is unused; its type alone picks the right table among the overloads.
const EnumNames<ImageType>& EnumNamesOf(ImageType) {
    static const EnumNames<ImageType> names{
        {ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}};
    return names;
}

const EnumNames<FillMethod>& EnumNamesOf(FillMethod) {
    static const EnumNames<FillMethod> names{{FillMethod::Horizontal, "Horizontal"},
                                             {FillMethod::Vertical, "Vertical"},
                                             {FillMethod::Radial360, "Radial360"}};
    return names;
}

void Image::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("sprite", spriteAddress_);
    visitor.Field("imageType", type);  // "type" names the component in layouts
    visitor.Field("preserveAspect", preserveAspect);
    visitor.Field("fillMethod", fillMethod);
    visitor.Field("fillOrigin", fillOrigin);
    visitor.Field("fillAmount", fillAmount);
    visitor.Field("fillClockwise", fillClockwise);
    visitor.Field("cornerRadius", cornerRadius);
    visitor.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

void Image::Awake() {
    Graphic::Awake();
    // A sprite set from code before waking is kept, and the address is then not loaded.
    if (!spriteAddress_.empty() && !sprite_) LoadSprite(spriteAddress_);
}

void Image::OnDestroy() {
    request_.Cancel();
}

void Image::LoadSprite(const std::string& address) {
    // The address changes at once, but the sprite shown stays until the new one is delivered.
    spriteAddress_ = address;
    // The request dies with the image, so its delivery never outlives it.
    request_.Load(address, [this](std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); });
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    // A sprite 200 pixels wide with a multiplier of 2 becomes 100 units wide.
    rectTransform().SetSize(
        {sprite_->rect.width / pixelsPerUnitMultiplier, sprite_->rect.height / pixelsPerUnitMultiplier});
}

ImageShape Image::Shape() const {
    ImageShape shape;
    shape.rect = rectTransform().rect();
    shape.sprite = sprite_.get();
    shape.type = type;
    shape.preserveAspect = preserveAspect;
    shape.fillMethod = fillMethod;
    shape.fillOrigin = fillOrigin;
    shape.fillAmount = fillAmount;
    shape.fillClockwise = fillClockwise;
    // A multiplier of 2 halves the borders; zero or less falls back to a scale of 1, which avoids
    // dividing by zero.
    shape.borderScale = pixelsPerUnitMultiplier > 0 ? 1 / pixelsPerUnitMultiplier : 1;
    return shape;
}

void Image::Draw(const UiDrawContext& context) {
    const Color drawColor = DrawColor(context.alpha);
    if (drawColor.a <= 0) return;
    const ImageShape shape = Shape();
    // Corner rounding applies only to simple images without a sprite; in other cases the radius is
    // ignored.
    if (!sprite_ && cornerRadius > 0 && type == ImageType::Simple) {
        context.renderer.FillRoundedRect(UiDrawContext::YDown(shape.rect), cornerRadius, drawColor,
                                         context.ToScreenYDown());
        return;
    }
    const UiMesh mesh = BuildImageMesh(shape);
    // A shape may yield no triangles, and then there is nothing to send.
    if (mesh.indices.empty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.vertices.size());
    for (const UiVertex& v : mesh.vertices)
        vertices.push_back({context.toScreen.Apply(v.position), drawColor, v.uv});
    // The mesh is drawn with a null texture when there is no sprite, leaving the vertex colour to
    // fill it.
    context.DrawMesh(sprite_ ? sprite_->texture.get() : nullptr, vertices, mesh.indices);
}

}  // namespace engine
