#pragma once
// Runtime type data of component types: name, registered ancestor, factory and the methods that
// may be called by name (delayed calls, button bindings, input scripts).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The argument of a call by name: none, a whole number or a text.
using MethodArg = std::variant<std::monostate, int, std::string>;

struct MethodInfo {
    enum class ArgKind { None, Int, String };
    ArgKind argKind = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> invoke;
};

class TypeInfo {
public:
    TypeInfo(std::string name, const TypeInfo* parent, std::function<std::unique_ptr<Component>()> factory,
             bool updates = false);

    const std::string& Name() const { return name_; }
    // Whether the type (or an ancestor) overrides Update: the frame visits only those components.
    bool Updates() const { return updates_; }
    const TypeInfo* Parent() const { return parent_; }
    bool IsA(const TypeInfo& other) const;
    bool CanCreate() const { return static_cast<bool>(factory_); }
    std::unique_ptr<Component> Create() const;

    // Looks the name up here, then in the ancestors.
    const MethodInfo* FindMethod(std::string_view name) const;
    std::vector<std::string> MethodNames() const;

    template <class T>
    TypeInfo& Method(const std::string& name, void (T::*method)()) {
        methods_[name] = {MethodInfo::ArgKind::None,
                          [method](Component& c, const MethodArg&) { (static_cast<T&>(c).*method)(); }};
        return *this;
    }
    template <class T>
    TypeInfo& Method(const std::string& name, void (T::*method)(int)) {
        methods_[name] = {MethodInfo::ArgKind::Int, [method](Component& c, const MethodArg& arg) {
                              (static_cast<T&>(c).*method)(ArgAsInt(arg));
                          }};
        return *this;
    }
    template <class T>
    TypeInfo& Method(const std::string& name, void (T::*method)(const std::string&)) {
        methods_[name] = {MethodInfo::ArgKind::String, [method](Component& c, const MethodArg& arg) {
                              (static_cast<T&>(c).*method)(ArgAsString(arg));
                          }};
        return *this;
    }
    template <class T>
    TypeInfo& Method(const std::string& name, void (T::*method)(std::string)) {
        methods_[name] = {MethodInfo::ArgKind::String, [method](Component& c, const MethodArg& arg) {
                              (static_cast<T&>(c).*method)(ArgAsString(arg));
                          }};
        return *this;
    }

    static int ArgAsInt(const MethodArg& arg);
    static std::string ArgAsString(const MethodArg& arg);

private:
    std::string name_;
    const TypeInfo* parent_;
    std::function<std::unique_ptr<Component>()> factory_;
    bool updates_;
    std::map<std::string, MethodInfo, std::less<>> methods_;
};

// Every registered component type by name. Filled by static registration (see ENGINE_REGISTER_COMPONENT).
class ComponentRegistry {
public:
    static ComponentRegistry& Instance();
    void Add(TypeInfo& type);
    const TypeInfo* Find(std::string_view name) const;
    std::vector<const TypeInfo*> All() const;

private:
    std::map<std::string, TypeInfo*, std::less<>> types_;
};

}  // namespace engine

// In the class body: gives the type its runtime type data. `Parent` is the nearest registered ancestor
// (engine::Component at the root).
#define ENGINE_COMPONENT(Type, Parent)                   \
public:                                                  \
    static ::engine::TypeInfo& StaticType();             \
    const ::engine::TypeInfo& GetType() const override { \
        return Type::StaticType();                       \
    }                                                    \
    using RegisteredParent = Parent;                     \
                                                         \
private:

// In one .cpp: registers the type; the optional block registers its methods callable by name:
//   ENGINE_REGISTER_COMPONENT(Foo) { type.Method("Bar", &Foo::Bar); }
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_COMPONENT_NAMED(Type, #Type)
#define ENGINE_REGISTER_COMPONENT_NAMED(Type, NameText)                                             \
    static void engine_register_methods_##Type(::engine::TypeInfo& type);                           \
    ::engine::TypeInfo& Type::StaticType() {                                                        \
        static ::engine::TypeInfo* info = [] {                                                      \
            auto* created = new ::engine::TypeInfo(NameText, &Type::RegisteredParent::StaticType(), \
                                                   ::engine::detail::FactoryFor<Type>(),            \
                                                   ::engine::detail::OverridesUpdate<Type>());      \
            engine_register_methods_##Type(*created);                                               \
            ::engine::ComponentRegistry::Instance().Add(*created);                                  \
            return created;                                                                         \
        }();                                                                                        \
        return *info;                                                                               \
    }                                                                                               \
    static const ::engine::TypeInfo& engine_registered_##Type = Type::StaticType();                 \
    static void engine_register_methods_##Type([[maybe_unused]] ::engine::TypeInfo& type)

namespace engine::detail {
// `&T::Update` names the class that declares the Update found for T, so this holds exactly when T
// or one of its ancestors below Component overrides it.
template <class T>
constexpr bool OverridesUpdate() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
}

template <class T>
std::function<std::unique_ptr<Component>()> FactoryFor() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
        return {};
    } else {
        return [] { return std::unique_ptr<Component>(new T()); };
    }
}
}  // namespace engine::detail
