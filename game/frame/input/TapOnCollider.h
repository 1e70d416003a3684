#pragma once
// Scene objects that answer a tap: the first touch has just ended over this collider, as the main
// camera (found again while it is missing) sees it.
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace Brisolo {

bool FirstTouchEndedOn(const engine::BoxCollider2D* collider, engine::Ref<engine::Camera>& mainCamera);

}  // namespace Brisolo
