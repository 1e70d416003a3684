#pragma once
// What one stat row of an upgradable shows at an upgrade level: whether the stat applies, the two
// fill bars (upgrades of this stat reached, and reached after the next one) and the value with its
// change in a green tag. The screens put it on their widgets.
#include <optional>
#include <string>

#include "engine/core/EnumNames.h"
#include "game/content/Upgradable.h"

namespace Brisolo::UI {

enum class UpgradableInfoType : int { BurnTime = 0, Patience = 1, Slot = 2, XP = 3, SC = 4, Speed = 5 };

inline const engine::EnumNames<UpgradableInfoType>& EnumNamesOf(UpgradableInfoType) {
    static const engine::EnumNames<UpgradableInfoType> names{{UpgradableInfoType::BurnTime, "BurnTime"},
                                                             {UpgradableInfoType::Patience, "Patience"},
                                                             {UpgradableInfoType::Slot, "Slot"},
                                                             {UpgradableInfoType::XP, "XP"},
                                                             {UpgradableInfoType::SC, "SC"},
                                                             {UpgradableInfoType::Speed, "Speed"}};
    return names;
}

struct UpgradeStatRow {
    static constexpr const char* colorGreen = "<color=green>";
    static constexpr const char* endColor = "</color>";

    bool shown = false;
    float yellowFill = 0;
    float greenFill = 0;
    // Each unset member leaves its widget as it was.
    std::optional<std::string> info;
    std::optional<bool> infoShown;
    std::optional<bool> greenShown;
    std::optional<bool> labelsShown;  // the row's two authored labels
};

// The row of `type` at `currentLevel`; hidden (logged) when the level is not one of the item's.
UpgradeStatRow BuildStatRow(UpgradableInfoType type, const Models::Upgradable& upgradable, int currentLevel);
// The value at the next level written plainly, as the row reads once that upgrade is shown; none past
// the last level.
std::optional<std::string> NextValueText(UpgradableInfoType type, const Models::Upgradable& upgradable,
                                         int currentLevel);

}  // namespace Brisolo::UI
