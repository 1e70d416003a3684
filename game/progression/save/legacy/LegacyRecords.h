#pragma once
// The records of the older version's save, as the import reads them. Every number is kept within its
// field's type range; nothing is held to the game's caps here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Brisolo::Utils {

struct CreditsFile {
    std::int32_t kCreditNoAds = 0;
    std::int32_t kCreditHardCurrency = 0;
    std::int32_t kCreditSoftCurrency = 0;
    std::int32_t kCreditTrials = 0;
    std::int32_t kCreditCraftingCurrency = 0;
    std::int32_t kCreditsCoinRainPowerUp = 0;
    std::int32_t kCreditsPatiencePowerUp = 0;
    std::int32_t kCreditsSpeedPowerUp = 0;
};

struct CraftingSaveFile {
    std::int32_t currentOwnedSlots = 0;
    std::int32_t currentMaterialsLimitLevel = 0;
};

struct PowerUpSaveFile {
    std::string state;
};

struct PlayerLevelSaveFile {
    std::int32_t level = 0;
    std::int32_t experience = 0;
};

struct RestaurantLevelSaveFile {
    bool servedAllCustomers = false;
    std::int32_t stars = 0;
    bool completed = false;
    bool locked = false;
    bool starsRewardClaimed = false;
};

struct RestaurantLevelSaveFileList {
    std::vector<RestaurantLevelSaveFile> levels;
};

struct UpgradableSaveFile {
    std::string id;
    std::int32_t level = 0;
};

struct RestaurantSaveFile {
    std::string restaurantName;
    bool open = false;
    std::optional<std::int32_t> restaurantLevel;  // levelInfo.restaurantLevel; none without levelInfo
    std::vector<RestaurantLevelSaveFileList> seasonLevels;
    std::vector<RestaurantLevelSaveFileList> seasonLevelsHardMode;
    std::optional<std::vector<UpgradableSaveFile>> upgradableSaveFiles;  // none when the table failed
};

}  // namespace Brisolo::Utils
