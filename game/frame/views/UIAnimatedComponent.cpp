/*
 * Moves one element between its laid-out place and a point past a screen edge, at once or by a
 * tween. Start records the place and the rectangle that Show and Hide depend on; until a rectangle
 * is known both return without effect and drop their action. In animated moves the enabled flag
 * changes only when the tween completes.
 */
#include "game/frame/views/UIAnimatedComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/views/OffScreenPosition.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(UIAnimatedComponent) {}

void UIAnimatedComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("tweenDirection", tweenDirection);
    visitor.Field("showTweenType", showTweenType);
    visitor.Field("hideTweenType", hideTweenType);
    visitor.Field("hideTweenTime", hideTweenTime);
    visitor.Field("showTweenTime", showTweenTime);
    visitor.Field("tweenOfsset", tweenOfsset);
    visitor.Field("runloopOnStart", runloopOnStart);
}

void UIAnimatedComponent::Start() {
    rect_.Reset(gameObject().GetComponent<engine::RectTransform>());
    // This place is the target of every show and the base of the off-screen point, so it is read
    // before the element is moved.
    if (rect_) initialPosition = rect_->AnchoredPosition();
    mainCamera_.Reset(engine::Camera::Main());
}

void UIAnimatedComponent::Show(bool animated, std::function<void()> action) {
    if (!rect_) return;
    gameObject().SetActive(true);
    if (!animated) {
        rect_->SetAnchoredPosition(initialPosition);
        isEnable = true;
        return;
    }
    // Jumping off screen first makes the slide start at the edge, wherever the element stood.
    rect_->SetAnchoredPosition(OffScreen());
    engine::MoveAnchored(*rect_, initialPosition, showTweenTime)
        .SetEase(showTweenType)
        .OnComplete([this, action = std::move(action)] {
            isEnable = true;
            if (action) action();
        });
}

void UIAnimatedComponent::Hide(bool animated, std::function<void()> action) {
    if (!rect_) return;
    if (!animated) {
        gameObject().SetActive(false);
        rect_->SetAnchoredPosition(OffScreen());
        isEnable = false;
        return;
    }
    // Unlike the immediate hide, the animated one leaves the object active, merely off screen.
    engine::MoveAnchored(*rect_, OffScreen(), hideTweenTime)
        .SetEase(hideTweenType)
        .OnComplete([this, action = std::move(action)] {
            isEnable = false;
            if (action) action();
        });
}

engine::Vec2 UIAnimatedComponent::OffScreen() {
    const engine::Vec2 size = rect_ ? rect_->Size() : engine::Vec2{};
    // With x = 0, a corner at x = 10, width 4 and offset 1, Left gives 0 - (10 + 4 + 1) = -15.
    return OffScreenPosition(mainCamera_, initialPosition, size, tweenDirection, tweenOfsset);
}

}  // namespace Brisolo
