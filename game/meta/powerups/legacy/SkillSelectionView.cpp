/*
 * Opens and closes a popup with a single button. Start ties the button to Close, and both methods
 * address the popup by its controller type, so the component keeps no state about being open.
 */
#include "game/meta/powerups/legacy/SkillSelectionView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/legacy/QueueView.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SkillSelectionViewController) {}
ENGINE_REGISTER_COMPONENT(SkillSelectionView) {
    type.Method("Close", &SkillSelectionView::Close);
    type.Method("OpenView", &SkillSelectionView::OpenView);
}

void SkillSelectionView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("closeButton", closeButton);
}

void SkillSelectionView::Start() {
    WireButton(*this, closeButton, [this] { Close(); });
}

void SkillSelectionView::Close() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<SkillSelectionViewController>(true);
}

void SkillSelectionView::OpenView() {
    // Goes through the shared helper, so a controller absent from the scene gives a logged warning
    // and no popup.
    QueueViewOrWarn(ViewType::Of<SkillSelectionViewController>());
}

}  // namespace Brisolo::UI
