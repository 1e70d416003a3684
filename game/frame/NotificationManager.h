#pragma once
// The game-wide event bus. Tutorial events pass the tutorial gate: they are dropped while a tutorial
// manager is present and no tutorial runs.
#include <any>
#include <memory>

#include "game/frame/NotificationSubject.h"
#include "game/frame/SingletonInstance.h"

namespace Brisolo::Managers {

class NotificationManager : public SingletonInstance<NotificationManager> {
    ENGINE_COMPONENT(NotificationManager, engine::Component)
public:
    void Notify(NotificationEvents tag, NotificationEventsValue value, const std::any& param = {});
    void Subscribe(INotificationObserver* notificationObserver);
    void UnSubscribe(INotificationObserver* notificationObserver);

    std::unique_ptr<NotificationSubject> notificationSubject;

protected:
    void OnInitialize() override;
};

}  // namespace Brisolo::Managers
