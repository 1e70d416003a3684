#pragma once
// Base of every screen's controller. The screen's widgets sit under `viewContent`, which slides in
// from one screen edge when the view opens and out again when it closes, while a darkening layer
// (a child named "Fader", or "FaderBack" for one that fades to full opacity) fades in behind it.
// Controllers register with the view manager when they wake and leave it when they are destroyed.
//
// Subclasses override the hooks; a class may replace the start step (Start) with its own, in which
// case OnStart does not run and the camera is looked up at the first position computed.
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/FadingGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/views/UITweenDirection.h"

namespace Brisolo {

class ViewController : public engine::Component {
    ENGINE_COMPONENT(ViewController, engine::Component)
public:
    // The close slide lasts the close time plus this.
    static constexpr float kCloseSlideExtra = 0.5f;
    // A close without animation but with delay waits this long.
    static constexpr float kCloseDelay = 0.35f;
    static constexpr float kFadeTime = 0.3f;

    engine::Ref<engine::SceneObject> viewContent;
    // When false every open and close takes the manager's times, easings and offset first.
    bool overrideViewManager = false;
    UITweenDirection tweenDirection = UITweenDirection::Left;
    engine::Ease openTweenType = engine::Ease::OutBack;
    engine::Ease closeTweenType = engine::Ease::InBack;
    float closeTweenTime = 0.3f;
    float openTweenTime = 0.3f;
    float tweenOfsset = 0;
    bool animated = true;

    // Found when the controller wakes.
    engine::Ref<engine::SceneObject> fader;
    engine::Ref<engine::FadingGroup> faderGroup;
    bool isFaderWithBackground = false;
    // The content's authored (on-screen) place, as its anchored position.
    engine::Vec2 initialPosition;
    // Set by the view manager before it opens the view; the subclass reads it.
    std::any parameter;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() final;
    void Start() override;
    void OnDestroy() final;

    // ---- hooks, in slot order
    virtual void OnStart() {}
    virtual void OnAwake() {}
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnStartOpenAnimation() {}
    virtual void OnAnimationEnd() {}
    virtual void OnStartCloseAnimation() {}
    virtual void OpenView();
    // A closed view is closed again when asked: the steps (and the arrival check) run once more.
    // The callback runs only in an animated close.
    virtual void CloseView(bool animated = true, std::function<void()> callback = {},
                           bool closewithDelay = false);
    // The destroy step of classes that need one; the view has already left the registry.
    virtual void OnControllerDestroy() {}

    bool IsViewOpenned() const { return isViewOpenned; }
    void SetParameters(std::any value) { parameter = std::move(value); }
    void DisableFader();

    // Clears the open flag, hides the content and parks it off screen.
    void Close();
    void FadeIn();
    void FadeOut();
    // Enables or disables every button below `root` (not on `root` itself), depth first.
    static void EnableContentButtons(engine::SceneObject& root, bool value);
    engine::Vec2 GetTeweenPosition();

protected:
    // Unless the view overrides the manager, the manager's open (or close) time and easing.
    void TakeManagerOpenTween();
    void TakeManagerCloseTween();
    // The last steps of an animated close: fade, OnClose, the arrival check, the callback, then hidden.
    void EndAnimatedClose(const std::function<void()>& callback);
    // One frame after a close: tells the manager when no view is left open. A view may replace it.
    virtual void StartArrivalCheck();

    bool isViewOpenned = false;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::RectTransform> contentRect;

private:
    void CopyManagerOffset();
    void SetContentPosition(engine::Vec2 position);
    // Moves the content to `position` as part of `sequence` (just waits when it has no rectangle).
    void AppendSlide(engine::Sequence& sequence, engine::Vec2 position, float seconds, engine::Ease ease);
    void FinishCloseAtOnce();
    engine::Routine ArrivalCheck();
};

}  // namespace Brisolo
