#pragma once
// The upgrade screens show and hide many optional widgets; an unset one is simply skipped.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Brisolo::UI {

inline void ShowObject(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace Brisolo::UI
