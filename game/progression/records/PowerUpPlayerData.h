#pragma once
// The power-up section of the profile: secret-ingredient stock and limit, storage slots, the counts
// of each power-up (a map in memory, a list in the file) and the pre-level slot states. A new record
// has no lists and no map; profile creation fills them.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "game/frame/save/ISaveData.h"
#include "game/progression/records/PowerUpAmount.h"
#include "game/progression/records/PowerUpAmountMap.h"
#include "game/progression/records/SavedObjectReference.h"
#include "game/progression/records/SlotState.h"

namespace Brisolo::Managers {

struct PowerUpPlayerData : ISaveData {
    std::int32_t materialQtt = 0;           // secret ingredients held
    std::int32_t currentMaterialLimit = 0;  // their cap
    std::int32_t currentUnlockedSlotsAmount = 0;
    std::optional<PowerUpAmountMap> powerupAmount;  // not saved
    // The storage screen's slot records; written, never read back.
    std::optional<std::vector<SavedObjectReference>> secretIngredientSlotDatas;
    std::optional<std::vector<PowerUpAmount>> powerUpAmountsList;  // saved form of powerupAmount
    std::optional<std::vector<SlotState>> slotState;

    // The counts into the list, in the map's order (an empty list when there are none).
    void PrepareSaveData() override;
    // The counts from the list, in list order. An empty or missing list gives an empty map, so the
    // counts are always there to be changed after a load.
    void LoadSaveData() override;
};

// Written like any plain record; read without the slot references, which a load ignores.
void to_json(engine::Json& json, const PowerUpPlayerData& record);
void from_json(const engine::Json& json, PowerUpPlayerData& record);
void engine_json_write(engine::JsonWriter& writer, const PowerUpPlayerData& record);
engine::JsonTarget engine_json_member(PowerUpPlayerData& record, std::string_view key);

}  // namespace Brisolo::Managers
