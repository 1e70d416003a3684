#pragma once
// The view manager's registry: one controller per controller class (its registered component
// type), in the order they subscribed. Holds weak references only; the scenes own the controllers.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"
#include "game/frame/views/ViewType.h"

namespace Brisolo {

class ViewController;

class ViewControllerRegistry {
public:
    // Adds the controller under its own class. The first live controller of a class wins; an entry
    // whose controller is gone no longer counts, so a new controller of that class takes its place.
    bool Subscribe(ViewController& controller);
    // Removes the controller's entry, and only its own: a duplicate that never got in leaves the
    // registered controller of its class alone.
    void Unsubscribe(const ViewController& controller);

    // The live controller registered for the class, or null.
    ViewController* Find(const ViewType& type) const;
    // Every live registered controller, in registry order.
    std::vector<ViewController*> Controllers() const;

private:
    struct Entry {
        const engine::TypeInfo* type;
        engine::Ref<ViewController> controller;
    };
    void DropDeadEntries();

    std::vector<Entry> entries_;
};

}  // namespace Brisolo
