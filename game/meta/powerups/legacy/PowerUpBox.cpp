/*
 * Fills a power-up card from a catalogue entry and the player's record. Init does nearly all the
 * work in one pass: it keeps a copy of the entry, formats the texts through the static helpers and
 * switches the available and locked looks. The card does not follow later changes in the record,
 * so Init must run again to refresh the numbers. The two prepare-button overlays are outside Init
 * and are set by their own methods.
 */
#include "game/meta/powerups/legacy/PowerUpBox.h"
#include "game/frame/widgets/ButtonWiring.h"

#include <fmt/format.h>

#include "game/meta/powerups/PowerUpWidgets.h"

namespace Brisolo::UI {
namespace {

// Lets a card leave out any of these objects: an unset reference is skipped.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PowerUpBox) {
    type.Method("OpenPowerUpDescriptionPopup", &PowerUpBox::OpenPowerUpDescriptionPopup);
}

std::string PowerUpBox::CountText(std::int32_t count, std::int32_t limit) {
    return fmt::format("<color={}>{}/{}</color>", count == limit ? "red" : "white", count, limit);
}

// Exactly enough counts as covered: 3 of 3 is green, 2 of 3 grey. The colour wraps only the
// player's total.
std::string PowerUpBox::IngredientText(std::int32_t total, std::int32_t required) {
    return fmt::format("<color={}>{}</color>/{}", total < required ? "grey" : "green", total, required);
}

// Minutes are split by 60 and both parts are padded to two digits: 5 gives 00h 05m. Hours are not
// turned into days, so 1500 gives 25h 00m.
std::string PowerUpBox::CraftingTimeText(std::int32_t minutes) {
    return fmt::format("<color=yellow>{:02}h {:02}m</color>", minutes / 60, minutes % 60);
}

void PowerUpBox::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("powerUpAmountText", powerUpAmountText);
    visitor.Field("titleText", titleText);
    visitor.Field("descriptionText", descriptionText);
    visitor.Field("levelRequirementText", levelRequirementText);
    visitor.Field("materialAmountText", materialAmountText);
    visitor.Field("timeToCraftText", timeToCraftText);
    visitor.Field("powerUpImage", powerUpImage);
    visitor.Field("powerUpFull", powerUpFull);
    visitor.Field("noSpace", noSpace);
    visitor.Field("materialHide", materialHide);
    visitor.Field("prepareHide", prepareHide);
    visitor.Field("blackImageHide", blackImageHide);
    visitor.Field("prepareButton", prepareButton);
    visitor.Field("infoButton", infoButton);
    visitor.Field("powerupInfoOpenedTime", powerupInfoOpenedTime);
    visitor.Field("powerupInfoTweenTime", powerupInfoTweenTime);
    visitor.Field("powerupInfoScale", powerupInfoScale);
}

void PowerUpBox::Start() {
    WireButton(*this, infoButton, [this] { OpenPowerUpDescriptionPopup(); });
    // Drops the listeners added in code before Start and wires none here, so whoever uses this
    // button must add a handler afterwards.
    if (prepareButton) prepareButton->onClick.Clear();
}

void PowerUpBox::Init(const PowerUpData& data, const Managers::PowerUpPlayerData& player, bool available) {
    powerUpData = data;
    if (titleText) titleText->UpdateText(data.powerUpTitleLocationKey);
    if (descriptionText) descriptionText->UpdateText(data.powerUpDescriptionLocationKey);
    const std::int32_t* counted =
        player.powerupAmount ? player.powerupAmount->find(data.powerUpIconName) : nullptr;
    // A power-up with no entry in the amounts, or a record with no amounts at all, counts as 0.
    const std::int32_t count = counted ? *counted : 0;
    if (powerUpAmountText) powerUpAmountText->SetText(CountText(count, data.powerUpsStorageLimits));
    if (materialAmountText)
        materialAmountText->SetText(IngredientText(player.materialQtt, data.config.requirements.amount));
    if (timeToCraftText) timeToCraftText->SetText(CraftingTimeText(data.config.timeToCraftInMinutes));
    // The two objects named Hide are shown when the recipe is available; only the black image
    // works the other way round.
    Show(materialHide, available);
    Show(prepareHide, available);
    Show(blackImageHide, !available);
    if (levelRequirementText) {
        levelRequirementText->UpdateText(craftingOptionLockedLocaleKey);
        levelRequirementText->ChangeParameter(playerLevelRequired,
                                              std::to_string(data.powerUpsUnlockPlayerLevel));
    }
    LoadPowerUpIcon(powerUpImage, data);
}

void PowerUpBox::OpenPowerUpDescriptionPopup() {
    ShowInfoBubble(*this, infoButton, {powerupInfoOpenedTime, powerupInfoTweenTime, powerupInfoScale});
}

void PowerUpBox::SetPrepareButtonNoSpace(bool value) {
    Show(noSpace, value);
}

void PowerUpBox::SetPrepareButtonFull(bool value) {
    Show(powerUpFull, value);
}

}  // namespace Brisolo::UI
