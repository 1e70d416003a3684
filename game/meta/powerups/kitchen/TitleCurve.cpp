/*
 * Bends a text by giving it a warp function that moves and turns each glyph, and flattens it by
 * removing that function.
 */
#include "game/meta/powerups/kitchen/TitleCurve.h"

#include <cmath>
#include <numbers>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(TitleCurve) {}

void TitleCurve::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("radius", radius);
}

void TitleCurve::StartCurve() {
    auto* text = gameObject().GetComponent<engine::Text>();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!text || !rect || radius <= 0) return;
    const float middle = rect->Size().x / 2;
    const float r = radius;
    // Half the drop at the box's ends: the arch straddles the box's middle line.
    const float lift = r * (1 - std::cos(middle / r)) / 2;
    // Width and radius are captured by value, so later changes need another StartCurve. With
    // radius 900 and width 600, glyphs at the ends turn about 19 degrees and sit about 25 units
    // off the middle line, the centre glyph as far on the other side.
    text->warp = [middle, r, lift](engine::Vec2 centre) {
        const float angle = (centre.x - middle) / r;
        return engine::GlyphPose{
            .offset = {r * std::sin(angle) - (centre.x - middle), r * (1 - std::cos(angle)) - lift},
            .rotation = angle * 180 / std::numbers::pi_v<float>};
    };
    curved_ = true;
}

void TitleCurve::ResetCurve() {
    if (auto* text = gameObject().GetComponent<engine::Text>()) text->warp = nullptr;
    curved_ = false;
}

}  // namespace Brisolo::UI
