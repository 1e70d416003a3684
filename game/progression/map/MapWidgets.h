#pragma once
// Small helpers the map's screens share for their optional widgets.
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI::MapWidgets {

// Shows or hides the object when the reference is set.
inline void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Makes `action` the button's only click handler, owned by `owner`.
inline void OnClick(engine::Component& owner, const engine::Ref<engine::Button>& button,
                    std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(owner, std::move(action));
}

}  // namespace Brisolo::UI::MapWidgets
