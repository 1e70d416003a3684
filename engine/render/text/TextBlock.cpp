/*
 * Keeps one text in its parsed, laid out and rasterized forms and redoes only the stages that a
 * change touches. The setters mark parsing or layout as out of date, Layout brings both up to date
 * and marks the texture, and UpdateTexture renews that. Draw runs them in this order, then draws
 * the text from the texture and the icons as separate sprites. The layout is in pixels of the
 * given scale, so sizes are multiplied on the way in and divided again when placed.
 */
#include "engine/render/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Turns by `degrees` about `centre` after moving by `offset`, all in the box's units.
Affine2D PoseAbout(Vec2 centre, const GlyphPose& pose) {
    Transform turn;
    turn.localPosition = centre + pose.offset;
    turn.localRotation = -pose.rotation;  // y points down here, so a clockwise turn is a negative angle
    // The right-hand matrix brings the centre to the origin, so the turn does not shift it; the
    // other then carries it to its place plus the offset.
    return Affine2D::FromTransform(turn) * Affine2D{1, 0, 0, 1, -centre.x, -centre.y};
}

struct Placement {
    Rect dest;
    Affine2D toTarget;
};

// Where a piece of the layout (a glyph cell or the whole text, in layout pixels) is drawn.
Placement Place(const Rect& box, float pixelScale, const TextDrawOptions& options, const Rect& cell) {
    // Layout pixels become box units: at a scale of 2, a cell at x = 30 in a box at x = 100 lands
    // at 115.
    const Rect dest{box.x + cell.x / pixelScale, box.y + cell.y / pixelScale, cell.width / pixelScale,
                    cell.height / pixelScale};
    if (!options.warp) return {dest, options.transform};
    const Vec2 centre{dest.x + dest.width / 2, dest.y + dest.height / 2};
    // The warp is asked with the piece's centre relative to the box's corner, and its pose is
    // applied before the caller's transform.
    return {dest, options.transform * PoseAbout(centre, options.warp(centre - Vec2{box.x, box.y}))};
}

}  // namespace

void TextBlock::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    parseDirty_ = true;
}

void TextBlock::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    // Of the style only this switch is handed to the parser; the other fields need just a new
    // layout.
    if (style.richText != style_.richText) parseDirty_ = true;
    style_ = style;
    layoutDirty_ = true;
}

void TextBlock::SetSprites(std::vector<std::shared_ptr<const Sprite>> sprites) {
    if (sprites == sprites_) return;
    // The parser knows only how many icons there are, so swapping one for another keeps the parsed
    // text.
    if (sprites.size() != sprites_.size()) parseDirty_ = true;  // which indices exist
    sprites_ = std::move(sprites);
    layoutDirty_ = true;
}

const TextLayout& TextBlock::Layout(TextSystem& text, Vec2 box, float pixelScale) {
    // The scale is divided by later, so zero, negative and NaN values are replaced by 1.
    pixelScale = pixelScale > 0 ? pixelScale : 1;
    if (!parseDirty_ && !layoutDirty_ && box == layoutBox_ && pixelScale == layoutScale_) return layout_;
    if (parseDirty_) {
        parsed_ = ParseRichText(text_, {style_.richText, static_cast<int>(sprites_.size())});
        // Logged only when the text is parsed again, so a bad tag does not fill the log on every
        // draw.
        for (const std::string& problem : parsed_.problems) Log::Warning("Text \"{}\": {}", text_, problem);
        parseDirty_ = false;
    }
    TextLayoutSettings settings;
    settings.family = text.FamilyIndex(style_.font);
    settings.size = style_.size * pixelScale;
    settings.color = style_.color;
    settings.width = box.x * pixelScale;
    settings.height = box.y * pixelScale;
    settings.wrap = style_.wrap;
    settings.alignment = style_.alignment;
    settings.verticalAlignment = style_.verticalAlignment;
    settings.lineSpacing = style_.lineSpacing;
    // A null sprite still gets an entry, a square one, so that the aspects stay in step with the
    // icon indices.
    for (const auto& sprite : sprites_) settings.spriteAspects.push_back(sprite ? sprite->Aspect() : 1.0f);
    // The size has to be settled before Build, which lays the text out with whatever the settings
    // hold.
    if (style_.autoSize) {
        settings.size = TextLayout::FitSize(parsed_, settings, text, style_.minSize * pixelScale,
                                            style_.maxSize * pixelScale);
    }
    layout_ = TextLayout::Build(parsed_, settings, text);
    // Kept in the label's units, with the scale taken out again.
    fontSize_ = settings.size / pixelScale;
    layoutBox_ = box;
    layoutScale_ = pixelScale;
    layoutDirty_ = false;
    rasterDirty_ = true;
    return layout_;
}

