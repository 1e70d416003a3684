#pragma once
// The bus's observer list: delivery walks it by position, reading its length before each step, so an
// observer added during a delivery hears the same event and one listed twice hears it twice.
#include <any>
#include <cstddef>
#include <vector>

#include "game/frame/INotificationObserver.h"

namespace Brisolo {

class NotificationSubject {
public:
    void AddObserver(INotificationObserver* observer);
    // Removes the first occurrence only; an observer that is not listed is ignored.
    void RemoveObserver(INotificationObserver* observer);
    void Notify(NotificationEvents tag, NotificationEventsValue value, const std::any& param);

    const std::vector<INotificationObserver*>& Observers() const { return observers; }

private:
    std::vector<INotificationObserver*> observers;
    // Positions of the deliveries in progress (a handler may notify again). A removal before or at a
    // position moves that position back by one, so the observer after the removed one is not skipped
    // and none is called twice.
    std::vector<std::size_t*> cursors;
};

}  // namespace Brisolo
