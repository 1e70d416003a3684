/*
 * Runs one view's life: it registers and parks its content off screen on waking, slides it in on
 * OpenView and out on CloseView. Timed steps are chained on a tween sequence, and the hooks are
 * called at fixed points between them. The open flag is what the manager polls before it opens a
 * queued request, so the moment it changes decides when the next view may appear. A close also
 * starts a routine that reports to the manager a frame later.
 */
#include "game/frame/views/ViewController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTweens.h"
#include "game/frame/views/OffScreenPosition.h"
#include "game/frame/views/ViewManager.h"

namespace Brisolo {

// The cast picks the signature without arguments for the method registered by name.
ENGINE_REGISTER_COMPONENT(ViewController) {
    type.Method("OpenView", static_cast<void (ViewController::*)()>(&ViewController::OpenView));
}

void ViewController::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("viewContent", viewContent);
    visitor.Field("overrideViewManager", overrideViewManager);
    visitor.Field("tweenDirection", tweenDirection);
    visitor.Field("openTweenType", openTweenType);
    visitor.Field("closeTweenType", closeTweenType);
    visitor.Field("closeTweenTime", closeTweenTime);
    visitor.Field("openTweenTime", openTweenTime);
    visitor.Field("tweenOfsset", tweenOfsset);
    visitor.Field("animated", animated);
}

void ViewController::Awake() {
    if (ViewManager* manager = ViewManager::GetInstance()) {
        manager->SubscribeViewControler(*this);
    } else {
        engine::Log::Warning("{} woke before any ViewManager: it cannot be opened by type", GetType().Name());
    }
    contentRect.Reset(viewContent ? viewContent->GetComponent<engine::RectTransform>() : nullptr);
    // Must come before Close(), which moves the content off screen; read afterwards, the parked
    // place would be taken for the on-screen one.
    if (contentRect) initialPosition = contentRect->AnchoredPosition();
    Close();
    // This hook runs before the fader is looked up, so an override can't use the fader yet.
    OnAwake();
    engine::SceneObject* found = gameObject().FindChild("Fader");
    isFaderWithBackground = false;
    if (!found) {
        found = gameObject().FindChild("FaderBack");
        isFaderWithBackground = found != nullptr;
    }
    fader.Reset(found);
    faderGroup.Reset(found ? found->GetComponent<engine::FadingGroup>() : nullptr);
}

void ViewController::Start() {
    OnStart();
    // Close() during Awake may already have looked up a camera; this replaces it with the main
    // camera at start.
    mainCamera.Reset(engine::Camera::Main());
}

void ViewController::OnDestroy() {
    if (ViewManager* manager = ViewManager::GetInstance()) manager->UnSubscribeViewController(*this);
    OnControllerDestroy();
}

void ViewController::OpenView() {
    // A view that is open, or still sliding out, ignores the call, so its hooks don't run twice.
    if (isViewOpenned || !viewContent) return;
    FadeIn();
    // The content is placed off screen before it is activated, so it doesn't appear at an old
    // place first.
    SetContentPosition(GetTeweenPosition());
    viewContent->SetActive(true);
    // Without animation only OnOpen runs: the start and end animation hooks are skipped, while the
    // fader still fades in.
    if (!animated) {
        isViewOpenned = true;
        SetContentPosition(initialPosition);
        OnOpen();
        return;
    }
    TakeManagerOpenTween();
    // The first steps run now rather than on the sequence's first frame: the view must count as
    // open at once, or the manager would open the next queued request in the coming frame.
    OnStartOpenAnimation();
    isViewOpenned = true;
    OnOpen();
    engine::Sequence sequence = engine::Tweens().NewSequence(this);
    AppendSlide(sequence, initialPosition, openTweenTime, openTweenType);
    sequence.AppendCallback([this] { OnAnimationEnd(); });
}

// Copied at each animated open rather than once, so a change to the manager's settings counts from
// the next open. The view's own values are overwritten.
void ViewController::TakeManagerOpenTween() {
    if (overrideViewManager) return;
    if (const ViewManager* manager = ViewManager::GetInstance()) {
        openTweenTime = manager->openTweenTime;
        openTweenType = manager->openTweenType;
    }
}

void ViewController::TakeManagerCloseTween() {
    if (overrideViewManager) return;
    if (const ViewManager* manager = ViewManager::GetInstance()) {
        closeTweenTime = manager->closeTweenTime;
        closeTweenType = manager->closeTweenType;
    }
}

