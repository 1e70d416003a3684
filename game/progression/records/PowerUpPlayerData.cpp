#include "game/progression/records/PowerUpPlayerData.h"

namespace Brisolo::Managers {

void PowerUpPlayerData::PrepareSaveData() {
    std::vector<PowerUpAmount> amounts;
    if (powerupAmount) {
        amounts.reserve(powerupAmount->size());
        for (const auto& [id, amount] : *powerupAmount) amounts.push_back({id, amount});
    }
    powerUpAmountsList = std::move(amounts);
}

void PowerUpPlayerData::LoadSaveData() {
    PowerUpAmountMap amounts;
    if (powerUpAmountsList)
        for (const PowerUpAmount& entry : *powerUpAmountsList) amounts[entry.id] = entry.amount;
    powerupAmount = std::move(amounts);
}

void to_json(engine::Json& json, const PowerUpPlayerData& record) {
    using engine::json_detail::WriteMember;
    json = engine::Json::object();
    WriteMember(json, "materialQtt", record.materialQtt);
    WriteMember(json, "currentMaterialLimit", record.currentMaterialLimit);
    WriteMember(json, "currentUnlockedSlotsAmount", record.currentUnlockedSlotsAmount);
    WriteMember(json, "secretIngredientSlotDatas", record.secretIngredientSlotDatas);
    WriteMember(json, "powerUpAmountsList", record.powerUpAmountsList);
    WriteMember(json, "slotState", record.slotState);
}

void from_json(const engine::Json& json, PowerUpPlayerData& record) {
    using engine::json_detail::ReadMember;
    if (!json.is_object()) throw engine::Json::type_error::create(302, "expected an object", &json);
    ReadMember(json, "materialQtt", record.materialQtt);
    ReadMember(json, "currentMaterialLimit", record.currentMaterialLimit);
    ReadMember(json, "currentUnlockedSlotsAmount", record.currentUnlockedSlotsAmount);
    ReadMember(json, "powerUpAmountsList", record.powerUpAmountsList);
    ReadMember(json, "slotState", record.slotState);
}

}  // namespace Brisolo::Managers
