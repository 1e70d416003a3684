/*
 * Binds an overlay's labels, bar and pause button to the scene, and offers two static setters that
 * accept a null target.
 */
#include "game/hub/level/unopened/GamePlayView.h"

#include "game/hub/rewards/PopupButtons.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(GamePlayViewController) {}
ENGINE_REGISTER_COMPONENT(GamePlayView) {
    type.Method("PauseGame", &GamePlayView::PauseGame);
}

void GamePlayView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("pauseButton", pauseButton);
    visitor.Field("clientsText", clientsText);
    visitor.Field("timeText", timeText);
    visitor.Field("goldAmmount", goldAmmount);
    visitor.Field("barFill", barFill);
}

void GamePlayView::Awake() {
    // Wired in Awake, with the press going through PauseGame.
    WireButton(*this, pauseButton, [this] { PauseGame(); });
}

void GamePlayView::SetText(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// The fill is stored as given, with no clamping here, so callers keep it within the image's range.
void GamePlayView::SetFillBar(engine::Image* image, float fill) {
    if (image) image->fillAmount = fill;
}

}  // namespace Brisolo::UI
