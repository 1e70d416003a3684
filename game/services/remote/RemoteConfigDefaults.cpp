/*
 * Builds the table of built-in remote values. RemoteConfigState hands it to the backend as
 * defaults and also uses its keys as the list of values it will answer, so removing an entry makes
 * its key read as -1 or empty text even if the server still serves it.
 */
#include "game/services/remote/RemoteConfigDefaults.h"

#include "game/services/remote/RemoteConfigConsts.h"

namespace Brisolo {

Services::RemoteDefaults RemoteConfigDefaultsTable() {
    using C = RemoteConfigConsts;
    // The literal's type is stored with the value, hence the f suffixes and the explicit int32.
    // Percentages are written out of 100: tier 1 has 20.0f for 20 percent, not 0.2f.
    return {
        {C::GACHA_TIER1_ENERGY_PERCENTAGE, 20.0f},
        {C::GACHA_TIER1_ENERGY_MIN_VALUE, 10.0f},
        {C::GACHA_TIER2_SOFT_COIN_PERCENTAGE, 10.0f},
        {C::GACHA_TIER2_SOFT_COIN_MIN_VALUE, 100.0f},
        {C::GACHA_TIER3_HARD_COIN_PERCENTAGE, 10.0f},
        {C::GACHA_TIER3_HARD_COIN_MIN_VALUE, 3.0f},
        {C::GACHA_TIER4_SOFT_COIN_PERCENTAGE, 10.0f},
        {C::GACHA_TIER4_SOFT_COIN_MIN_VALUE, 1500.0f},
        {C::GACHA_TIER4_HARD_COIN_PERCENTAGE, 10.0f},
        {C::GACHA_TIER4_HARD_COIN_MIN_VALUE, 6.0f},
        {C::GACHA_TIER5_SOFT_COIN_PERCENTAGE, 10.0f},
        {C::GACHA_TIER5_SOFT_COIN_MIN_VALUE, 2500.0f},
        {C::GACHA_TIER5_HARD_COIN_PERCENTAGE, 10.0f},
        {C::GACHA_TIER5_HARD_COIN_MIN_VALUE, 10.0f},
        {C::AD_GENERAL_INTER_ACTIVE, 1.0f},
        {C::AD_GENERAL_INTER_COOLDOWN, 1.0f},
        {C::AD_GENERAL_INTER_COUNTDOWN_FOR_FIRST_SHOW, 1.0f},
        {C::AD_GENERAL_INTER_SHOW_PROB, 100.0f},
        {C::AD_MAP_FREE_DIAMOND_ACTIVATE, 1.0f},
        {C::AD_MAP_FREE_DIAMOND_COOLDOWN, 1.0f},
        {C::AD_MAP_FREE_DIAMOND_AMOUNT_OFFERED, 1.0f},
        {C::AD_MAP_FREE_DIAMOND_CREDITS, 1.0f},
        // A whole number: it reads as the text "30", which names no upgrade-time variant.
        {C::AB_TEST_PROCESS_TIME, std::int32_t{30}},
    };
}

}  // namespace Brisolo
