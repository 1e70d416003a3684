#include "game/gameplay/tutorial/TutorialManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TutorialManager) {}

void TutorialManager::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("IsTutorialActive", IsTutorialActive);
}

}  // namespace Brisolo::Gameplay
