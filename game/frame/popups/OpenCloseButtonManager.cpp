/*
 * Finds a view by its place in the scene and connects two buttons to it by method name. Start runs
 * UpdateButtonsReferences, which has Rebind clear each button that is set, search for the view and
 * subscribe the resulting action. The search goes from the open button's parent to one of its
 * children, then to that child's first child and its first behaviour. A break in this chain gives
 * an empty action and a logged error. The close button is resolved through the open button too, so
 * it gets no action while the open one is missing.
 */
#include "game/frame/popups/OpenCloseButtonManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Brisolo::Utils {

ENGINE_REGISTER_COMPONENT(OpenCloseButtonManager) {}

void OpenCloseButtonManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
    visitor.Field("openButton", openButton);
}

void OpenCloseButtonManager::Start() {
    UpdateButtonsReferences();
}

void OpenCloseButtonManager::UpdateButtonsReferences() {
    if (closeButton) Rebind(*closeButton, "CloseView");
    if (openButton) Rebind(*openButton, "OpenView");
}

void OpenCloseButtonManager::Rebind(engine::Button& button, const std::string& methodName) {
    // Cleared before the search, so a button whose view is not found ends up with no listener
    // instead of an outdated one.
    button.onClick.Clear();
    std::function<void()> action = GetMethod(methodName);
    if (!action) {
        engine::Log::Error("OpenCloseButtonManager on '{}': no view beside the open button has {}", Name(),
                           methodName);
        return;
    }
    button.onClick.Subscribe(*this, std::move(action));
}

std::function<void()> OpenCloseButtonManager::GetMethod(const std::string& methodName) const {
    const engine::SceneObject* target = GetTheLastActiveObjectInCanvas();
    if (!target) return {};
    return MethodInfoToAction(GetMethodInfoFromObject(*target, methodName));
}

engine::SceneObject* OpenCloseButtonManager::GetTheLastActiveObjectInCanvas() const {
    const engine::SceneObject* parent = openButton ? openButton->gameObject().Parent() : nullptr;
    if (!parent) return nullptr;
    // Reverse iterators, not views::reverse, which clang 14 cannot build with this standard library.
    const auto& children = parent->Children();
    // With children A, B (inactive) and C (carrying a button), the walk from the end passes over C
    // and B and returns A.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto& child = *it;
        if (child->IsDestroying() || !child->activeSelf()) continue;
        if (child->GetComponent<engine::Button>()) continue;
        return child.get();
    }
    return nullptr;
}

OpenCloseButtonManager::BoundMethod OpenCloseButtonManager::GetMethodInfoFromObject(
    const engine::SceneObject& object, const std::string& methodName) {
    if (object.Children().empty()) return {};
    const engine::SceneObject& first = *object.Children().front();
    for (const auto& component : first.Components()) {
        // The layout rectangle is the object's placement, not a behaviour.
        if (component->IsDestroying() || dynamic_cast<const engine::RectTransform*>(component.get()))
            continue;
        const engine::MethodInfo* method = component->GetType().FindMethod(methodName);
        // The first behaviour decides alone: if it lacks the method, or the method takes an
        // argument, later components are not tried.
        if (!method || method->argKind != engine::MethodInfo::ArgKind::None) return {};
        return {engine::Ref<engine::Component>(component.get()), methodName};
    }
    return {};
}

std::function<void()> OpenCloseButtonManager::MethodInfoToAction(const BoundMethod& method) {
    if (!method) return {};
    // The reference is tested at each click, so a view destroyed after the wiring makes the click
    // do nothing.
    return [target = method.target, name = method.methodName] {
        if (target) target->CallMethod(name);
    };
}

}  // namespace Brisolo::Utils
