/*
 * Fills a banner with one item for each chosen power-up: the controller hands its list to the view
 * once, in OnStart, so the list has to be set before then.
 */
#include "game/hub/level/unopened/GamePlayStartView.h"

#include "engine/core/Instantiate.h"
#include "game/meta/powerups/legacy/PowerUpItemShow.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GamePlayStartView) {}
ENGINE_REGISTER_COMPONENT(GamePlayStartViewController) {}

void GamePlayStartView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("powerUpsHolder", powerUpsHolder);
    visitor.Field("powerUpItemTemplate", powerUpItemTemplate);
}

void GamePlayStartView::Init(const std::vector<PowerUpData>& datas) {
    // Both the template and its parent are needed to make a copy.
    if (!powerUpItemTemplate || !powerUpsHolder) return;
    for (const PowerUpData& data : datas) {
        engine::SceneObject& copy = engine::Instantiate(*powerUpItemTemplate, powerUpsHolder.Get());
        // Makes the copy visible even when the template itself is kept inactive.
        copy.SetActive(true);
        if (auto* item = copy.GetComponent<PowerUpItemShow>()) item->Init(data);
    }
}

void GamePlayStartViewController::OnStart() {
    if (auto* view = GetSceneObject()->GetComponent<GamePlayStartView>()) view->Init(selectedPowerUps);
}

}  // namespace Brisolo::UI
