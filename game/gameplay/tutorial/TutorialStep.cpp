#include "game/gameplay/tutorial/TutorialStep.h"

namespace Brisolo::Gameplay {

TutorialStep TutorialProbe(EStepType type, std::string objectId, int orderID) {
    TutorialStep probe;
    probe.objectId = std::move(objectId);
    probe.tutorialStepType = type;
    probe.orderID = orderID;
    return probe;
}

}  // namespace Brisolo::Gameplay
