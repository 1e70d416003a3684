#pragma once
// A node of a scene: name, active flag, transform, ordered children and ordered components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
public:
    explicit SceneObject(std::string name = "GameObject");
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Root/Child/Leaf" within its scene.
    std::string Path() const;

    Scene* GetScene() const { return scene_; }
    SceneObject* Parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the root of its scene), last among the children.
    void SetParent(SceneObject* parent);
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    SceneObject* FindChild(std::string_view name) const;
    // A descendant by relative path "A/B/C".
    SceneObject* FindPath(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and SetParent, so the frame reads it without a walk.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform transform;
    Affine2D LocalToWorld() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Vec2 WorldScale() const;

    // Components in authored order.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        // T itself says whether it updates, also when it is an unregistered subclass.
        Attach(std::move(component), detail::OverridesUpdate<T>());
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        return Attach(std::move(component), false);
    }

    // The first component that is a T (subclasses match), enabled or not.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (T* typed = As<T>(*c)) return typed;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (c->IsDestroying()) continue;
            if (T* typed = As<T>(*c)) found.push_back(typed);
        }
        return found;
    }

    // `component` as a T, or null. A registered component type is checked through the engine's own
    // type data (a walk up a few parents); interfaces and other types fall back to dynamic_cast,
    // which compares type names across the game's libraries.
    template <class T>
    static T* As(Component& component) {
        if constexpr (IsRegisteredType<T>()) {
            return component.GetType().IsA(T::StaticType()) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }
    // Self first, then the children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&found](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&found](const SceneObject& o) {
            for (T* c : o.GetComponents<T>()) found.push_back(c);
            return false;
        });
        return found;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }

    // Visits this object and its descendants depth first until `visit` answers true.
    template <class F>
    bool Walk(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy()) return false;
        if (visit(*this)) return true;
        for (const auto& child : children_) {
            if (child->IsDestroying()) continue;
            if (child->Walk(includeInactive, visit)) return true;
        }
        return false;
    }

private:
    // True when T itself declares its type data (ENGINE_COMPONENT), not only an ancestor of it.
    template <class T>
    static constexpr bool IsRegisteredType() {
        if constexpr (requires { &T::GetType; })
            return std::is_same_v<decltype(&T::GetType), const TypeInfo& (T::*)() const>;
        else
            return false;
    }

    friend class Scene;
    friend class Engine;
    friend class Lifecycle;

    Component* Attach(std::unique_ptr<Component> component, bool updates);
    void SetSceneRecursive(Scene* scene);
    // Derives the cached flag from the parent's; the subtree follows when it changes.
    void RefreshActiveInHierarchy();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
