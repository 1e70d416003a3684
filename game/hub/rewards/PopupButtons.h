#pragma once
// What the video pop-ups' buttons share: the views wire their buttons when they start, and each press
// voices "kSFXButtonIn".
#include "game/frame/widgets/ButtonWiring.h"

namespace Brisolo::UI {

void PlayButtonInSound();

}  // namespace Brisolo::UI
