/*
 * Converts the power-up counts between the map used in memory and the list kept in the file, and
 * maps the record onto JSON by hand. The tree pair (to_json, from_json) and the streamed pair
 * (engine_json_write, engine_json_member) use the same keys, so a change to one pair has to be
 * repeated in the other. Both pairs see the list and not the map: PrepareSaveData has to run
 * before writing and LoadSaveData after reading, or the counts are stale.
 */
#include "game/progression/records/PowerUpPlayerData.h"

namespace Brisolo::Managers {

void PowerUpPlayerData::PrepareSaveData() {
    std::vector<PowerUpAmount> amounts;
    if (powerupAmount) {
        amounts.reserve(powerupAmount->size());
        for (const auto& [id, amount] : *powerupAmount) amounts.push_back({id, amount});
    }
    // Replaces the list left by an earlier save or load, so an id that has gone from the map does
    // not linger in the file.
    powerUpAmountsList = std::move(amounts);
}

void PowerUpPlayerData::LoadSaveData() {
    PowerUpAmountMap amounts;
    // A repeated id keeps its last amount: entries (A, 2) and (A, 5) give A = 5.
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
    // Checked before the first member is read, so a value of the wrong JSON type leaves the record
    // unchanged.
    if (!json.is_object()) throw engine::Json::type_error::create(302, "expected an object", &json);
    ReadMember(json, "materialQtt", record.materialQtt);
    ReadMember(json, "currentMaterialLimit", record.currentMaterialLimit);
    ReadMember(json, "currentUnlockedSlotsAmount", record.currentUnlockedSlotsAmount);
    ReadMember(json, "powerUpAmountsList", record.powerUpAmountsList);
    ReadMember(json, "slotState", record.slotState);
}

void engine_json_write(engine::JsonWriter& writer, const PowerUpPlayerData& record) {
    writer.BeginObject();
    writer.Member("materialQtt", record.materialQtt);
    writer.Member("currentMaterialLimit", record.currentMaterialLimit);
    writer.Member("currentUnlockedSlotsAmount", record.currentUnlockedSlotsAmount);
    writer.Member("secretIngredientSlotDatas", record.secretIngredientSlotDatas);
    writer.Member("powerUpAmountsList", record.powerUpAmountsList);
    writer.Member("slotState", record.slotState);
    writer.EndObject();
}

engine::JsonTarget engine_json_member(PowerUpPlayerData& record, std::string_view key) {
    using engine::json_read::TargetOf;
    if (key == "materialQtt") return TargetOf(record.materialQtt);
    if (key == "currentMaterialLimit") return TargetOf(record.currentMaterialLimit);
    if (key == "currentUnlockedSlotsAmount") return TargetOf(record.currentUnlockedSlotsAmount);
    if (key == "powerUpAmountsList") return TargetOf(record.powerUpAmountsList);
    if (key == "slotState") return TargetOf(record.slotState);
    // Unknown keys land here, and so does secretIngredientSlotDatas, which the writer puts in the
    // file; its value is passed over and the field keeps what it had.
    return engine::JsonTarget::Skip();
}

}  // namespace Brisolo::Managers
