#pragma once
// Texts and numbers that several subsystems share. Split by theme; include this header for all of them.
#include <array>
#include <string>
#include <vector>

#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/config/GameConstantsAnimations.h"
#include "game/frame/config/GameConstantsSounds.h"

namespace Brisolo::GameConstants {

// Build indices of the start-up scenes; build scene 0 is the splash.
inline constexpr int DOWNLOAD_DLC_SCENE_ID = 1;
inline constexpr int PRIVACY_INFO_SCENE_ID = 2;
inline constexpr int LAUNCH_SCENE_ID = 3;

// Remote-content probes: the address of one asset of each remote content group. They must stay in step
// with the asset catalog (a test checks that each resolves). Groups whose own assets the game does not
// ship yet probe the asset that stands in for them (customers are drawn from the character atlas,
// power-up icons live in the icon atlas, the prize machine's restaurants in the map atlas).
inline const std::string FIRST_ASSET_ON_OBJECTS = "prefabs/ErrorManager";
inline const std::string FIRST_ASSET_ON_SCENES = "scenes/map";
inline const std::string FIRST_ASSET_ON_LOADING_ASSET_REFERENCE = "scenes/loading";
inline const std::string FIRST_ASSET_ON_RESTAURANTS_DATA = "CoffeeShop";
inline const std::string FIRST_ASSET_ON_RESTAURANTS_SCENE = "scenes/coffeeshop";
inline const std::string FIRST_ASSET_ON_RESTAURANTS_SPRITE_ATLAS = "atlases/food_coffee_shop";
inline const std::string FIRST_ASSET_ON_CUSTOMERS = "atlases/characters";
inline const std::string FIRST_ASSET_ON_AUDIOS = "kCoffeeShopSoundGroup";
inline const std::string FIRST_ASSET_ON_ATLAS = "atlases/icons";
inline const std::string FIRST_ASSET_ON_GACHA_RESTAURANT_OBJECTS = "atlases/map";
inline const std::string FIRST_ASSET_ON_FONT_ASSETS_AND_OTHERS = "atlases/ui";
inline const std::string LOADING_SCENE_ADDRESS = FIRST_ASSET_ON_LOADING_ASSET_REFERENCE;
// The probes in the order the splash asks for their download size.
inline const std::array<std::string, 11> REMOTE_CONTENT_PROBE_KEYS = {
    FIRST_ASSET_ON_OBJECTS,
    FIRST_ASSET_ON_SCENES,
    FIRST_ASSET_ON_LOADING_ASSET_REFERENCE,
    FIRST_ASSET_ON_RESTAURANTS_DATA,
    FIRST_ASSET_ON_RESTAURANTS_SCENE,
    FIRST_ASSET_ON_RESTAURANTS_SPRITE_ATLAS,
    FIRST_ASSET_ON_CUSTOMERS,
    FIRST_ASSET_ON_AUDIOS,
    FIRST_ASSET_ON_ATLAS,
    FIRST_ASSET_ON_GACHA_RESTAURANT_OBJECTS,
    FIRST_ASSET_ON_FONT_ASSETS_AND_OTHERS,
};

// Restaurants.
inline const std::string RESTAURANT_COFFEE_SHOP = "CoffeeShop";
inline const std::string RESTAURANT_MAGIC_GUARDIANS = "MagicGuardians";
inline const std::string COFFESHOP_LOCALE_KEY = "CoffeeShopLocaleKey";
// The restaurant names of the older save, by position.
inline const std::vector<std::string> RESTAURANTS_OLD_SAVE_NAMES = {
    "CoffeeShop", "ArabianRestaurant", "MagicGuardians", "Aquarium", "BurgerShop",     "Coliseum",
    "Mexican",    "Japanese",          "Viking",         "Thai",     "JapaneseGarden",
};

// Keys.
inline const std::string LANGUAGE_CODE = "languageCode";
inline const std::string OVEN_UPGRADABLE_KEY = "ovenUpgradable";
inline const std::string INGREDIENT_STATUS_WAIT = "wait";
inline const std::string CUSTOMER_CHAIR = "customerChair";
inline const std::string BURNED_FOOD = "burned_food";
inline const std::string RECIPE_BOOK = "recipeBook";
inline const std::string PLATE_SPRITE = "plate";
inline const std::string OWNER_EMOTION_HAPPY = "happy";
inline const std::string OWNER_EMOTION_NORMAL = "normal";
inline const std::string OWNER_EMOTION_SAD = "sad";
inline const std::string OWNER_A = "manager_A";
inline const std::string OWNER_B = "manager_B";
// Power-ups are granted and counted under these keys.
inline const std::string POWERUP_SPEED = "prize_1";
inline const std::string POWERUP_COINS = "prize_2";
inline const std::string POWERUP_PATIENCE = "prize_3";

// Text keys.
inline const std::string UPGRADE_NOTIFICATION_TITLE = "UpgradeFinishedLocaleKey";
inline const std::string UPGRADE_NOTIFICATION_MESSAGE = "UpgradeMessageLocaleKey";
inline const std::string PURCHASE_STOVE_MESSAGE = "UnlockNewStoveLocaleKey";
inline const std::string PURCHASE_INGREDIENT_SLOT_MESSAGE = "BuyNewIngredientSlotLocaleKey";

// Stars a player needs before these hub buttons show.
inline constexpr int STARTER_PACK = 8;
inline constexpr int DAILY_REWARDS_OPEN = 3;

}  // namespace Brisolo::GameConstants
