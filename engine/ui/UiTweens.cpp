/*
 * Builds tweens for UI values by giving the tween system a getter, a setter, an end value and a
 * duration. Each tween is bound to the widget it changes, passed as the first argument. The scale
 * functions forward to the overload for scene objects instead.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ValueTween<Vec2> MoveAnchored(RectTransform& rect, Vec2 end, float duration) {
    // The lambdas hold a bare pointer to the rectangle, so the tween must not run on after the
    // rectangle is gone; naming it as the target is what ties the two together.
    return Tweens().To<Vec2>(
        rect, [r = &rect] { return r->AnchoredPosition(); },
        [r = &rect](Vec2 v) { r->SetAnchoredPosition(v); }, end, duration);
}

ValueTween<float> MoveAnchoredX(RectTransform& rect, float x, float duration) {
    return Tweens().To<float>(
        rect, [r = &rect] { return r->AnchoredPosition().x; },
        [r = &rect](float v) {
            // Y is read back at every step, so a MoveAnchoredY tween can run on the same rectangle
            // at the same time without either undoing the other.
            r->SetAnchoredPosition({v, r->AnchoredPosition().y});
        },
        x, duration);
}

ValueTween<float> MoveAnchoredY(RectTransform& rect, float y, float duration) {
    return Tweens().To<float>(
        rect, [r = &rect] { return r->AnchoredPosition().y; },
        [r = &rect](float v) {
            // X is read back at every step, for the same reason as Y in MoveAnchoredX.
            r->SetAnchoredPosition({r->AnchoredPosition().x, v});
        },
        y, duration);
}

ValueTween<float> FadeTo(Graphic& graphic, float alpha, float duration) {
    return Tweens().To<float>(
        graphic, [g = &graphic] { return g->Alpha(); }, [g = &graphic](float a) { g->SetAlpha(a); }, alpha,
        duration);
}

ValueTween<Color> ColorTo(Graphic& graphic, Color color, float duration) {
    return Tweens().To<Color>(
        graphic, [g = &graphic] { return g->color; }, [g = &graphic](Color c) { g->color = c; }, color,
        duration);
}

ValueTween<float> FadeTo(FadingGroup& group, float alpha, float duration) {
    return Tweens().To<float>(
        group, [g = &group] { return g->alpha; }, [g = &group](float a) { g->alpha = a; }, alpha, duration);
}

ValueTween<float> FillTo(Image& image, float fillAmount, float duration) {
    return Tweens().To<float>(
        image, [i = &image] { return i->fillAmount; }, [i = &image](float f) { i->fillAmount = f; },
        fillAmount, duration);
}

ValueTween<Vec2> ScaleTo(RectTransform& rect, Vec2 scale, float duration) {
    return ScaleTo(rect.gameObject(), scale, duration);
}

ValueTween<Vec2> ScaleTo(RectTransform& rect, float uniform, float duration) {
    // One factor serves both axes: 1.5 becomes {1.5, 1.5}.
    return ScaleTo(rect.gameObject(), Vec2{uniform, uniform}, duration);
}

}  // namespace engine
