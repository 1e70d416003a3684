#pragma once
// A full-screen fader for the start-up screens: FadeIn covers the screen, FadeOut reveals it, each
// over 0.3 s from its own starting alpha, then runs the optional completion action. While the fader
// covers the screen or is on its way to cover it, touches stop at it (no second answer slips through
// during the closing fade); they reach the screen again once it has cleared.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/FadingGroup.h"

namespace Brisolo {

class FadeCanvas : public engine::Component {
    ENGINE_COMPONENT(FadeCanvas, engine::Component)
public:
    static constexpr float kFadeSeconds = 0.3f;

    // Alpha 0 clear, 1 covering. Taken from the object itself when not authored.
    engine::Ref<engine::FadingGroup> Fader;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnDestroy() override;

    // Alpha 0 -> 1, then the action. A fade under way is replaced (its action is dropped).
    void FadeIn(std::function<void()> actionOnComplete = {});
    // Alpha 1 -> 0, then the action.
    void FadeOut(std::function<void()> actionOnComplete = {});

private:
    engine::FadingGroup* Group();
    void Fade(float from, float to, std::function<void()> actionOnComplete);

    engine::ValueTween<float> tween_;
};

}  // namespace Brisolo
