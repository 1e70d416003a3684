#pragma once
// One step of a recipe tutorial, and the probe that stations, the cook and customers publish when
// something happens (a probe carries only the type, the object id and the order id).
#include <string>

#include "game/gameplay/tutorial/EStepType.h"

namespace Brisolo::Gameplay {

struct TutorialStep {
    std::string objectId;  // a station type key, "customerChair", "recipeBook", or empty
    EStepType tutorialStepType = EStepType::CustomerStep;
    int orderID = 0;  // order index of the named station

    // Whether this step names the station (type key, order index).
    bool Names(const std::string& type, int orderIndex) const {
        return objectId == type && orderID == orderIndex;
    }
};

// A probe of the given type from the station (type key, order index).
TutorialStep TutorialProbe(EStepType type, std::string objectId, int orderID);

}  // namespace Brisolo::Gameplay
