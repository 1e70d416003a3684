/*
 * Shows a level cell's star by switching two scene objects; a reference that is not set is
 * skipped.
 */
#include "game/frame/widgets/effects/SmallStar.h"

namespace Brisolo {

ENGINE_REGISTER_COMPONENT(SmallStar) {}

void SmallStar::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("yellowStar", yellowStar);
    visitor.Field("grayStar", grayStar);
}

void SmallStar::SetStar(bool achieved) {
    if (yellowStar) yellowStar->SetActive(achieved);
    if (grayStar) grayStar->SetActive(!achieved);
}

// Leaves the yellow star as it is, unlike SetStar, which sets both.
void SmallStar::EnableGrayStar(bool enable) {
    if (grayStar) grayStar->SetActive(enable);
}

}  // namespace Brisolo
