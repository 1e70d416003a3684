/*
 * Connects click events to component methods named in layout data. Visit reads and writes the
 * entries as JSON and remembers the owner's ancestors; Bind later resolves each entry to an
 * object, a component and a method, and subscribes a call to it. The two stages fail differently:
 * malformed JSON throws, while an entry that can't be resolved is reported and skipped so the
 * remaining ones still bind.
 */
#include "engine/ui/ClickBindings.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/ui/FieldBinding.h"

namespace engine {
namespace {

Json EntryToJson(const ClickBindings::Entry& entry) {
    Json json = Json::object();
    json["target"] = Json{{"ref", entry.target}};
    json["method"] = entry.method;
    // An entry without an argument gets no "arg" member, which EntryFromJson reads back as the
    // empty alternative.
    if (const int* number = std::get_if<int>(&entry.arg)) json["arg"] = *number;
    if (const std::string* text = std::get_if<std::string>(&entry.arg)) json["arg"] = *text;
    return json;
}

ClickBindings::Entry EntryFromJson(const Json& json) {
    if (!json.is_object()) throw std::invalid_argument("a binding is not an object");
    const auto target = json.find("target");
    if (target == json.end() || !target->is_object() || !target->contains("ref") ||
        !(*target)["ref"].is_string())
        throw std::invalid_argument("a binding has no \"target\": {\"ref\": \"path\"}");
    const auto method = json.find("method");
    if (method == json.end() || !method->is_string() || method->get<std::string>().empty())
        throw std::invalid_argument("a binding has no \"method\"");
    ClickBindings::Entry entry{(*target)["ref"].get<std::string>(), method->get<std::string>(), {}};
    if (const auto arg = json.find("arg"); arg != json.end()) {
        // 3 and "gold" are accepted; 2.5, true and null are refused instead of being converted.
        if (arg->is_number_integer()) {
            entry.arg = arg->get<int>();
        } else if (arg->is_string()) {
            entry.arg = arg->get<std::string>();
        } else {
            throw std::invalid_argument("a binding's \"arg\" is neither a whole number nor a text");
        }
    }
    // Unknown members are errors, so a misspelling such as "args" can't silently drop the
    // argument.
    for (const auto& [key, value] : json.items()) {
        if (key != "target" && key != "method" && key != "arg")
            throw std::invalid_argument("a binding has an unknown member \"" + key + "\"");
    }
    return entry;
}

const char* KindName(MethodInfo::ArgKind kind) {
    switch (kind) {
        case MethodInfo::ArgKind::None:
            return "no argument";
        case MethodInfo::ArgKind::Int:
            return "a whole number";
        case MethodInfo::ArgKind::String:
            return "a text";
    }
    return "";
}

// The kinds must match exactly: a number isn't turned into a text, and a method without an
// argument refuses an entry that has one.
bool ArgumentFits(MethodInfo::ArgKind kind, const MethodArg& arg) {
    switch (kind) {
        case MethodInfo::ArgKind::None:
            return std::holds_alternative<std::monostate>(arg);
        case MethodInfo::ArgKind::Int:
            return std::holds_alternative<int>(arg);
        case MethodInfo::ArgKind::String:
            return std::holds_alternative<std::string>(arg);
    }
    return false;
}

}  // namespace

void ClickBindings::Visit(FieldVisitor& visitor, std::string_view name, Component& owner) {
    JsonField field{[this] {
                        Json list = Json::array();
                        for (const Entry& entry : entries_) list.push_back(EntryToJson(entry));
                        return list;
                    },
                    [this, &owner](const Json& json) {
                        if (!json.is_array()) throw std::invalid_argument("is not a list of bindings");
                        // Parsed into a local list first: if an item throws, the previous entries
                        // and anchors stay as they were.
                        std::vector<Entry> entries;
                        for (const Json& item : json) entries.push_back(EntryFromJson(item));
                        entries_ = std::move(entries);
                        // Records the owner's object and its ancestors, nearest first, with the
                        // names they have at this moment. Targets are looked up by these names, so
                        // a later rename or move of the owner doesn't break its paths.
                        anchors_.clear();
                        for (SceneObject* o = owner.GetSceneObject(); o; o = o->Parent())
                            anchors_.emplace_back(o, o->Name());
                    }};
    visitor.Visit(name, field);
}

Object* ClickBindings::ResolveTarget(const Component& owner, const std::string& objectPath) const {
    std::vector<std::pair<Ref<SceneObject>, std::string>> anchors = anchors_;
    // Entries that weren't read through Visit have no anchors, so the current ancestors stand in.
    if (anchors.empty()) {
        for (SceneObject* o = owner.GetSceneObject(); o; o = o->Parent()) anchors.emplace_back(o, o->Name());
    }
    // The first part of the path names an anchor and the rest is searched below it:
    // "Panel/Row/Icon" looks for "Row/Icon" under an anchor recorded as "Panel". Without a slash,
    // substr takes the whole text and the anchor itself is the target.
    const auto slash = objectPath.find('/');
    const std::string top = objectPath.substr(0, slash);
    for (const auto& [anchor, name] : anchors) {
        // Anchors whose object is gone are passed over. When the name matches but the rest isn't
        // found, the search goes on outward to the next ancestor of that name.
        if (!anchor || name != top) continue;
        if (slash == std::string::npos) return anchor.Get();
        if (SceneObject* found = anchor->FindPath(objectPath.substr(slash + 1))) return found;
    }
    return nullptr;
}

void ClickBindings::Bind(Component& owner, Event<>& event, std::string_view fieldName) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const std::string where = fmt::format("{} on '{}': {}[{}]", owner.GetType().Name(),
                                              owner.gameObject().Path(), fieldName, i);
        // A target may name a component type after a colon: "Panel/Row:Button" splits into the
        // path "Panel/Row" and the type "Button". Without a colon the whole text is the path.
        const auto colon = entry.target.find(':');
        auto* object = dynamic_cast<SceneObject*>(ResolveTarget(owner, entry.target.substr(0, colon)));
        if (!object) {
            BindingProblems::Report(fmt::format("{}: broken target \"{}\"", where, entry.target));
            continue;
        }
        const TypeInfo* type = nullptr;
        if (colon != std::string::npos) {
            type = ComponentRegistry::Instance().Find(entry.target.substr(colon + 1));
            if (!type) {
                BindingProblems::Report(
                    fmt::format("{}: unknown component type in \"{}\"", where, entry.target));
                continue;
            }
        }
        Component* target = nullptr;
        const MethodInfo* method = nullptr;
        for (const auto& component : object->Components()) {
            // IsA also accepts types derived from the named one; components already being
            // destroyed are not considered.
            if (component->IsDestroying() || (type && !component->GetType().IsA(*type))) continue;
            method = component->GetType().FindMethod(entry.method);
            // With a type named, its component decides; without, the first that has the method.
            if (method || type) {
                target = component.get();
                break;
            }
        }
        // A component of the named type that lacks the method ends the loop with a target but no
        // method, so both are tested.
        if (!target || !method) {
            BindingProblems::Report(fmt::format("{}: no method \"{}\" callable by name on \"{}\"", where,
                                                entry.method, entry.target));
            continue;
        }
        // Checked while binding, so a mismatch is reported with the entry's position before anyone
        // clicks.
        if (!ArgumentFits(method->argKind, entry.arg)) {
            BindingProblems::Report(
                fmt::format("{}: method \"{}\" takes {}", where, entry.method, KindName(method->argKind)));
            continue;
        }
        Ref<Component> callee(target);
        // Method and argument are copied because the entries may be replaced by a later Visit. The
        // component is held through a Ref and tested on each click, so a click after its
        // destruction does nothing.
        event.Subscribe(owner, [callee, method = entry.method, arg = entry.arg] {
            if (callee) callee->CallMethod(method, arg);
        });
    }
}

}  // namespace engine
