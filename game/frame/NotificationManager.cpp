#include "game/frame/NotificationManager.h"

#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Managers {

ENGINE_REGISTER_COMPONENT(NotificationManager) {}

void NotificationManager::OnInitialize() {
    SingletonInstance::OnInitialize();
    notificationSubject = std::make_unique<NotificationSubject>();
}

void NotificationManager::Notify(NotificationEvents tag, NotificationEventsValue value,
                                 const std::any& param) {
    if (tag == NotificationEvents::TutorialEvents) {
        Gameplay::TutorialManager* tutorial = Gameplay::TutorialManager::GetInstance();
        if (tutorial && !tutorial->IsTutorialActive) return;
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
