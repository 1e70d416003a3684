/*
 * Fills in one goal icon from values its caller has already worked out. Init sets the result mark
 * and the number separately, and skips either one when its reference is unset.
 */
#include "game/gameplay/level/GoalComponent.h"

#include "engine/core/SceneObject.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(GoalComponent) {}

void GoalComponent::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("completedImage", completedImage);
    visitor.Field("completedYesSprite", completedYesSprite);
    visitor.Field("completedNoSprite", completedNoSprite);
    visitor.Field("numberText", numberText);
    visitor.Field("goalNameText", goalNameText);
}

void GoalComponent::Init(bool completed, bool useNumber, int numberValue, bool endGame) {
    if (engine::Image* mark = completedImage.Get()) {
        mark->GetSceneObject()->SetActive(endGame);
        // The sprite is loaded only when the mark is shown, so an in-level icon requests neither
        // address.
        if (endGame) mark->LoadSprite(completed ? completedYesSprite : completedNoSprite);
    }
    if (engine::Text* number = numberText.Get()) {
        number->SetText(std::to_string(numberValue));
        number->GetSceneObject()->SetActive(useNumber);
    }
}

}  // namespace Brisolo
