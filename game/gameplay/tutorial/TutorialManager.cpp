#include "game/gameplay/tutorial/TutorialManager.h"

#include "game/frame/TutorialGate.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TutorialManager) {}

void TutorialManager::OnInitialize() {
    // Asks whichever manager is live at delivery time, so a gate outlives the manager that set it.
    TutorialGate::Install([]() -> std::optional<bool> {
        const TutorialManager* tutorial = GetInstance();
        if (!tutorial) return std::nullopt;
        return tutorial->IsTutorialActive;
    });
}

void TutorialManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("IsTutorialActive", IsTutorialActive);
}

}  // namespace Brisolo::Gameplay