void ViewController::CloseView(bool animatedClose, std::function<void()> callback, bool closewithDelay) {
    if (!viewContent) return;
    // An animated close takes precedence: closewithDelay is looked at only when animatedClose is
    // false.
    if (animatedClose) {
        TakeManagerCloseTween();
        // Buttons are off during the slide, so a press can't act on a view that is leaving;
        // EndAnimatedClose turns them on again.
        EnableContentButtons(*viewContent, false);
        engine::Sequence sequence = engine::Tweens().NewSequence(this);
        sequence.AppendCallback([this] { OnStartCloseAnimation(); });
        // With a close time of 0.3 the slide lasts 0.3 + 0.5 = 0.8 seconds, and the view counts as
        // open until it ends.
        AppendSlide(sequence, GetTeweenPosition(), closeTweenTime + kCloseSlideExtra, closeTweenType);
        sequence.AppendCallback([this, callback = std::move(callback)] { EndAnimatedClose(callback); });
        return;
    }
    if (closewithDelay) {
        engine::Sequence sequence = engine::Tweens().NewSequence(this);
        sequence.AppendInterval(kCloseDelay).AppendCallback([this] { FinishCloseAtOnce(); });
        return;
    }
    FinishCloseAtOnce();
}

// OnClose and the callback run while the open flag is still set, so calling OpenView on this same
// view from either returns at once. A request queued with the manager waits until the flag is
// cleared.
void ViewController::EndAnimatedClose(const std::function<void()>& callback) {
    FadeOut();
    OnClose();
    StartArrivalCheck();
    if (callback) callback();
    isViewOpenned = false;
    // Checked again because the content may have gone during the slide or in the callback.
    if (viewContent) {
        viewContent->SetActive(false);
        // Enables every button below the content, whatever its state was before the close.
        EnableContentButtons(*viewContent, true);
    }
}

// OnClose still sees the view's flag and content as they were; Close() then clears the one and
// hides and parks the other.
void ViewController::FinishCloseAtOnce() {
    OnClose();
    StartArrivalCheck();
    Close();
    FadeOut();
}

void ViewController::DisableFader() {
    if (fader) fader->SetActive(false);
}

void ViewController::Close() {
    isViewOpenned = false;
    if (!viewContent) return;
    viewContent->SetActive(false);
    SetContentPosition(GetTeweenPosition());
}

void ViewController::FadeIn() {
    if (!fader) return;
    fader->SetActive(true);
    if (!faderGroup) return;
    // An earlier fade still running would go on writing alpha against the new one.
    engine::Tweens().KillTweensOf(*faderGroup);
    faderGroup->alpha = 0;
    // Ends at 1 for "FaderBack" and at 0.5 for "Fader".
    engine::FadeTo(*faderGroup, isFaderWithBackground ? 1.0f : 0.5f, kFadeTime);
}

void ViewController::FadeOut() {
    DisableFader();
}

void ViewController::EnableContentButtons(engine::SceneObject& root, bool value) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true)) {
        if (&button->gameObject() != &root) button->SetEnabled(value);
    }
}

// Not a plain getter: it first overwrites the view's offset with the manager's, unless overridden.
// For Right with x = 0, a corner at x = 960, width 800 and offset 750 the result is 0 + 960 + 800
// + 750 = 2510.
engine::Vec2 ViewController::GetTeweenPosition() {
    CopyManagerOffset();
    const engine::Vec2 size = contentRect ? contentRect->Size() : engine::Vec2{};
    return OffScreenPosition(mainCamera, initialPosition, size, tweenDirection, tweenOfsset);
}

void ViewController::CopyManagerOffset() {
    if (overrideViewManager) return;
    if (const ViewManager* manager = ViewManager::GetInstance()) tweenOfsset = manager->tweenOfsset;
}

void ViewController::SetContentPosition(engine::Vec2 position) {
    if (contentRect) contentRect->SetAnchoredPosition(position);
}

void ViewController::AppendSlide(engine::Sequence& sequence, engine::Vec2 position, float seconds,
                                 engine::Ease ease) {
    if (contentRect) {
        sequence.Append(engine::MoveAnchored(*contentRect, position, seconds).SetEase(ease));
    } else {
        // Waiting the same time keeps the callbacks after the slide at their usual moment.
        sequence.AppendInterval(seconds);
    }
}

void ViewController::StartArrivalCheck() {
    StartRoutine(ArrivalCheck());
}

engine::Routine ViewController::ArrivalCheck() {
    // Both ways of closing start this check before they clear the open flag; without the wait the
    // closing view would still count as open.
    co_await engine::NextFrame();
    if (ViewManager* manager = ViewManager::GetInstance()) manager->RaiseIdleIfNoViewOpen();
}

}  // namespace Brisolo
