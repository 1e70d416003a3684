#pragma once
// What the kitchen's popups share: each points at the oven it serves with a tip placed at that
// oven's x and mirrored for the two right-hand ovens, and each keeps the kitchen's close button off
// while it is open.
#include <array>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Brisolo::UI {

class KitchenOfSkillsViewController;

// The registered kitchen controller; null when there is none.
KitchenOfSkillsViewController* FindKitchenController();
// Turns the kitchen's close button on or off, when the kitchen is there.
void ToggleKitchenExit(bool interactable);
// The x of the tip for `ovenIndex` (clamped into the table).
float TipX(const std::array<float, 4>& positions, std::int32_t ovenIndex);
// Moves the tip to x (y kept) and mirrors it for ovens 2 and 3.
void PlaceTip(const engine::Ref<engine::SceneObject>& tip, float x, std::int32_t ovenIndex);

}  // namespace Brisolo::UI
