/*
 * Fills empty reference fields by running a component's own field listing through a visitor that
 * looks up an object for each field name. Failures are collected during the visit and reported
 * afterwards, each with its reason, through one function that logs them and stores them with the
 * current engine.
 */
#include "engine/ui/FieldBinding.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    // The casts matter: std::tolower is undefined for negative values, which a plain char may hold
    // for bytes above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Starts at the children, so the root is not matched even when it bears the name. Returning true
// from the callback ends the walk, which makes the first match win.
const SceneObject* FindBelow(const SceneObject& root, std::string_view name) {
    const SceneObject* found = nullptr;
    for (const auto& child : root.Children()) {
        child->Walk(true, [&](const SceneObject& o) {
            if (!SameName(o.Name(), name)) return false;
            found = &o;
            return true;
        });
        if (found) return found;
    }
    return nullptr;
}

bool AssignFrom(RefBase& ref, const SceneObject& object) {
    auto* target = const_cast<SceneObject*>(&object);
    // The object itself is offered first, then its components in order; the reference decides by
    // its own type what it accepts.
    if (ref.Assign(target)) return true;
    for (const auto& component : object.Components()) {
        if (!component->IsDestroying() && ref.Assign(component.get())) return true;
    }
    return false;
}

// Acts on single references only: plain values, reference lists and JSON fields are visited but
// left untouched.
class NameBinder final : public FieldVisitor {
public:
    NameBinder(const SceneObject& root, std::initializer_list<std::string_view> optional)
        : root_(root), optional_(optional) {}

    std::vector<std::string> missing;
    std::vector<std::string> reasons;

    void Visit(std::string_view, bool&) override {}
    void Visit(std::string_view, int&) override {}
    void Visit(std::string_view, std::int64_t&) override {}
    void Visit(std::string_view, float&) override {}
    void Visit(std::string_view, double&) override {}
    void Visit(std::string_view, std::string&) override {}
    void Visit(std::string_view, Vec2&) override {}
    void Visit(std::string_view, Vec3&) override {}
    void Visit(std::string_view, Color&) override {}
    void Visit(std::string_view, RefListBase&) override {}
    void Visit(std::string_view, JsonField&) override {}
    void Visit(std::string_view name, RefBase& ref) override {
        // A reference already set, by the layout for instance, is kept and needs no object of that
        // name.
        if (ref.GetObject()) return;
        const SceneObject* object = FindBelow(root_, name);
        // Only the first object of that name is tried. If it holds nothing suitable, the field
        // stays unbound, even when a later namesake would fit.
        if (object && AssignFrom(ref, *object)) return;
        // Unlike the object search, this comparison is exact, so optional names must be spelled as
        // the field is listed, letter case included.
        if (std::find(optional_.begin(), optional_.end(), name) != optional_.end()) return;
        missing.emplace_back(name);
        reasons.push_back(object ? fmt::format("\"{}\" has nothing this field can hold", object->Path())
                                 : std::string("no object of that name below it"));
    }

private:
    const SceneObject& root_;
    std::vector<std::string_view> optional_;
};

}  // namespace

BindingProblems& BindingProblems::Of(Engine& engine) {
    return engine.GetStatics().Get<BindingProblems>();
}

void BindingProblems::Report(std::string problem) {
    Log::Error("{}", problem);
    // Without a current engine there is nowhere to gather the line, so it is only logged.
    if (Engine* engine = Engine::CurrentOrNull()) Of(*engine).lines.push_back(std::move(problem));
}

std::vector<std::string> BindFieldsByName(Component& component,
                                          std::initializer_list<std::string_view> optional) {
    NameBinder binder(component.gameObject(), optional);
    component.VisitFields(binder);
    // Names and reasons are added in pairs, so one index serves both lists.
    for (std::size_t i = 0; i < binder.missing.size(); ++i) {
        BindingProblems::Report(fmt::format("{} on '{}': field \"{}\" is unbound: {}",
                                            component.GetType().Name(), component.gameObject().Path(),
                                            binder.missing[i], binder.reasons[i]));
    }
    return binder.missing;
}

}  // namespace engine
