#pragma once
// A text label: rich text (<color=...>, <b>, <size=...>, <sprite index=N>) laid out in the
// rectangle with the font, size, alignment and wrapping given, optionally at the largest size from
// `fontSizeMin` to `fontSizeMax` that fits. The drawn texture is kept until the text or its look
// changes. `sprites` are the catalog addresses of the icons <sprite index=N> picks from.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteRequest.h"
#include "engine/render/text/TextBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Text final : public Graphic, public PreferredSizeSource {
    ENGINE_COMPONENT(Text, Graphic)

public:
    Text();

    std::string font{TextSystem::kDefaultFamily};
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    float lineSpacing = 1;
    // Set by effects such as curved titles; none draws the text flat.
    GlyphWarp warp;

    void VisitFields(FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;
    void Draw(const UiDrawContext& context) override;

    const std::string& text() const { return text_; }
    // A new text marks the canvas for layout (its preferred size may change).
    void SetText(std::string text);
    void SetIcons(std::vector<std::shared_ptr<const Sprite>> icons);

    TextStyle Style() const;
    // The text's own size at `fontSize`, wrapped to the current width when wrapping.
    Vec2 PreferredSize() override;
    // The size the last drawing used (auto-size's choice).
    float RenderedFontSize() const { return block_.FontSize(); }
    const TextBlock& Block() const { return block_; }

private:
    std::string text_;
    std::vector<std::string> spriteAddresses_;
    std::vector<std::shared_ptr<const Sprite>> icons_;
    std::vector<std::unique_ptr<SpriteRequest>> iconRequests_;
    TextBlock block_;
};

}  // namespace engine
