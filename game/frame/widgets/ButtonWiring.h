#pragma once
// Screens wire their buttons when their view starts: the code's action replaces whatever listener the
// layout gave the button, so a button never runs two actions.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI {

// Nothing happens for a missing button; the action lives as long as `owner`.
void WireButton(engine::Component& owner, const engine::Ref<engine::Button>& button,
                std::function<void()> action);

}  // namespace Brisolo::UI
