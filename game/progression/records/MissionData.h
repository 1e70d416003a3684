#pragma once
// One daily mission, saved as it is (its hooks have nothing to convert).
#include <cstdint>
#include <string>

#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"

namespace Brisolo::Managers {

// The mission kinds; a kind's number is also its index in the mission list.
enum class MissionBoxType : std::int32_t { Recipe = 0, Coin = 1, Client = 2 };
enum class MissionBoxState : std::int32_t { InProgress = 0, Done = 1, Collected = 2 };

struct MissionData : ISaveData {
    std::int32_t currentAmount = 0;  // never capped
    std::int32_t targetAmount = 0;   // 0 until the mission is generated
    std::string restaurant;
    std::string recipeName;
    std::string recipeImageName;
    std::string recipeAtlas;
    bool prizeCollected = false;
    MissionBoxType missionType = MissionBoxType::Recipe;
    MissionBoxState missionBoxState = MissionBoxState::InProgress;

    MissionData() = default;
    explicit MissionData(MissionBoxType type) : missionType(type) {}

    void PrepareSaveData() override {}
    void LoadSaveData() override {}
};
ENGINE_JSON_RECORD(MissionData, currentAmount, targetAmount, restaurant, recipeName, recipeImageName,
                   recipeAtlas, prizeCollected, missionType, missionBoxState)

}  // namespace Brisolo::Managers
