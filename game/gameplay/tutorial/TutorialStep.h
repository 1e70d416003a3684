#pragma once
// One step of a recipe tutorial, and the probe that stations, the cook and customers publish when
// something happens (a probe carries only the type, the object id and the order id).
#include <string>

#include "engine/storage/JsonRecord.h"
#include "game/gameplay/tutorial/EStepType.h"

namespace Brisolo::Gameplay {

// The owner's picture; the names are the owner's sprite names in the restaurant's recipe atlas.
enum class OwnerHappyness : std::int32_t { normal = 0, happy = 1, sad = 2, manager_A = 3, manager_B = 4 };
const char* OwnerSpriteName(OwnerHappyness happyness);

// Where the owner balloon sits and whether it shows its button.
struct BallonLocalization {
    bool isRightPosition = false;
    bool isDownPosition = false;
    bool hasButton = false;
};
ENGINE_JSON_RECORD(BallonLocalization, isRightPosition, isDownPosition, hasButton)

// A spotlight offset in world units.
struct StepOffset {
    float x = 0;
    float y = 0;
};
ENGINE_JSON_RECORD(StepOffset, x, y)

struct TutorialStep {
    std::string objectId;  // a station type key, "customerChair", "recipeBook", or empty
    EStepType tutorialStepType = EStepType::CustomerStep;
    int orderID = 0;  // order index of the named station
    OwnerHappyness ownerHappyness = OwnerHappyness::normal;
    std::string dialogueLocalizationID;
    std::string buttonLocalizationID;
    StepOffset offset;  // spotlight offset from the named station, world units
    bool hasSpotlight = false;
    bool changeStep = false;  // left as soon as it has run
    BallonLocalization ballonLocalization;

    // Whether this step names the station (type key, order index).
    bool Names(const std::string& type, int orderIndex) const {
        return objectId == type && orderID == orderIndex;
    }
    // A probe advances the step it equals in type, object id and order id.
    bool MatchesProbe(const TutorialStep& probe) const {
        return tutorialStepType == probe.tutorialStepType && Names(probe.objectId, probe.orderID);
    }
};

ENGINE_JSON_RECORD(TutorialStep, objectId, tutorialStepType, orderID, ownerHappyness, dialogueLocalizationID,
                   buttonLocalizationID, offset, hasSpotlight, changeStep, ballonLocalization)

// A probe of the given type from the station (type key, order index).
TutorialStep TutorialProbe(EStepType type, std::string objectId, int orderID);

}  // namespace Brisolo::Gameplay
