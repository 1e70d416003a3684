#pragma once
// The upgrade tutorial's authored steps: the guide's words, the balloon's side and height, the
// spotlight's shape and target, and which steps show the next button or allow a tab change.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

enum class SpotlightSize : std::int32_t { Closed = 0, Buttons = 1, Oven = 2, BigImage = 3, Upgrade = 4 };

enum class SpotlightObjects : std::int32_t {
    None = 0,
    SectionShop1 = 1,
    SectionShop2 = 2,
    SectionShop3 = 3,
    OvenButton = 4,
    BigImage = 5,
    UpgradeButton = 6,
    CloseButton = 7
};

struct UpgradeTutorialStep {
    bool hasButton = false;
    bool isRightSide = false;
    bool isUpSide = false;
    bool isMiddleSide = false;
    bool isDownSide = false;
    bool isSectionChanger = false;
    std::string conversationKey;
    SpotlightSize spotlightSize = SpotlightSize::Closed;
    SpotlightObjects spotlightFocus = SpotlightObjects::None;
};
ENGINE_JSON_RECORD(UpgradeTutorialStep, hasButton, isRightSide, isUpSide, isMiddleSide, isDownSide,
                   isSectionChanger, conversationKey, spotlightSize, spotlightFocus)

struct UpgradeTutorialRecipe {
    std::vector<UpgradeTutorialStep> steps;
};
ENGINE_JSON_RECORD(UpgradeTutorialRecipe, steps)

namespace Brisolo::UI::UpgradeTutorialNames {

// The spotlight's animation trigger for each shape.
const char* TriggerOf(SpotlightSize size);
const char* NameOf(SpotlightSize size);
const char* NameOf(SpotlightObjects focus);

}  // namespace Brisolo::UI::UpgradeTutorialNames
