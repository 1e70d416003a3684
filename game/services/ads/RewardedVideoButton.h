#pragma once
// A watch-video button: live (interactive, full opacity, animations running) while a rewarded video
// is available and dimmed to half opacity otherwise. An accepted press dims it and ignores presses
// for BOUNCE_TIME; without internet a press runs the offline action and shows the error pop-up
// instead of the click action. Owning screens set both actions when they start.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingGroup.h"

namespace Brisolo::UI::Buttons {

class RewardedVideoButton : public engine::Component {
    ENGINE_COMPONENT(RewardedVideoButton, engine::Component)
public:
    static constexpr float BOUNCE_TIME = 1.0f;
    static constexpr float kDimmedAlpha = 0.5f;

    // Found when it wakes: on its own object, else the first in its children.
    engine::Ref<engine::FadingGroup> canvasGroup;
    engine::Ref<engine::Button> button;
    // Those on its own object and in its children.
    std::vector<engine::Ref<engine::Animator>> animators;
    std::function<void()> actionOnClick;
    std::function<void()> ActionOnNetworkNotReachable;
    // True: a press is accepted.
    bool bouncingFlag = true;
    // Authored: live again right after a press.
    bool activeOnClick = false;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    void AddActionOnClickListener(std::function<void()> onClick, std::function<void()> onNetworkNotReachable);
    void SetButtonAsActive();
    void SetButtonAsInactive();
    void PerformClick();

private:
    void SetLive(bool live);
    void ShowAvailability();
    engine::Routine ReleaseBounceGuard();
};

}  // namespace Brisolo::UI::Buttons
