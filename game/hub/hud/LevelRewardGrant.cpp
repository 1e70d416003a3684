/*
 * Walks the entries of a reward and routes each by its kind: currency goes to the economy manager,
 * anything else is mapped to a power-up key and added to the player's own counts. Nothing is
 * granted unless both managers exist and the profile is loaded, which is checked before the first
 * entry is touched. An entry of an unknown kind is logged and passed over, so the rest of the
 * reward still arrives.
 */
#include "game/hub/hud/LevelRewardGrant.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

using Managers::PlayerEconomyManager;
using Managers::PlayerManager;

// The length matches the bounds of the random draw in PowerUpOf; change both together.
constexpr std::array<const char*, 3> kPowerUps = {"prize_1", "prize_2", "prize_3"};

const char* PowerUpOf(RewardType type) {
    switch (type) {
        case RewardType::SuperSpeedPowerUp:
            return kPowerUps[0];
        case RewardType::CoinRainPowerUp:
            return kPowerUps[1];
        case RewardType::PatiencePowerUp:
            return kPowerUps[2];
        case RewardType::RandomPowerUp: {
            engine::Random* random = engine::Engine::Current().Service<engine::Random>();
            // The drawn number indexes kPowerUps; without a random service the index is 0, which
            // gives "prize_1".
            return kPowerUps[random ? static_cast<std::size_t>(random->Range(0, 3)) : 0];
        }
        // The null result is what sends GrantLevelReward on to its unknown-kind branch.
        default:
            return nullptr;
    }
}

}  // namespace

void GrantLevelReward(const Models::LevelRewards& reward) {
    PlayerManager* player = PlayerManager::GetInstance();
    PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance();
    if (!player || !player->IsProfileLoaded() || !economy) {
        engine::Log::Error("A level reward could not be granted: no player profile");
        return;
    }
    bool saved = false;
    bool powerUps = false;
    for (const PackItem& item : reward.rewards) {
        if (item.rewardType == RewardType::SC) {
            economy->AddSC(item.amount);
            saved = true;
        } else if (item.rewardType == RewardType::HC) {
            economy->AddHC(item.amount);
            saved = true;
        } else if (const char* key = PowerUpOf(item.rewardType)) {
            // The power-up data and the count table inside it are both optional, so each is
            // created when absent before the table is indexed.
            if (!player->powerUpPlayerData) player->powerUpPlayerData.emplace();
            auto& amounts = player->powerUpPlayerData->powerupAmount;
            if (!amounts) amounts.emplace();
            std::int32_t& amount = (*amounts)[key];
            // The reference points into the table, so this assignment changes the stored count: 2
            // held and 3 granted leave 5.
            amount = engine::SaturatingAdd(amount, item.amount);
            powerUps = true;
        } else {
            engine::Log::Error("A level reward holds an unknown kind of reward ({})",
                               static_cast<int>(item.rewardType));
        }
    }
    if (powerUps && !saved) player->SaveGame();
}

}  // namespace Brisolo::UI
