/*
 * Fronts the observer list with one shared instance and filters what gets in. Notify delivers
 * during the call itself, so handlers have run by the time it returns. The list is created in
 * OnInitialize; before that, calls are ignored.
 */
#include "game/frame/NotificationManager.h"

#include "game/frame/TutorialGate.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(NotificationManager) {}

void NotificationManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    notificationSubject = std::make_unique<NotificationSubject>();
}

void NotificationManager::Notify(NotificationEvents tag, NotificationEventsValue value,
                                 const std::any& param) {
    if (tag == NotificationEvents::TutorialEvents) {
        // Three answers are possible: true and empty both let the event through, and only a
        // definite false drops it.
        const std::optional<bool> running = TutorialGate::Running();
        if (running && !*running) return;
    }
    if (notificationSubject) notificationSubject->Notify(tag, value, param);
}

void NotificationManager::Subscribe(INotificationObserver* notificationObserver) {
    if (notificationSubject) notificationSubject->AddObserver(notificationObserver);
}

void NotificationManager::UnSubscribe(INotificationObserver* notificationObserver) {
    if (notificationSubject) notificationSubject->RemoveObserver(notificationObserver);
}

}  // namespace Brisolo::Managers
