#pragma once
// What the video pop-ups' buttons share: the views wire their buttons when they start, replacing any
// listener the layout gave them, and each press voices "kSFXButtonIn".
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brisolo::UI {

void WireButton(engine::Component& owner, const engine::Ref<engine::Button>& button,
                std::function<void()> action);
void PlayButtonInSound();

}  // namespace Brisolo::UI
