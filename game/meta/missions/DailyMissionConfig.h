#pragma once
// The daily missions' tuning: when they unlock, how often they renew, their target ranges, the
// mystery box's weighted rewards and the reward pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/content/PackItem.h"

namespace Brisolo {

struct MissionTarget {
    std::int32_t min = 0;
    std::int32_t max = 0;
};
ENGINE_JSON_RECORD(MissionTarget, min, max)

struct MissionTargets {
    std::vector<MissionTarget> difficulties;
};
ENGINE_JSON_RECORD(MissionTargets, difficulties)

struct MysteryBoxReward {
    std::int32_t probability = 0;  // a weight
    std::vector<PackItem> pack;    // granted together
};
ENGINE_JSON_RECORD(MysteryBoxReward, probability, pack)

struct DailyMissionConfig {
    bool softRemove = false;
    bool hardRemove = false;
    std::int32_t enableAtLevel = 0;  // stars
    std::int32_t restartHour = 24;
    std::int32_t missionRewardCurrency = 0;
    std::int32_t missionRewardAmount = 0;
    std::string rewardImagesAtlas;
    std::vector<std::string> rewardsImagePath;  // by RewardType number
    std::vector<MysteryBoxReward> rewards;
    MissionTargets recipeMissionTargets;
    MissionTargets coinMissionTargets;
    MissionTargets clientMissionTargets;
};
ENGINE_JSON_RECORD(DailyMissionConfig, softRemove, hardRemove, enableAtLevel, restartHour,
                   missionRewardCurrency, missionRewardAmount, rewardImagesAtlas, rewardsImagePath, rewards,
                   recipeMissionTargets, coinMissionTargets, clientMissionTargets)

}  // namespace Brisolo
