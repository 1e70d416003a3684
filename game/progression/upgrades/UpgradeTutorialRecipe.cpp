/*
 * Turns the tutorial's spotlight shapes and targets into text: trigger names for the animator and
 * readable names for the log.
 */
#include "game/progression/upgrades/UpgradeTutorialRecipe.h"

namespace Brisolo::UI::UpgradeTutorialNames {

// These strings have to match the animator's triggers. A value outside the enum falls through to
// "closed".
const char* TriggerOf(SpotlightSize size) {
    switch (size) {
        case SpotlightSize::Closed:
            return "closed";
        case SpotlightSize::Buttons:
            return "small";
        case SpotlightSize::Oven:
            return "oven";
        case SpotlightSize::BigImage:
            return "big";
        case SpotlightSize::Upgrade:
            return "upgrade";
    }
    return "closed";
}

const char* NameOf(SpotlightSize size) {
    // The order must follow the enum's values, since the value is the index: Oven is 2 and gives
    // names[2].
    static const char* const names[] = {"Closed", "Buttons", "Oven", "BigImage", "Upgrade"};
    const auto index = static_cast<std::size_t>(size);
    return index < std::size(names) ? names[index] : "Closed";
}

const char* NameOf(SpotlightObjects focus) {
    static const char* const names[] = {"None",       "SectionShop1", "SectionShop2",  "SectionShop3",
                                        "OvenButton", "BigImage",     "UpgradeButton", "CloseButton"};
    // A negative value becomes a very large index, so the one comparison below covers both ends.
    const auto index = static_cast<std::size_t>(focus);
    return index < std::size(names) ? names[index] : "None";
}

}  // namespace Brisolo::UI::UpgradeTutorialNames
