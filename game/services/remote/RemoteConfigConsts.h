/*
 * Names the remote values by the exact text the backend knows them by. RemoteConfigDefaultsTable
 * pairs some of these keys with built-in values, and RemoteConfigState answers only keys found in
 * that table, comparing the full string. A constant declared here alone therefore reads as -1 or
 * as empty text until it also gets a default.
 */
#pragma once
// Keys of the remote configuration. Only the prize-machine, general-interstitial and map free-gem keys
// and the upgrade-time experiment have built-in defaults; the others are kept for the server's
// dashboard and are neither registered nor read.
#include <string>

namespace Brisolo {

// A holder of constants. The inline members give the whole program one string object per key, with
// no separate definition in a source file.
class RemoteConfigConsts {
public:
    // Deleted because there is no state to construct; the keys are reached through the class name
    // or an alias of it.
    RemoteConfigConsts() = delete;

    // Prize machine: a percentage of the wallet and the prize's floor, per tier.
    static inline const std::string GACHA_TIER1_ENERGY_PERCENTAGE = "GachaTier1EnergyPercentage";
    static inline const std::string GACHA_TIER1_ENERGY_MIN_VALUE = "GachaTier1EnergyMinValue";
    // Tiers 1 to 3 each have one currency: energy, soft coins and hard coins in that order.
    static inline const std::string GACHA_TIER2_SOFT_COIN_PERCENTAGE = "GachaTier2SoftCoinPercentage";
    static inline const std::string GACHA_TIER2_SOFT_COIN_MIN_VALUE = "GachaTier2SoftCoinMinValue";
    static inline const std::string GACHA_TIER3_HARD_COIN_PERCENTAGE = "GachaTier3HardCoinPercentage";
    static inline const std::string GACHA_TIER3_HARD_COIN_MIN_VALUE = "GachaTier3HardCoinMinValue";
    // Tiers 4 and 5 have a percentage and a minimum for soft coins and again for hard coins, so
    // each of them needs four keys where a lower tier needs two.
    static inline const std::string GACHA_TIER4_SOFT_COIN_PERCENTAGE = "GachaTier4SoftCoinPercentage";
    static inline const std::string GACHA_TIER4_SOFT_COIN_MIN_VALUE = "GachaTier4SoftCoinMinValue";
    static inline const std::string GACHA_TIER4_HARD_COIN_PERCENTAGE = "GachaTier4HardCoinPercentage";
    static inline const std::string GACHA_TIER4_HARD_COIN_MIN_VALUE = "GachaTier4HardCoinMinValue";
    static inline const std::string GACHA_TIER5_SOFT_COIN_PERCENTAGE = "GachaTier5SoftCoinPercentage";
    static inline const std::string GACHA_TIER5_SOFT_COIN_MIN_VALUE = "GachaTier5SoftCoinMinValue";
    static inline const std::string GACHA_TIER5_HARD_COIN_PERCENTAGE = "GachaTier5HardCoinPercentage";
    static inline const std::string GACHA_TIER5_HARD_COIN_MIN_VALUE = "GachaTier5HardCoinMinValue";

    // General interstitial.
    static inline const std::string AD_GENERAL_INTER_ACTIVE = "Ad_General_Inter_Active";
    // The four interstitial values have float defaults, the on/off one included: it is 1.0f in the
    // table, not a boolean.
    static inline const std::string AD_GENERAL_INTER_COOLDOWN = "Ad_General_Inter_Cooldown";
    static inline const std::string AD_GENERAL_INTER_COUNTDOWN_FOR_FIRST_SHOW =
        "Ad_General_Inter_Countdown_For_First_Show";
    // Written on the scale of 100: the built-in default is 100.0f.
    static inline const std::string AD_GENERAL_INTER_SHOW_PROB = "Ad_General_Inter_Show_Prob";

