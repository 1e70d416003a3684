/*
 * Keeps observers in order of registration and calls them one after another. Each delivery lends
 * the address of its local position to cursors, which lets RemoveObserver correct it while the
 * loop is running. Observers are held as plain pointers, so one must be removed before it is
 * destroyed.
 */
#include "game/frame/NotificationSubject.h"

#include <algorithm>

#include "engine/core/ErrorContainment.h"

namespace Brisolo {

void NotificationSubject::AddObserver(INotificationObserver* observer) {
    observers.push_back(observer);
}

void NotificationSubject::RemoveObserver(INotificationObserver* observer) {
    auto it = std::find(observers.begin(), observers.end(), observer);
    if (it == observers.end()) return;
    const std::size_t removed = static_cast<std::size_t>(it - observers.begin());
    observers.erase(it);
    // Unsigned wrap-around is intended: a cursor at 0 goes to the maximum and the loop's ++ brings it to 0.
    for (std::size_t* cursor : cursors) {
        // With A, B, C and B removing itself at position 1, the cursor drops to 0, the loop raises
        // it to 1, and C is called next.
        if (removed <= *cursor) --*cursor;
    }
}

void NotificationSubject::Notify(NotificationEvents tag, NotificationEventsValue value,
                                 const std::any& param) {
    std::size_t index = 0;
    cursors.push_back(&index);
    for (; index < observers.size(); ++index) {
        INotificationObserver* observer = observers[index];
        engine::Contain("an event-bus observer", [&] { observer->OnNotify(tag, value, param); });
    }
    // Taken out by address, since index dies with this call and a pointer left in the list would
    // dangle.
    cursors.erase(std::find(cursors.begin(), cursors.end(), &index));
}

}  // namespace Brisolo
