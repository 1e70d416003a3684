#pragma once
// Button clicks bound in layout files to methods registered by name:
//   "onClick": [{"target": {"ref": "Shop/Controller:ShopView"}, "method": "OpenTab", "arg": 3}]
// `arg` (optional) is a whole number or a text; the target path reads like any other reference, from
// the document's top objects, and may name an object (the first of its components with the method
// is called) or "object:Type". Each binding is checked when its button wakes: a broken path, a
// method nobody registered or an argument of the wrong kind is reported (BindingProblems) and that
// binding is left out.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class ClickBindings {
public:
    struct Entry {
        std::string target;
        std::string method;
        MethodArg arg;
    };

    void Visit(FieldVisitor& visitor, std::string_view name, Component& owner);
    // Subscribes each good binding to `event` for as long as `owner` lives.
    void Bind(Component& owner, Event<>& event, std::string_view fieldName);

private:
    Object* ResolveTarget(const Component& owner, const std::string& objectPath) const;

    std::vector<Entry> entries_;
    // The owner's object and its parents, with the names they had when the list was read: the
    // document's top objects are among them, under the names its paths use.
    std::vector<std::pair<Ref<SceneObject>, std::string>> anchors_;
};

}  // namespace engine
