#pragma once
// Slides one UI element in from, and out to, a screen edge, by the same off-screen rule as the
// views but with its own settings.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/views/UITweenDirection.h"

namespace Brisolo {

class UIAnimatedComponent : public engine::Component {
    ENGINE_COMPONENT(UIAnimatedComponent, engine::Component)
public:
    UITweenDirection tweenDirection = UITweenDirection::Left;
    engine::Ease showTweenType = engine::Ease::OutBack;
    engine::Ease hideTweenType = engine::Ease::InBack;
    float hideTweenTime = 0.3f;
    float showTweenTime = 0.3f;
    float tweenOfsset = 0;
    // Authored on some elements; nothing reads it.
    bool runloopOnStart = false;
    // Shown (at its place).
    bool isEnable = false;
    engine::Vec2 initialPosition;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Start() override;

    // The action runs only at the end of an animated show or hide.
    void Show(bool animated = true, std::function<void()> action = {});
    void Hide(bool animated = true, std::function<void()> action = {});

private:
    engine::Vec2 OffScreen();

    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace Brisolo