    // Free gems on the map.
    static inline const std::string AD_MAP_FREE_DIAMOND_ACTIVATE = "Ad_Map~FreeDiamond_Activate";
    // The tilde is part of the key. The text cannot be worked out from the constant's name, as the
    // prize-machine keys have no separators at all while these mix underscores and a tilde, so a
    // changed character makes a different key.
    static inline const std::string AD_MAP_FREE_DIAMOND_COOLDOWN = "Ad_Map~FreeDiamond_Cooldown";
    static inline const std::string AD_MAP_FREE_DIAMOND_AMOUNT_OFFERED = "Ad_Map~FreeDiamond_Amount_Offered";
    static inline const std::string AD_MAP_FREE_DIAMOND_CREDITS = "Ad_Map~FreeDiamond_Credits";

    // Upgrade-time experiment: the server serves "short", "medium" or "long".
    static inline const std::string AB_TEST_PROCESS_TIME = "AB_Test_Process_Time";

    // Not registered, not read.
    static inline const std::string AD_KITCHEN_POWER_UP_HURRY_ACTIVATE = "Ad_Kitchen~PowerUpHurry_Activate";
    // To bring one of the keys in this last group into use, add it to the defaults table as well;
    // otherwise the lookup rejects it even when the server has a value.
    static inline const std::string AD_KITCHEN_POWER_UP_HURRY_COOLDOWN = "Ad_Kitchen~PowerUpHurry_Cooldown";
    static inline const std::string AD_KITCHEN_POWER_UP_HURRY_CREDITS = "Ad_Kitchen~PowerUpHurry_Credits";
    static inline const std::string AD_DAILY_PRIZE_MULTIPLIER_ACTIVATE = "Ad_DailyPrize~Multiplier_Activate";
    static inline const std::string AD_DAILY_PRIZE_MULTIPLIER_COOLDOWN = "Ad_DailyPrize~Multiplier_Cooldown";
    static inline const std::string AD_DAILY_PRIZE_MULTIPLIER_CREDITS = "Ad_DailyPrize~Multiplier_Credits";
    // The level-up multiplier shares the daily prize's keys.
    static inline const std::string AD_LEVEL_UP_MULTIPLIER_ACTIVATE = "Ad_DailyPrize~Multiplier_Activate";
    // Both level-up constants hold the same text as their daily-prize counterparts, so one server
    // value answers for both. Giving both names a default would list the same key twice. There is
    // no separate level-up constant for credits.
    static inline const std::string AD_LEVEL_UP_MULTIPLIER_COOLDOWN = "Ad_DailyPrize~Multiplier_Cooldown";
    static inline const std::string AD_SHOP_FREE_ENERGY_ACTIVATE = "Ad_Shop~FreeEnergy_Activate";
    static inline const std::string AD_SHOP_FREE_ENERGY_COOLDOWN = "Ad_Shop~FreeEnergy_Cooldown";
    // Each shop offer has four keys: activate, cooldown, amount offered and credits. The kitchen
    // and daily-prize groups have no amount key.
    static inline const std::string AD_SHOP_FREE_ENERGY_AMOUNT_OFFERED = "Ad_Shop~FreeEnergy_Amount_Offered";
    static inline const std::string AD_SHOP_FREE_ENERGY_CREDITS = "Ad_Shop~FreeEnergy_Credits";
    static inline const std::string AD_SHOP_FREE_COINS_ACTIVATE = "Ad_Shop~FreeCoins_Activate";
    static inline const std::string AD_SHOP_FREE_COINS_COOLDOWN = "Ad_Shop~FreeCoins_Cooldown";
    static inline const std::string AD_SHOP_FREE_COINS_AMOUNT_OFFERED = "Ad_Shop~FreeCoins_Amount_Offered";
    static inline const std::string AD_SHOP_FREE_COINS_CREDITS = "Ad_Shop~FreeCoins_Credits";
    static inline const std::string AD_SHOP_FREE_DIAMONDS_ACTIVATE = "Ad_Shop~FreeDiamonds_Activate";
    static inline const std::string AD_SHOP_FREE_DIAMONDS_COOLDOWN = "Ad_Shop~FreeDiamonds_Cooldown";
    static inline const std::string AD_SHOP_FREE_DIAMONDS_AMOUNT_OFFERED =
        "Ad_Shop~FreeDiamonds_Amount_Offered";
    static inline const std::string AD_SHOP_FREE_DIAMONDS_CREDITS = "Ad_Shop~FreeDiamonds_Credits";
};

}  // namespace Brisolo
