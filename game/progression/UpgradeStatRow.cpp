/*
 * Turns the per-level numbers of an upgradable into what a stat row displays, keeping no state
 * between calls. Value picks the number a stat reads from a level's record and Written makes it
 * text; both public functions go through this pair, so a row and its next-value text are formatted
 * alike. BuildStatRow first checks the level, then decides whether the stat applies, and only then
 * fills the bars and texts.
 */
#include "game/progression/UpgradeStatRow.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Brisolo::UI {
namespace {

double Value(UpgradableInfoType type, const Models::UpgradableLevelInfo& info) {
    switch (type) {
        case UpgradableInfoType::BurnTime:
            return info.overProcessTime;
        case UpgradableInfoType::Patience:
            return info.customerPatienceAdditionalPercentage;
        case UpgradableInfoType::Slot:
            return info.slotsUnlocked;
        case UpgradableInfoType::XP:
            return info.ingredientBaseXP;
        case UpgradableInfoType::SC:
            return info.ingredientBaseSC;
        case UpgradableInfoType::Speed:
            return info.processTime;
    }
    // Reached only by a number outside the enumeration, since each named type returns above.
    return 0;
}

// Patience keeps its fraction; the other stats are cut toward zero, so 2.9 is written as 2.
std::string Written(UpgradableInfoType type, double value) {
    if (type == UpgradableInfoType::Patience) return fmt::format("{}", value);
    return fmt::format("{}", static_cast<long long>(value));
}

// The rows whose item opens its next value one level early: hidden at the level before the last.
bool ChecksNextLevelAgainstMax(UpgradableInfoType type) {
    return type == UpgradableInfoType::Slot || type == UpgradableInfoType::SC;
}

// At the last level these rows drop their change text; the others drop their two labels.
bool HidesInfoAtLastLevel(UpgradableInfoType type) {
    return type == UpgradableInfoType::BurnTime || type == UpgradableInfoType::Patience ||
           type == UpgradableInfoType::Speed;
}

}  // namespace

UpgradeStatRow BuildStatRow(UpgradableInfoType type, const Models::Upgradable& upgradable, int currentLevel) {
    UpgradeStatRow row;
    const auto& levels = upgradable.upgradeLevelInfos;
    const int n = static_cast<int>(levels.size());
    const int c = currentLevel;
    if (c < 0 || c >= n) {
        engine::Log::Error("Upgradable \"{}\" has no level {} to show", upgradable.key.value_or(""), c);
        return row;
    }
    // Indexes without a check: the range test above covers c, and c + 1 may be read only when
    // `last` is false.
    auto v = [&](int level) { return Value(type, levels[static_cast<std::size_t>(level)]); };
    const bool last = c + 1 >= n;
    const int reach = ChecksNextLevelAgainstMax(type) ? c + 1 : c;
    const bool firstTest = reach < upgradable.maxLevel || v(c) != 0;
    // Patience is judged by the next level's value, so a bonus that starts from 0 still shows its
    // row; the other stats need a current value that is not 0.
    const double changeOn = type == UpgradableInfoType::Patience && !last ? v(c + 1) : v(c);
    // `last` has to be tested first, because at the last level v(c + 1) would read past the
    // vector.
    const bool secondTest = last || (changeOn != 0 && v(c + 1) != v(c));
    if (!firstTest || !secondTest) return row;
    row.shown = true;
    if (last) {
        row.yellowFill = 1;
        row.greenFill = 0;
        if (HidesInfoAtLastLevel(type))
            row.infoShown = false;
        else
            row.labelsShown = false;
        return row;
    }
    // Only level changes that alter this stat count as steps. With the values 5, 5, 7, 9 at level
    // 1 there are 2 steps and none reached, so yellow is 0 and green 1/2. `steps` is at least 1
    // here, because secondTest required v(c + 1) to differ from v(c), so the divisions are sound.
    int steps = 0, reached = 0;
    for (int i = 0; i + 1 < n; ++i) {
        if (v(i) == v(i + 1)) continue;
        ++steps;
        if (i < c) ++reached;
    }
    row.yellowFill = static_cast<float>(reached) / static_cast<float>(steps);
    row.greenFill = static_cast<float>(reached + 1) / static_cast<float>(steps);
    const bool speed = type == UpgradableInfoType::Speed;
    // Speed is a process time that shrinks with upgrades, so its difference is taken the other way
    // round and the minus sign written by hand: 8 to 6 reads "8", then "-2s" in green.
    const double change = speed ? v(c) - v(c + 1) : v(c + 1) - v(c);
    const bool seconds = speed || type == UpgradableInfoType::BurnTime;
    row.info = Written(type, v(c)) + UpgradeStatRow::colorGreen + (speed ? "-" : "+") +
               Written(type, change) + (seconds ? "s" : "") + UpgradeStatRow::endColor;
    row.infoShown = true;
    row.greenShown = true;
    return row;
}

std::optional<std::string> NextValueText(UpgradableInfoType type, const Models::Upgradable& upgradable,
                                         int currentLevel) {
    const auto next = static_cast<std::size_t>(currentLevel + 1);
    if (currentLevel < 0 || next >= upgradable.upgradeLevelInfos.size()) return std::nullopt;
    return Written(type, Value(type, upgradable.upgradeLevelInfos[next]));
}

}  // namespace Brisolo::UI
