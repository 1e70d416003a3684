/*
 * Maintains the object tree: who owns whom, which scene an object is in, whether it is active, and
 * where it sits in the world. Each object is owned by its parent's child list or, for a root, by
 * its scene, and the parent and scene pointers must change along with that list. SetActive and
 * SetParent first bring the cached active flags up to date and only then tell the Lifecycle. World
 * transforms are not cached but worked out from the parents on each call.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go first, while this object is still whole.
    children_.clear();
    components_.clear();
}

std::string SceneObject::Path() const {
    std::string path = name_;
    // Grows from the leaf to the root: "Leaf", "Child/Leaf", "Root/Child/Leaf".
    for (const SceneObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

void SceneObject::RefreshActiveInHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend only on this flag, so when it is unchanged the subtree is already right.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy_;
    Engine& engine = Engine::Current();
    // Only a change of the effective flag is reported: switching on an object under an inactive
    // parent sets activeSelf_ and nothing more.
    if (!wasActive && isActive)
        engine.GetLifecycle().OnActivated(*this);
    else if (wasActive && !isActive)
        engine.GetLifecycle().OnDeactivated(*this);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (!child->IsDestroying() && child->name_ == name) return child.get();
    }
    return nullptr;
}

// An empty path gives this object itself. Each step goes through FindChild, so objects being
// destroyed are not found.
SceneObject* SceneObject::FindPath(std::string_view path) const {
    const SceneObject* current = this;
    while (current && !path.empty()) {
        const auto slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(current);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    // The index counts the list without this object: with four siblings, index 9 is held to 3,
    // which puts it last again.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
    Engine::Current().GetLifecycle().NoteHierarchyChange();
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // cannot move under its own subtree
    }
    // Read before the move, since the new parent may change the flag and the difference decides
    // which notice is sent.
    const bool wasActive = activeInHierarchy_;
    // Holds ownership while the object is in neither list; without it, erasing the old entry would
    // destroy the object.
    std::unique_ptr<SceneObject> self;
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = scene_->ReleaseRoot(this);
    }
    if (parent) {
        parent_ = parent;
        // The new parent may belong to another scene, so the whole subtree takes over its scene
        // pointer.
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        scene_->AdoptRoot(std::move(self));
    }
    RefreshActiveInHierarchy();
    const bool isActive = activeInHierarchy_;
    Engine& engine = Engine::Current();
    engine.GetLifecycle().NoteHierarchyChange();
    if (!wasActive && isActive)
        engine.GetLifecycle().OnActivated(*this);
    else if (wasActive && !isActive)
        engine.GetLifecycle().OnDeactivated(*this);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Recurses up to the root, so the cost grows with depth.
Affine2D SceneObject::LocalToWorld() const {
    Affine2D local = Affine2D::FromTransform(transform);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Vec2 SceneObject::WorldPosition() const {
    return parent_ ? parent_->LocalToWorld().Apply(transform.localPosition.xy())
                   : transform.localPosition.xy();
}

void SceneObject::SetWorldPosition(Vec2 position) {
    // A local position is measured in the parent's space, so the parent's transform is undone
    // first. The z coordinate is left as it is.
    Vec2 local = parent_ ? parent_->LocalToWorld().Inverse().Apply(position) : position;
    transform.localPosition.x = local.x;
    transform.localPosition.y = local.y;
}

// Multiplies the scales along the parent chain and ignores rotation: 2 under a parent of 3 and a
// grandparent of 0.5 gives 3.
Vec2 SceneObject::WorldScale() const {
    Vec2 scale = transform.localScale;
    for (const SceneObject* p = parent_; p; p = p->parent_) {
        scale.x *= p->transform.localScale.x;
        scale.y *= p->transform.localScale.y;
    }
    return scale;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, bool updates) {
    Component* raw = component.get();
    // Owner and update flag are set before the Lifecycle hears of the component, so it can rely on
    // both.
    raw->owner_ = this;
    raw->updates_ = updates || raw->GetType().Updates();
    components_.push_back(std::move(component));
    Engine::Current().GetLifecycle().OnComponentAttached(*raw);
    return raw;
}

}  // namespace engine
