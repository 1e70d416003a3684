#pragma once
// One oven of the kitchen of skills: what cooks in it, since when, and its state.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"
#include "game/progression/records/PowerUpType.h"

namespace Brisolo::Managers {

// The oven's saved state; the numbers are saved.
enum class PowerUpOvenState : std::int32_t {
    Locked = 0,
    Unlockable = 1,
    Available = 2,
    Cooking = 3,
    Ready = 4
};

struct PowerUpOvenData : ISaveData {
    std::string powerUpCookingIconName;   // key of the power-up cooking or ready; "" when none
    engine::DateTime cookingStartTime;    // local time cooking started; not saved
    std::optional<std::string> tempTime;  // saved form of cookingStartTime
    std::int32_t timeToCraftInMinutes = 0;
    PowerUpOvenState ovenState = PowerUpOvenState::Locked;
    PowerUpType powerUpType = PowerUpType::SuperSpeed;

    void PrepareSaveData() override;
    // The start time from its text; a missing or unreadable text leaves the time as it is.
    void LoadSaveData() override;
};
ENGINE_JSON_RECORD(PowerUpOvenData, powerUpCookingIconName, tempTime, timeToCraftInMinutes, ovenState,
                   powerUpType)

}  // namespace Brisolo::Managers
