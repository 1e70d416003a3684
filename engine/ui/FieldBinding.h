#pragma once
// Views bind their widget fields by name when they wake:
//
//   void ShopView::Awake() { engine::BindFieldsByName(*this); }
//
// Every reference field (as its VisitFields lists it) still empty after loading is bound to the
// first object below the component's object, depth first and inactive ones included, named like the
// field (letter case aside): to the object itself for a Ref<SceneObject>, else to the first of its
// components the reference can hold. A field that finds nothing is reported, unless it is named in
// `optional`. Reports (and those of button click bindings) are logged as errors and gathered in the
// engine's BindingProblems, which the layout check reads.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Engine;

struct BindingProblems {
    std::vector<std::string> lines;

    static BindingProblems& Of(Engine& engine);
    // Logs the problem and keeps it for whoever checks layouts.
    static void Report(std::string problem);
};

// Answers the names of the fields left unbound (optional ones excepted).
std::vector<std::string> BindFieldsByName(Component& component,
                                          std::initializer_list<std::string_view> optional = {});

}  // namespace engine
