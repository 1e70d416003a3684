/*
 * Answers questions about component types by walking from a type up its parent links: ancestry,
 * methods by name, and the conversion of a loosely typed argument to what a method takes. The
 * registry maps names to these records and holds plain pointers, so a registered TypeInfo has to
 * outlive its use there.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

TypeInfo::TypeInfo(std::string name, const TypeInfo* parent,
                   std::function<std::unique_ptr<Component>()> factory, bool updates)
    : name_(std::move(name)), parent_(parent), factory_(std::move(factory)), updates_(updates) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Compares addresses, not names, and starts at the type itself, so a type is also its own
    // kind.
    for (const TypeInfo* type = this; type; type = type->parent_) {
        if (type == &other) return true;
    }
    return false;
}

std::unique_ptr<Component> TypeInfo::Create() const {
    // An empty factory marks a type that can't be built, such as an abstract one.
    return factory_ ? factory_() : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    // The nearest type wins: a name registered again in a descendant hides the ancestor's entry.
    for (const TypeInfo* type = this; type; type = type->parent_) {
        auto it = type->methods_.find(name);
        if (it != type->methods_.end()) return &it->second;
    }
    return nullptr;
}

std::vector<std::string> TypeInfo::MethodNames() const {
    std::vector<std::string> names;
    for (const TypeInfo* type = this; type; type = type->parent_) {
        // Own names come first, then each ancestor's; a name registered at two levels is listed
        // twice.
        for (const auto& [name, info] : type->methods_) names.push_back(name);
    }
    return names;
}

int TypeInfo::ArgAsInt(const MethodArg& arg) {
    if (const int* value = std::get_if<int>(&arg)) return *value;
    if (const std::string* text = std::get_if<std::string>(&arg)) {
        try {
            // stoi throws both for text without a leading number and for one too big for int;
            // "abc" is logged and gives 0.
            return std::stoi(*text);
        } catch (const std::exception&) {
            Log::Error("Method argument \"{}\" is not a whole number; using 0", *text);
        }
    }
    return 0;
}

std::string TypeInfo::ArgAsString(const MethodArg& arg) {
    if (const std::string* text = std::get_if<std::string>(&arg)) return *text;
    if (const int* value = std::get_if<int>(&arg)) return std::to_string(*value);
    return {};
}

ComponentRegistry& ComponentRegistry::Instance() {
    // Built on first use, so static registration in other .cpp files can call it whatever their
    // initialization order.
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(TypeInfo& type) {
    // emplace keeps the first entry: a second type under a taken name is logged and not stored,
    // while adding the same type again is silent.
    auto [it, inserted] = types_.emplace(type.Name(), &type);
    if (!inserted && it->second != &type) Log::Error("Component type \"{}\" registered twice", type.Name());
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> ComponentRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, type] : types_) all.push_back(type);
    return all;
}

}  // namespace engine
