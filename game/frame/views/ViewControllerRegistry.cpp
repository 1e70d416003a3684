/*
 * Keeps a flat list of class and weak reference pairs, searched from the front. Entries can
 * outlive their controllers, so adding and removing both clear out dead ones, while lookups leave
 * the list as it is and may meet them.
 */
#include "game/frame/views/ViewControllerRegistry.h"

#include <algorithm>

#include "game/frame/views/ViewController.h"

namespace Brisolo {

bool ViewControllerRegistry::Subscribe(ViewController& controller) {
    // Dead entries go first, or one would block a new controller of its class.
    DropDeadEntries();
    const engine::TypeInfo& type = controller.GetType();
    const bool taken = std::ranges::any_of(entries_, [&type](const Entry& e) { return e.type == &type; });
    // A second live controller of the class is refused and stays unknown to lookups.
    if (taken) return false;
    entries_.push_back({&type, engine::Ref<ViewController>(&controller)});
    return true;
}

void ViewControllerRegistry::Unsubscribe(const ViewController& controller) {
    std::erase_if(entries_, [&controller](const Entry& e) {
        const ViewController* registered = e.controller.Get();
        return registered == nullptr || registered == &controller;
    });
}

ViewController* ViewControllerRegistry::Find(const ViewType& type) const {
    for (const Entry& entry : entries_) {
        // The first match decides, even when its controller is gone; the answer is then null.
        if (type.Matches(*entry.type)) return entry.controller.Get();
    }
    return nullptr;
}

std::vector<ViewController*> ViewControllerRegistry::Controllers() const {
    std::vector<ViewController*> live;
    for (const Entry& entry : entries_) {
        if (ViewController* controller = entry.controller.Get()) live.push_back(controller);
    }
    return live;
}

void ViewControllerRegistry::DropDeadEntries() {
    std::erase_if(entries_, [](const Entry& e) { return !e.controller; });
}

}  // namespace Brisolo
