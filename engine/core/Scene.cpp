/*
 * Looks up a scene's root objects and moves their ownership in and out of its list.
 * SceneObject::SetParent uses ReleaseRoot and AdoptRoot as a pair when an object leaves or joins
 * the roots.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name, std::uint64_t handle) : name_(std::move(name)), handle_(handle) {}

Scene::~Scene() = default;

void Scene::SetIdentity(std::string guid, std::string key, int buildIndex) {
    guid_ = std::move(guid);
    key_ = std::move(key);
    buildIndex_ = buildIndex;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& root : roots_) {
        if (!root->IsDestroying() && root->Name() == name) return root.get();
    }
    return nullptr;
}

// For "A/B/C" the root "A" is found here and "B/C" is left to that object; without a slash the
// root itself is the answer.
SceneObject* Scene::FindPath(std::string_view path) const {
    const auto slash = path.find('/');
    SceneObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    return root->FindPath(path.substr(slash + 1));
}

void Scene::AdoptRoot(std::unique_ptr<SceneObject> object) {
    // The parent is cleared first because the active flag is derived from it.
    object->parent_ = nullptr;
    object->RefreshActiveInHierarchy();
    object->SetSceneRecursive(this);
    roots_.push_back(std::move(object));
}

std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject* object) {
    auto it =
        std::find_if(roots_.begin(), roots_.end(), [object](const auto& r) { return r.get() == object; });
    // Null when the object is not a root here; otherwise the caller becomes its owner.
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots_.erase(it);
    return released;
}

}  // namespace engine