Vec2 TextBlock::ContentSize() const {
    return layoutScale_ > 0 ? layout_.ContentSize() / layoutScale_ : Vec2{};
}

void TextBlock::UpdateTexture(Renderer& renderer) {
    if (!rasterDirty_) return;
    rasterDirty_ = false;
    const Rect bounds = layout_.Bounds();
    if (renderer.Backend().DrawsPixels()) {
        Bitmap image = renderer.Text().Rasterize(layout_);
        // An existing texture gets new content, so it stays the same object for whoever shares it.
        if (texture_) {
            texture_->Replace(std::move(image));
        } else {
            texture_ = std::make_shared<Texture>(std::move(image));
        }
        return;
    }
    // Nothing is drawn: keep the size the text would have, for whoever reads the draw calls.
    const int width =
        static_cast<int>(std::ceil(bounds.x + bounds.width)) - static_cast<int>(std::floor(bounds.x));
    const int height =
        static_cast<int>(std::ceil(bounds.y + bounds.height)) - static_cast<int>(std::floor(bounds.y));
    if (texture_) {
        texture_->ReplaceSize(width, height);
    } else {
        texture_ = std::make_shared<Texture>(width, height);
    }
}

void TextBlock::Draw(Renderer& renderer, const Rect& box, float pixelScale, const TextDrawOptions& options) {
    Layout(renderer.Text(), {box.width, box.height}, pixelScale);
    // Layout may have replaced the scale it was given, so the one it stored is used.
    const float scale = layoutScale_;
    UpdateTexture(renderer);
    if (texture_ && texture_->Width() > 0 && texture_->Height() > 0) {
        const Rect bounds = layout_.Bounds();
        // The texture's first pixel stands for this rounded corner of the layout, so cells are
        // found in it by subtracting it.
        const float left = std::floor(bounds.x), top = std::floor(bounds.y);
        if (!options.warp) {
            const Rect whole{left, top, static_cast<float>(texture_->Width()),
                             static_cast<float>(texture_->Height())};
            const Placement at = Place(box, scale, options, whole);
            renderer.DrawTexture(*texture_, {0, 0, whole.width, whole.height}, at.dest, at.toTarget,
                                 options.tint);
        } else {
            // With a warp each glyph is cut from the shared texture and posed on its own, at the
            // cost of a draw for each.
            for (const LaidOutGlyph& glyph : layout_.Glyphs()) {
                const Rect cell = glyph.Cell();
                const Placement at = Place(box, scale, options, cell);
                renderer.DrawTexture(*texture_, {cell.x - left, cell.y - top, cell.width, cell.height},
                                     at.dest, at.toTarget, options.tint);
            }
        }
    }
    // Icons keep their own colours; the label's transparency and the tint apply.
    Color iconTint = options.tint;
    iconTint.a *= style_.color.a;
    for (const LaidOutSprite& icon : layout_.Sprites()) {
        // A negative index turns into a huge number here, so the one range check covers both ends.
        const auto index = static_cast<std::size_t>(icon.index);
        if (index >= sprites_.size() || !sprites_[index]) continue;
        const Placement at = Place(box, scale, options, icon.rect);
        renderer.DrawSprite(*sprites_[index], at.dest, at.toTarget, iconTint);
    }
}

}  // namespace engine
