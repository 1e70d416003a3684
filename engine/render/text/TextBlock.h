#pragma once
// A label's text as drawn: parsed, laid out and rasterized once, and drawn from its texture until
// the text, the style (font, size, colour, alignment...), the box, the pixel scale or the icons
// change. UI text widgets own one each.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/text/RichText.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/text/TextSystem.h"

namespace engine {

class Renderer;

struct TextStyle {
    std::string font{TextSystem::kDefaultFamily};
    float size = 36;
    Color color{0, 0, 0, 1};
    TextAlignment alignment = TextAlignment::Left;
    TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Top;
    bool wrap = true;
    bool richText = true;
    bool autoSize = false;  // the largest size from minSize to maxSize that fits the box
    float minSize = 18;
    float maxSize = 72;
    float lineSpacing = 1;
    bool operator==(const TextStyle&) const = default;
};

// Where one glyph (or icon) goes in an effect such as curved text: moved by `offset` and turned by
// `rotation` degrees (clockwise on screen) about its centre, both in the box's units.
struct GlyphPose {
    Vec2 offset;
    float rotation = 0;
};
// Called with the glyph's centre in the box's units, from the box's top-left.
using GlyphWarp = std::function<GlyphPose(Vec2 centre)>;

struct TextDrawOptions {
    Affine2D transform;  // the box's units to target pixels
    Color tint;          // multiplies everything drawn
    GlyphWarp warp;      // none: the text is drawn as one quad
};

class TextBlock {
public:
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return style_; }
    // The icons that <sprite index=N> picks from.
    void SetSprites(std::vector<std::shared_ptr<const Sprite>> sprites);

    // Lays the text out in a box of `box` units drawn at `pixelScale` target pixels per unit.
    const TextLayout& Layout(TextSystem& text, Vec2 box, float pixelScale);
    // Of the last layout, in the box's units: the size used (auto-size's pick) and the text's extent.
    float FontSize() const { return fontSize_; }
    Vec2 ContentSize() const;

    void Draw(Renderer& renderer, const Rect& box, float pixelScale, const TextDrawOptions& options = {});
    // The texture of the last drawn text (size only when the renderer draws nothing).
    const Texture* RenderedTexture() const { return texture_.get(); }

private:
    void UpdateTexture(Renderer& renderer);

    std::string text_;
    TextStyle style_;
    std::vector<std::shared_ptr<const Sprite>> sprites_;

    bool parseDirty_ = true;
    bool layoutDirty_ = true;
    bool rasterDirty_ = true;
    RichText parsed_;
    TextLayout layout_;
    Vec2 layoutBox_;
    float layoutScale_ = 0;
    float fontSize_ = 0;
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
