/*
 * Finds controllers by class in the registry and drives their opening and closing. An open request
 * stores its parameter on the controller and pushes a weak reference; Update polls the open flags
 * and takes one request when none is set. Pops and closes skip the stack and act on the controller
 * directly. A class with no live controller makes a request end without sound or effect.
 */
#include "game/frame/views/ViewManager.h"

#include "engine/core/FrameTime.h"
#include "game/audio/AudioManager.h"
#include "game/frame/views/ViewController.h"
#include "game/hub/hud/HUDView.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(ViewManager) {}

void ViewManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("openTweenType", openTweenType);
    visitor.Field("closeTweenType", closeTweenType);
    visitor.Field("closeTweenTime", closeTweenTime);
    visitor.Field("openTweenTime", openTweenTime);
    visitor.Field("tweenOfsset", tweenOfsset);
}

void ViewManager::Update() {
    if (viewControllerStack.empty() || HasAnyViewOpened()) return;
    engine::Ref<ViewController> next = viewControllerStack.back();
    // Removed before OpenView runs, since a hook in there may queue further requests on the same
    // stack.
    viewControllerStack.pop_back();
    // A request whose controller went with its scene still sounds, and opens nothing.
    PlaySound(kSFXPopupIn);
    if (next) next->OpenView();
}

void ViewManager::SubscribeViewControler(ViewController& controller) {
    viewManagers.Subscribe(controller);
}

void ViewManager::UnSubscribeViewController(const ViewController& controller) {
    viewManagers.Unsubscribe(controller);
}

ViewController* ViewManager::GetViewController(const ViewType& type) const {
    return viewManagers.Find(type);
}

// A view sliding out still counts, as its flag is cleared only at the end; controllers refused by
// the registry don't count.
bool ViewManager::HasAnyViewOpened() const {
    for (const ViewController* controller : viewManagers.Controllers()) {
        if (controller->IsViewOpenned()) return true;
    }
    return false;
}

bool ViewManager::IsViewOpened(const ViewType& type) const {
    const ViewController* controller = viewManagers.Find(type);
    return controller && controller->IsViewOpenned();
}

std::vector<ViewController*> ViewManager::GetSubscribedViewControllers() const {
    return viewManagers.Controllers();
}

void ViewManager::OpenViewController(const ViewType& type, std::any param, bool /*animated*/) {
    ViewController* controller = viewManagers.Find(type);
    if (!controller) return;
    // The parameter is set now, not when the view opens. Queue the same class with 1 and then 2,
    // and both openings see 2, unless it is set again in between.
    controller->SetParameters(std::move(param));
    viewControllerStack.emplace_back(controller);
}

void ViewManager::ForceOpenViewController(const ViewType& type, std::any param, bool animated) {
    // Checked before anything is closed, so an unknown class leaves the open views alone.
    if (!viewManagers.Find(type)) return;
    for (ViewController* open : viewManagers.Controllers()) {
        // The views stay flagged open while they slide, so the request queued below waits for the
        // slowest, 0.8 seconds with the default times. The target itself, if open, is closed and
        // then opened again.
        if (open->IsViewOpenned()) open->CloseView(true, {}, false);
    }
    OpenViewController(type, std::move(param), animated);
}

void ViewManager::PopViewController(const ViewType& type, std::any param) {
    ViewController* controller = viewManagers.Find(type);
    if (!controller) return;
    PlaySound(kSFXPopupIn);
    controller->SetParameters(std::move(param));
    // OpenView does nothing when the view is already open, though the sound has played and the
    // parameter has been replaced by then.
    controller->OpenView();
}

void ViewManager::CloseViewController(const ViewType& type, bool animated, std::function<void()> callback,
                                      bool closewithDelay) {
    ViewController* controller = viewManagers.Find(type);
    if (!controller) return;
    PlaySound(kSFXPopupOut);
    controller->CloseView(animated, std::move(callback), closewithDelay);
}

void ViewManager::RaiseArriveLobbyIfIdle() {
    UI::HUDView* hud = UI::HUDView::GetInstance();
    if (!hud || !hud->IsEnabled || HasAnyViewOpened()) return;
    const std::uint64_t frame = engine::Time::FrameCount();
    // Repeated calls within one frame raise the event once; the frame is noted before raising, so
    // a listener that calls back in is stopped too.
    if (lastArrivalFrame_ == frame) return;
    lastArrivalFrame_ = frame;
    hud->onArriveLobby.Raise();
}

void ViewManager::PlaySound(const std::string& soundId) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(soundId);
}

}  // namespace Brisolo
