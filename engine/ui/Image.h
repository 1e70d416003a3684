#pragma once
// A picture in the UI: a sprite (or a plain colour, rounded with `cornerRadius`) stretched over the
// rectangle, kept to its aspect, nine-sliced (panels and buttons), or filled part way (bars, timers).
// `sprite` in a layout is a catalog address ("ui[panel]"), loaded when the image wakes; code may set
// a loaded sprite directly. A sprite set from code is not part of the fields, so a copy made with
// Instantiate has the address's sprite, not the one set from code.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRequest.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageMesh.h"

namespace engine {

class Image final : public Graphic {
    ENGINE_COMPONENT(Image, Graphic)

public:
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    float cornerRadius = 0;             // a plain-colour image's rounded corners, in units
    float pixelsPerUnitMultiplier = 1;  // sliced borders: sprite pixels per unit

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;
    void Draw(const UiDrawContext& context) override;

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    const std::string& SpriteAddress() const { return spriteAddress_; }
    // Loads the sprite at `address` through the asset catalog and shows it when it arrives.
    void LoadSprite(const std::string& address);
    // The sprite's own size in units (a "set native size").
    void SetNativeSize();

    ImageShape Shape() const;

private:
    std::string spriteAddress_;
    std::shared_ptr<const Sprite> sprite_;
    SpriteRequest request_;  // holds the catalog's share of the sprite shown (or loading)
};

}  // namespace engine
