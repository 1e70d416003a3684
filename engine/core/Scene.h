/*
 * Owns its root objects through unique pointers and lends them out read-only, while the friend
 * classes can reach the list itself. Name and handle are fixed at construction; the rest of the
 * identity is filled in later by SetIdentity.
 */
#pragma once
// A loaded scene: its identity (name, GUID, build index, asset key) and its root objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, std::uint64_t handle);
    ~Scene();

    const std::string& Name() const { return name_; }
    const std::string& Guid() const { return guid_; }
    const std::string& Key() const { return key_; }
    int BuildIndex() const { return buildIndex_; }
    std::uint64_t Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }

    void SetIdentity(std::string guid, std::string key, int buildIndex);
    void SetLoaded(bool loaded) { loaded_ = loaded; }

    // A reference to the live list: adding, moving or releasing a root while looping over it
    // invalidates the iterators.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    SceneObject* FindRoot(std::string_view name) const;
    // "Root/Child/Leaf".
    SceneObject* FindPath(std::string_view path) const;

private:
    friend class SceneObject;
    friend class Engine;
    friend class Lifecycle;

    void AdoptRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* object);

    std::string name_;
    std::string guid_;
    std::string key_;
    // Stays -1 until SetIdentity is called, and SceneSystem's unload by build index accepts only
    // indexes from 0 up.
    int buildIndex_ = -1;
    std::uint64_t handle_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
