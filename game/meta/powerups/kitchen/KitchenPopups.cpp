/*
 * Helpers for the kitchen's popups: they reach the kitchen through the view manager, switch its
 * exit button and place the tip that points at an oven. None keeps state, and a missing manager,
 * view or tip is passed over quietly.
 */
#include "game/meta/powerups/kitchen/KitchenPopups.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsView.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"

namespace Brisolo::UI {

KitchenOfSkillsViewController* FindKitchenController() {
    ViewManager* views = ViewManager::GetInstance();
    return views ? views->GetViewController<KitchenOfSkillsViewController>() : nullptr;
}

void ToggleKitchenExit(bool interactable) {
    if (KitchenOfSkillsViewController* kitchen = FindKitchenController())
        if (KitchenOfSkillsView* view = kitchen->GetKitchenView())
            view->ToggleExitButtonInteractable(interactable);
}

// An index outside 0 to 3 takes the nearest entry: 5 reads positions[3], -1 reads positions[0].
float TipX(const std::array<float, 4>& positions, std::int32_t ovenIndex) {
    return positions[static_cast<std::size_t>(std::clamp<std::int32_t>(ovenIndex, 0, 3))];
}

void PlaceTip(const engine::Ref<engine::SceneObject>& tip, float x, std::int32_t ovenIndex) {
    if (!tip) return;
    engine::Vec2 scale = tip->transform.localScale;
    // Sets the x scale outright to 1 or -1, so a reused tip flips back for ovens 0 and 1.
    scale.x = ovenIndex >= 2 ? -1.0f : 1.0f;
    tip->transform.localScale = scale;
    if (auto* rect = tip->GetComponent<engine::RectTransform>()) {
        engine::Vec2 position = rect->AnchoredPosition();
        position.x = x;
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace Brisolo::UI
