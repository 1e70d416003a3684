#pragma once
// The kinds of recipe-tutorial steps.
#include <cstdint>

namespace Brisolo::Gameplay {

enum class EStepType : std::int32_t {
    CustomerStep = 0,
    ConversationStep = 1,
    RecipePopUp = 2,
    ProcessStep = 3,
    LastStep = 4,
    SpawnClient = 5,
    WaitForClientOrder = 6,
    InteractObject = 7,
    WaitForInteractionFinish = 8,
    ShowText = 9,
    WaitForHideText = 10,
    WaitOverProcess = 11,
    GetCoin = 12,
    SpotlightEndMoving = 13,
    WaitNormalProcess = 14,
    DispenseBeverage = 15,
};

// The type's name, for the step log.
const char* StepTypeName(EStepType type);

}  // namespace Brisolo::Gameplay
