#pragma once
// Copies of live objects and prefabs. References inside the copied subtree point to the copies;
// references outside it stay as they were. The copy wakes once it is whole.
#include "engine/core/SceneObject.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

// A copy of `original` with its subtree, under `parent` (or a root of the active scene).
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

// A prefab document ({"root": object}); null (with the problems logged) when it cannot be built.
SceneObject* InstantiatePrefab(const Json& prefab, SceneObject* parent = nullptr);

template <class T>
T* Instantiate(const T& component, SceneObject* parent = nullptr) {
    const SceneObject& original = component.gameObject();
    SceneObject& copy = Instantiate(original, parent);
    // The same position among the original object's components of this type.
    auto originals = original.GetComponents<T>();
    auto copies = copy.GetComponents<T>();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == &component) return copies[i];
    }
    return nullptr;
}

}  // namespace engine
