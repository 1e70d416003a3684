#pragma once
// Opens, stacks and closes screens by controller class. Open requests wait on a last-in-first-out
// stack that is drained one request per frame while no view is open, so queued screens appear one
// after the other, newest first; a pop shows a screen at once on top of whatever is open. The
// manager plays the pop-up sounds.
//
//   ViewManager::GetInstance()->OpenViewController<ShopViewController>(std::any(tab));
//   ViewManager::GetInstance()->CloseViewController("ShopViewController");
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/frame/SingletonInstance.h"
#include "game/frame/views/ViewControllerRegistry.h"
#include "game/frame/views/ViewType.h"

namespace Brisolo {

class ViewController;

class ViewManager : public SingletonInstance<ViewManager> {
    ENGINE_COMPONENT(ViewManager, engine::Component)
public:
    // Settings every view copies before it animates, unless it overrides them.
    engine::Ease openTweenType = engine::Ease::OutBack;
    engine::Ease closeTweenType = engine::Ease::InBack;
    float closeTweenTime = 0.3f;  // the slide-out itself lasts this plus 0.5 s
    float openTweenTime = 0.2f;
    float tweenOfsset = 750;  // beyond the screen edge, for the off-screen position

    std::string kSFXPopupOut = "kSFXPopupOut";
    std::string kSFXPopupIn = "kSFXPopupIn";

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    void SubscribeViewControler(ViewController& controller);
    void UnSubscribeViewController(const ViewController& controller);

    ViewController* GetViewController(const ViewType& type) const;
    bool HasAnyViewOpened() const;
    bool IsViewOpened(const ViewType& type) const;
    std::vector<ViewController*> GetSubscribedViewControllers() const;

    // Queues the screen; it opens once no view is open. `animated` is accepted for callers' sake.
    void OpenViewController(const ViewType& type, std::any param = {}, bool animated = true);
    // Closes every open view (animated, silently) and then queues the screen.
    void ForceOpenViewController(const ViewType& type, std::any param = {}, bool animated = true);
    // Opens the screen at once, on top of any open view.
    void PopViewController(const ViewType& type, std::any param = {});
    // Plays the close sound and closes the screen (also one that is not open).
    void CloseViewController(const ViewType& type, bool animated = true, std::function<void()> callback = {},
                             bool closewithDelay = false);

    template <class T>
    T* GetViewController() const {
        return dynamic_cast<T*>(GetViewController(ViewType::Of<T>()));
    }
    template <class T>
    bool IsViewOpened() const {
        return IsViewOpened(ViewType::Of<T>());
    }
    template <class T>
    void OpenViewController(std::any param = {}, bool animated = true) {
        OpenViewController(ViewType::Of<T>(), std::move(param), animated);
    }
    template <class T>
    void ForceOpenViewController(std::any param = {}, bool animated = true) {
        ForceOpenViewController(ViewType::Of<T>(), std::move(param), animated);
    }
    template <class T>
    void PopViewController(std::any param = {}) {
        PopViewController(ViewType::Of<T>(), std::move(param));
    }
    template <class T>
    void CloseViewController(bool animated = true, std::function<void()> callback = {},
                             bool closewithDelay = false) {
        CloseViewController(ViewType::Of<T>(), animated, std::move(callback), closewithDelay);
    }

    // Raised when a close leaves no view open; the hub display turns it into its arrival at the lobby.
    static engine::Event<>& OnIdle();
    void RaiseIdleIfNoViewOpen();

    // Requests waiting to open (the debug tools show it).
    std::size_t PendingRequestCount() const { return viewControllerStack.size(); }

protected:
    // Voices the pop-ups through the installed sound player, when there is one.
    virtual void PlaySound(const std::string& soundId);

private:
    ViewControllerRegistry viewManagers;
    std::vector<engine::Ref<ViewController>> viewControllerStack;  // the back is the top
};

}  // namespace Brisolo
