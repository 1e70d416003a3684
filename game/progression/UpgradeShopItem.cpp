/*
 * Decides how an upgradable appears in the upgrade shop and carries out its purchase. Buying
 * rebuilds the same description from the player's current level instead of relying on what a
 * screen showed, and goes on only if the item is idle and has a price. It then takes the currency
 * and records a running upgrade with its end time as text. A tutorial purchase still needs enough
 * currency, but is not charged and ends at once.
 */
#include "game/progression/UpgradeShopItem.h"

#include "engine/core/Log.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/frame/save/SaveClock.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::Managers::UpgradeShopItem {

// Being locked and being shown as locked differ: decorations are never shown locked, nor is the
// oven of the coffee shop, whatever their unlock info says.
bool ShownLocked(const Models::Upgradable& upgradable, const std::string& restaurantId) {
    if (!upgradable.unlockInfo || !upgradable.unlockInfo->locked) return false;
    if (upgradable.upgradableType == Models::UpgradableType::Decoration) return false;
    return !(restaurantId == GameConstants::RESTAURANT_COFFEE_SHOP &&
             upgradable.key == Models::Text(GameConstants::OVEN_UPGRADABLE_KEY));
}

// The checks run in order of precedence: locked, last level, running, then idle with a price.
// Picture, duration and points are filled in before them, so they are present in each state when
// the level has an entry.
Description Describe(const Models::Upgradable& upgradable, int level, bool running, int levelsPerSeason,
                     const std::string& restaurantId) {
    Description item;
    item.level = level;
    const auto& levels = upgradable.upgradeLevelInfos;
    if (level >= 0 && static_cast<std::size_t>(level) < levels.size()) {
        const Models::UpgradableLevelInfo& info = levels[static_cast<std::size_t>(level)];
        // An image name of "0" counts as no picture, like an empty one.
        if (info.upgradableImageName && !info.upgradableImageName->empty() &&
            *info.upgradableImageName != "0")
            item.picture = info.upgradableImageName;
        item.durationSeconds = info.GetUpgradeTime();
        item.xpReward = info.xpReward;
    }
    if (ShownLocked(upgradable, restaurantId)) {
        item.state = State::Locked;
        // Turns season and level into one running number: season 2 level 3 with 30 levels per
        // season gives 3 + 30 * 1 = 33.
        item.unlockLevelNumber =
            upgradable.unlockInfo->level + levelsPerSeason * (upgradable.unlockInfo->season - 1);
        return item;
    }
    // An upgrade needs a following entry: with 3 levels, 0 and 1 can be upgraded and 2 is the
    // last. A negative level ends here too, so an idle item has a valid index.
    if (level < 0 || static_cast<std::size_t>(level) + 1 >= levels.size()) {
        item.state = State::LastLevel;
        return item;
    }
    if (running) {
        item.state = State::Running;
        return item;
    }
    if (static_cast<std::size_t>(level) < upgradable.upgradeCurrencyCredits.size()) {
        const auto& price = upgradable.upgradeCurrencyCredits[static_cast<std::size_t>(level)];
        item.softPrice = price.softCurrency;
        item.hardPrice = price.hardCurrency;
    }
    return item;
}

bool Buy(const Models::Upgradable& upgradable, const std::string& restaurantId,
         const std::string& localizedName, bool tutorial) {
    PlayerManager* player = PlayerManager::GetInstance();
    PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance();
    const std::string key = upgradable.key.value_or("");
    if (!player || !economy) {
        engine::Log::Error("No player or wallet to buy the upgrade of \"{}\"", key);
        return false;
    }
    // The 0 passed below for levels per season affects only the shown unlock number, which buying
    // does not read.
    const int level = player->GetUpgradableLevel(restaurantId, key);
    const Description item =
        Describe(upgradable, level, player->CheckUpgradeInProgress(restaurantId, key), 0, restaurantId);
    // The price entry is tested as well, because the description stays idle when the level has
    // none. The state test comes first and rules out a negative level before the cast.
    if (item.state != State::Idle ||
        static_cast<std::size_t>(level) >= upgradable.upgradeCurrencyCredits.size()) {
        engine::Log::Error("The upgrade of \"{}\" at level {} cannot be bought now", key, level);
        return false;
    }
    const auto& price = upgradable.upgradeCurrencyCredits[static_cast<std::size_t>(level)];
    if (!economy->CheckCurrency(price.softCurrency, price.hardCurrency)) return false;
    engine::Log::Info("Started counting time of : {} and the timer is : {}", key, item.durationSeconds);
    if (!tutorial) economy->RemoveCurrency(price.softCurrency, price.hardCurrency);
    const engine::DateTime end =
        tutorial ? SaveClock().Now() : SaveClock().Now().AddSeconds(item.durationSeconds);
    // The level stored is the one being left; finishing the upgrade raises the item to that level
    // + 1.
    player->AddUpgradeInProgress(restaurantId, key, level, JsonDateTime::ToText(end), item.xpReward,
                                 localizedName, tutorial);
    // The tutorial's end time is already now, so the check is run at once instead of waiting for a
    // later one.
    if (tutorial) player->CheckAndUpdateUpgradeInProgress(restaurantId, true);
    return true;
}

}  // namespace Brisolo::Managers::UpgradeShopItem
