#pragma once
#include <any>

#include "game/frame/NotificationEvents.h"

namespace Brisolo {

// An observer of the event bus. `param` is the untyped payload: a text, a boxed record, or empty.
class INotificationObserver {
public:
    virtual ~INotificationObserver() = default;
    virtual void OnNotify(NotificationEvents tag, NotificationEventsValue value, const std::any& param) = 0;
};

}  // namespace Brisolo
