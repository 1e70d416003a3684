/*
 * Turns step types and owner moods into text, and builds the probes that are compared with the
 * step being played.
 */
#include "game/gameplay/tutorial/TutorialStep.h"

#include <iterator>

namespace Brisolo::Gameplay {

// The table is indexed by the enum's numeric value, so its order must follow EStepType: value 3
// gives "ProcessStep".
const char* StepTypeName(EStepType type) {
    static constexpr const char* kNames[] = {"CustomerStep",
                                             "ConversationStep",
                                             "RecipePopUp",
                                             "ProcessStep",
                                             "LastStep",
                                             "SpawnClient",
                                             "WaitForClientOrder",
                                             "InteractObject",
                                             "WaitForInteractionFinish",
                                             "ShowText",
                                             "WaitForHideText",
                                             "WaitOverProcess",
                                             "GetCoin",
                                             "SpotlightEndMoving",
                                             "WaitNormalProcess",
                                             "DispenseBeverage"};
    // A negative value turns into a huge unsigned index, so one bound check covers both ends; with
    // 16 names, 16 and above read "Unknown".
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "Unknown";
}

const char* OwnerSpriteName(OwnerHappyness happyness) {
    switch (happyness) {
        case OwnerHappyness::happy:
            return "happy";
        case OwnerHappyness::sad:
            return "sad";
        case OwnerHappyness::manager_A:
            return "manager_A";
        case OwnerHappyness::manager_B:
            return "manager_B";
        // Covers normal and any number outside the enum, so a step with an unlisted mood still
        // gets a sprite name.
        default:
            return "normal";
    }
}

// The fields left at their defaults play no part in MatchesProbe, which compares just the three
// set here.
TutorialStep TutorialProbe(EStepType type, std::string objectId, int orderID) {
    TutorialStep probe;
    probe.objectId = std::move(objectId);
    probe.tutorialStepType = type;
    probe.orderID = orderID;
    return probe;
}

}  // namespace Brisolo::Gameplay
