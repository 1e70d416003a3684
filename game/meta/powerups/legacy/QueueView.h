#pragma once
// The earlier kitchen screens open themselves this way: queued when their controller is in the scene,
// a logged warning otherwise.
#include "game/frame/views/ViewType.h"

namespace Brisolo::UI {

void QueueViewOrWarn(const ViewType& type);

}  // namespace Brisolo::UI
