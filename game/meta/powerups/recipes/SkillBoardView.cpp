/*
 * Shows one recipe on a board, combining a catalogue entry with the player's current record.
 * SetPowerUpData fills the whole board and keeps a copy of the entry; until it has run,
 * UpdatePowerUpAmount does nothing. After that the manager's change event refreshes only the owned
 * count, so the ingredient total and the lock need another SetPowerUpData.
 */
#include "game/meta/powerups/recipes/SkillBoardView.h"

#include <fmt/format.h>

#include "engine/ui/FieldBinding.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SkillBoardView) {}

void SkillBoardView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("skillName", skillName);
    visitor.Field("resourceAmountText", resourceAmountText);
    visitor.Field("skillAmountText", skillAmountText);
    visitor.Field("LockedText", LockedText);
    visitor.Field("skillImage", skillImage);
    visitor.Field("locked", locked);
}

void SkillBoardView::Awake() {
    engine::BindFieldsByName(*this);
}

void SkillBoardView::Start() {
    if (auto* powerUps = Managers::PowerUpManager::GetInstance())
        powerUps->OnPowerUpAmountValueChanged.Subscribe(*this, [this] { UpdatePowerUpAmount(); });
}

void SkillBoardView::SetPowerUpData(const PowerUpData& data) {
    // Stored before the rest because UpdatePowerUpAmount, called below, reads the entry from here.
    powerUpData_ = data;
    const auto* player = Managers::PlayerManager::GetInstance();
    const std::int32_t total =
        player && player->powerUpPlayerData ? player->powerUpPlayerData->materialQtt : 0;
    // Without player data the stars count as 0, so a board with a requirement above 0 is shown
    // locked.
    const std::int32_t stars = player && player->playerData ? player->playerData->playerStars : 0;
    if (LockedText)
        LockedText->ChangeParameter(kPlayerLevelRequired, std::to_string(data.powerUpsUnlockPlayerLevel));
    if (skillName) skillName->UpdateText(data.powerUpTitleLocationKey);
    if (resourceAmountText) {
        resourceAmountText->SetText(fmt::format("<b>{}</b><color=#8ACFAC><size=25>/{}</size></color>", total,
                                                data.config.requirements.amount));
        resourceAmountText->wrap = false;
    }
    UpdatePowerUpAmount();
    LoadPowerUpIcon(skillImage, data);
    // Reaching the requirement is enough: at a requirement of 10, 9 stars lock the board and 10
    // open it.
    SetBoardLocked(stars < data.powerUpsUnlockPlayerLevel);
}

void SkillBoardView::UpdatePowerUpAmount() {
    const auto* player = Managers::PlayerManager::GetInstance();
    if (!powerUpData_ || !skillAmountText || !player || !player->powerUpPlayerData ||
        !player->powerUpPlayerData->powerupAmount)
        return;
    const auto& counts = *player->powerUpPlayerData->powerupAmount;
    // Counts are keyed by icon name, so that name must match between the catalogue and the
    // player's record.
    if (const std::int32_t* count = counts.find(powerUpData_->powerUpIconName))
        skillAmountText->SetText(std::to_string(*count));
}

void SkillBoardView::SetBoardLocked(bool value) {
    if (locked) locked->SetActive(value);
}

}  // namespace Brisolo::UI
