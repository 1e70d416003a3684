/*
 * Gathers a label's string, style and icons and hands them to a TextBlock, which lays them out and
 * draws them. Drawing uses the block kept in the component, while measuring for layout uses a
 * temporary one. The icons come from the sprite addresses loaded in Awake or from SetIcons, and
 * both blocks receive the same list.
 */
#include "engine/ui/Text.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text) {}

// Dark cocoa, the text colour on light panels.
Text::Text() {
    color = {0x3B / 255.0f, 0x2A / 255.0f, 0x20 / 255.0f, 1};
}

void Text::VisitFields(FieldVisitor& visitor) {
    Graphic::VisitFields(visitor);
    visitor.Field("text", text_);
    visitor.Field("font", font);
    visitor.Field("fontSize", fontSize);
    visitor.Field("alignment", alignment);
    visitor.Field("wrap", wrap);
    visitor.Field("richText", richText);
    visitor.Field("autoSize", autoSize);
    visitor.Field("fontSizeMin", fontSizeMin);
    visitor.Field("fontSizeMax", fontSizeMax);
    visitor.Field("lineSpacing", lineSpacing);
    visitor.Field("sprites", spriteAddresses_);
}

void Text::Awake() {
    Graphic::Awake();
    if (spriteAddresses_.empty()) return;
    // The slots are made before loading starts, so each sprite lands at its own index in whatever
    // order the loads finish. A slot stays null until then.
    icons_.assign(spriteAddresses_.size(), nullptr);
    Ref<Text> self(this);
    for (std::size_t i = 0; i < spriteAddresses_.size(); ++i) {
        // Each request is allocated separately, so it keeps its address when the vector grows
        // while earlier loads are still running.
        auto& request = *iconRequests_.emplace_back(std::make_unique<SpriteRequest>());
        request.Load(spriteAddresses_[i], [self, i](std::shared_ptr<const Sprite> icon) {
            // The label may be gone when a load finishes, and SetIcons may have put in a shorter
            // list, so both are checked before the write.
            if (self && i < self->icons_.size()) self->icons_[i] = std::move(icon);
        });
    }
}

void Text::OnDestroy() {
    iconRequests_.clear();  // releases the icons' loads
}

void Text::SetText(std::string text) {
    // Setting the same text again costs no layout.
    if (text == text_) return;
    text_ = std::move(text);
    if (GetSceneObject()) Canvas::MarkLayoutDirtyAbove(gameObject());
}

void Text::SetIcons(std::vector<std::shared_ptr<const Sprite>> icons) {
    icons_ = std::move(icons);
}

TextStyle Text::Style() const {
    TextStyle style;
    style.font = font;
    style.size = fontSize;
    style.color = color;
    const Vec2 fractions = AnchorFractions(alignment);
    // Doubling turns a fraction of 0, 0.5 or 1 into 0, 1 or 2, which is cast straight to the enum.
    // The numeric order of both alignment enums therefore matters.
    style.alignment = static_cast<TextAlignment>(static_cast<int>(fractions.x * 2));
    style.verticalAlignment = static_cast<TextVerticalAlignment>(static_cast<int>(fractions.y * 2));
    style.wrap = wrap;
    style.richText = richText;
    style.autoSize = autoSize;
    style.minSize = fontSizeMin;
    style.maxSize = fontSizeMax;
    style.lineSpacing = lineSpacing;
    return style;
}

Vec2 Text::PreferredSize() {
    Renderer* renderer = Engine::Current().Service<Renderer>();
    // Without a renderer nothing can be measured, so the current size is the answer.
    if (!renderer) return rectTransform().Size();
    TextStyle style = Style();
    // The preferred size is the one at `fontSize`, so the automatic choice of size is switched
    // off.
    style.autoSize = false;
    // A copy, so measuring never disturbs the drawn texture's cache.
    TextBlock measure;
    measure.SetText(text_);
    measure.SetStyle(style);
    measure.SetSprites(icons_);
    // With wrapping on, the result depends on the rectangle's current width, so a change of width
    // can change the preferred height.
    const float width = wrap ? rectTransform().Size().x : 0;
    measure.Layout(renderer->Text(), {width, 0}, 1);
    return measure.ContentSize();
}

void Text::Draw(const UiDrawContext& context) {
    const Color tint = Tint();
    const Color drawTint{tint.r, tint.g, tint.b, tint.a * context.alpha};
    // Invisible or empty text returns before touching the block, so RenderedFontSize keeps the
    // value from the last real drawing.
    if (drawTint.a * color.a <= 0 || text_.empty()) return;
    block_.SetText(text_);
    block_.SetStyle(Style());
    block_.SetSprites(icons_);
    TextDrawOptions options;
    options.transform = context.ToScreenYDown();
    // The fade travels in the tint and not in the style, so a change of opacity alone leaves the
    // style given to the block unchanged.
    options.tint = drawTint;
    options.warp = warp;
    block_.Draw(context.renderer, UiDrawContext::YDown(rectTransform().rect()), context.PixelScale(),
                options);
}

}  // namespace engine
