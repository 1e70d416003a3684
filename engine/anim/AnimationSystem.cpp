/*
 * Advances registered components once per OnAnimate call, in the order they were added. Of keeps
 * one system as an engine service, and its constructor and destructor join and leave the engine's
 * frame systems. Add and Remove edit the live list while OnAnimate walks a copy; the copy shares
 * its entries, so the removed flag reaches a walk under way.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ErrorContainment.h"
#include "engine/core/SceneObject.h"

namespace engine {

AnimationSystem::AnimationSystem(Engine& engine) : engine_(engine) {
    engine_.AddFrameSystem(*this);
}

AnimationSystem::~AnimationSystem() {
    engine_.RemoveFrameSystem(*this);
}

AnimationSystem& AnimationSystem::Of(Engine& engine) {
    if (auto* system = engine.Service<AnimationSystem>()) return *system;
    return engine.SetService(std::make_shared<AnimationSystem>(engine));
}

void AnimationSystem::Add(Component& component, Animated& animated) {
    // A second Add moves the component to the end rather than advancing it twice a frame.
    Remove(component);
    entries_.push_back(std::make_shared<Entry>(Entry{Ref<Component>(&component), &animated}));
}

void AnimationSystem::Remove(const Component& component) {
    std::erase_if(entries_, [&component](const std::shared_ptr<Entry>& e) {
        Component* live = e->component.Get();
        // Entries whose component is already gone are swept out along with the one asked for.
        if (live && live != &component) return false;
        e->removed = true;
        return true;
    });
}

void AnimationSystem::OnAnimate() {
    // A snapshot: an animation event may enable, disable or destroy components.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
        Component* component = entry->component.Get();
        if (entry->removed || !component || !component->IsActiveAndEnabled()) continue;
        try {
            entry->animated->AdvanceFrame();
        } catch (...) {
            // Looked up again, because the component may have been destroyed before the exception
            // arrived.
            const Component* still = entry->component.Get();
            LogContainedException(still ? still->GetType().Name() + " animation on '" + still->Name() + "'"
                                        : std::string("an animation"));
        }
    }
}

}  // namespace engine
