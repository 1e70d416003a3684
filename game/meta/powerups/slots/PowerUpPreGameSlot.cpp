/*
 * Draws one pre-level power-up slot according to its state, and equips or unequips its power-up
 * when the player selects or deselects it. State changes go through UpdateState, which hides the
 * parts that depend on state and then shows those the new state needs. Drawing the icon also
 * reloads powerUpData from the manager's list by slotIndex, so code that runs after UpdateState
 * works with the slot's own definition. Unlocking is passed to the row above the slot, and the
 * popups are opened through the view manager.
 */
#include "game/meta/powerups/slots/PowerUpPreGameSlot.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/slots/PowerUpPreGameSlotRow.h"
#include "game/meta/powerups/slots/PowerUpSelectionRequest.h"
#include "game/meta/powerups/slots/PowerUpSlotRule.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

const engine::Color kWhite{1, 1, 1, 1};
// Tints the icon in the Locked and Unavailable states; alpha stays at 1, so the picture gets
// darker but not transparent.
const engine::Color kGreyed{0.3f, 0.3f, 0.3f, 1};
// Colours the owned amount in the Unavailable state.
const engine::Color kShortRed{0.91f, 0.33f, 0.24f, 1};

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

ENGINE_REGISTER_COMPONENT(PowerUpPreGameSlot) {
    type.Method("SelectPowerUp", &PowerUpPreGameSlot::SelectPowerUp);
    type.Method("DeselectPowerUp", &PowerUpPreGameSlot::DeselectPowerUp);
    type.Method("UnlockSlot", &PowerUpPreGameSlot::UnlockSlot);
    type.Method("OpenKitchenOfSkills", &PowerUpPreGameSlot::OpenKitchenOfSkills);
    type.Method("OpenPowerUpSelectionPopup", &PowerUpPreGameSlot::OpenPowerUpSelectionPopup);
}

void PowerUpPreGameSlot::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("lockedComponents", lockedComponents);
    visitor.Field("selectedComponents", selectedComponents);
    visitor.Field("availableComponents", availableComponents);
    visitor.Field("unlockableComponents", unlockableComponents);
    visitor.Field("backgroundDark", backgroundDark);
    visitor.Field("levelReqText", levelReqText);
    visitor.Field("amountText", amountText);
    visitor.Field("availableButton", availableButton);
    visitor.Field("deselectButton", deselectButton);
    visitor.Field("addButton", addButton);
    visitor.Field("unlockButton", unlockButton);
    visitor.Field("unlockSlotPriceText", unlockSlotPriceText);
    visitor.Field("skillIcon", skillIcon);
}

void PowerUpPreGameSlot::Awake() {
    engine::BindFieldsByName(*this);
}

void PowerUpPreGameSlot::Init(PowerUpUISlotState uiState, const PowerUpData& data, std::int32_t index,
                              std::int32_t price) {
    // The data, index and price are stored before UpdateState, because drawing reads the data and
    // uses the index to look up the definition.
    powerUpData = data;
    slotIndex = index;
    unlockPrice = price;
    if (unlockSlotPriceText) unlockSlotPriceText->SetText(std::to_string(price));
    UpdateState(uiState);
    WireButtons();
}

void PowerUpPreGameSlot::WireButtons() {
    WireButton(*this, unlockButton, [this] { UnlockSlot(); });
    WireButton(*this, deselectButton, [this] { DeselectPowerUp(); });
    WireButton(*this, availableButton, [this] { SelectPowerUp(); });
    WireButton(*this, addButton, [this] { OpenKitchenOfSkills(); });
}

// Hides what the states share or own, so that each state in UpdateState only has to switch on what
// it needs.
void PowerUpPreGameSlot::InactivateAllComponents() {
    Show(lockedComponents, false);
    Show(selectedComponents, false);
    Show(availableComponents, false);
    Show(unlockableComponents, false);
    Show(backgroundDark, false);
    if (addButton) addButton->gameObject().SetActive(false);
    if (skillIcon) skillIcon->gameObject().SetActive(false);
}

void PowerUpPreGameSlot::UpdateState(PowerUpUISlotState uiState) {
    currentState = uiState;
    // Without this reset, parts of the old state would stay visible: going from Locked to
    // Available would leave the dark background on.
    InactivateAllComponents();
    switch (uiState) {
        case PowerUpUISlotState::Available:
            Show(availableComponents, true);
            LoadSkillSprite(kWhite);
            ShowAmount(kWhite);
            break;
        case PowerUpUISlotState::Locked:
            Show(lockedComponents, true);
            Show(backgroundDark, true);
            // This comes before the level text because it can replace powerUpData, and the text
            // must show the level of the definition that is drawn.
            LoadSkillSprite(kGreyed);
            if (levelReqText && powerUpData) {
                levelReqText->UpdateText(kPreGamePowerupLevelLocaleKey);
                // The level shown is one above the stored value: a stored 4 is displayed as 5.
                levelReqText->ChangeParameter(kUnlockedLevel,
                                              std::to_string(powerUpData->powerUpsUnlockPlayerLevel + 1));
            }
            break;
        case PowerUpUISlotState::Selected:
            Show(selectedComponents, true);
            LoadSkillSprite(kWhite);
            break;
        case PowerUpUISlotState::Unavailable:
            // Unavailable reuses the Available parts and sets itself apart by the dark background,
            // the add button, the greyed icon and the red amount.
            Show(availableComponents, true);
            Show(backgroundDark, true);
            if (addButton) addButton->gameObject().SetActive(true);
            LoadSkillSprite(kGreyed);
            ShowAmount(kShortRed);
            break;
    }
    engine::Log::Info("State set to {}", ToString(uiState));
}

void PowerUpPreGameSlot::ChangeToSelected(const PowerUpData& data) {
    // This value lasts only if the redraw finds no definition at slotIndex; otherwise
    // LoadSkillSprite replaces it with the slot's own.
    powerUpData = data;
    UpdateState(PowerUpUISlotState::Selected);
}

std::string PowerUpPreGameSlot::GetCurrentSkillAmountText() const {
    // A slot without data counts as owning 0. With 3 owned the result is "<b>3</b>", the tags
    // being rich-text markup for bold.
    const std::int32_t amount = powerUpData ? OwnedPowerUpAmount(powerUpData->powerUpIconName) : 0;
    return "<b>" + std::to_string(amount) + "</b>";
}

void PowerUpPreGameSlot::ShowAmount(engine::Color color) {
    if (!amountText) return;
    amountText->SetText(GetCurrentSkillAmountText());
    amountText->color = color;
}

void PowerUpPreGameSlot::LoadSkillSprite(engine::Color tint) {
    // The picture is always the slot's own definition, whatever was shown in it before.
    if (const auto* powerUps = Managers::PowerUpManager::GetInstance()) {
        const auto& definitions = powerUps->GetPowerUpsData();
        // With 5 definitions, indexes 0 to 4 replace the data, while -1 or 5 keeps what the slot
        // already had.
        if (slotIndex >= 0 && static_cast<std::size_t>(slotIndex) < definitions.size())
            powerUpData = definitions[static_cast<std::size_t>(slotIndex)];
    }
    // The data was refreshed above this check, so a slot without an icon still ends up with its
    // own definition.
    if (!skillIcon || !powerUpData) return;
    // UpdateState has just hidden the icon along with the other parts, so it must be switched on
    // again.
    skillIcon->gameObject().SetActive(true);
    skillIcon->color = tint;
    LoadPowerUpIcon(skillIcon, *powerUpData);
}

void PowerUpPreGameSlot::SelectPowerUp() {
    engine::Log::Info("Button Pressed");
    // Only an Available slot reacts. A second press finds the state already Selected and does not
    // equip the power-up again.
    if (currentState != PowerUpUISlotState::Available || !powerUpData) return;
    PlayPowerUpSound(kSFXUsePowerUp);
    // The redraw refreshes powerUpData, so the type equipped below is that of the power-up now
    // pictured.
    UpdateState(PowerUpUISlotState::Selected);
    if (auto* player = Managers::PlayerManager::GetInstance())
        player->EquipSkill(static_cast<Managers::equipedSkill>(powerUpData->powerUpType));
}

void PowerUpPreGameSlot::DeselectPowerUp() {
    // As in SelectPowerUp, the state changes first, so the type unequipped below comes from the
    // refreshed data.
    UpdateState(PowerUpUISlotState::Available);
    if (auto* player = Managers::PlayerManager::GetInstance(); player && powerUpData)
        player->UnequipSkill(static_cast<Managers::equipedSkill>(powerUpData->powerUpType));
    engine::Log::Info("Deselected");
}

void PowerUpPreGameSlot::UnlockSlot() {
    auto* row = gameObject().GetComponentInParent<PowerUpPreGameSlotRow>();
    if (!row) {
        engine::Log::Error("Slot {} has no slot row above it", slotIndex);
        return;
    }
    // The slot passes on the price and index it got in Init and leaves its own state unchanged
    // here.
    row->UnlockSlot(unlockPrice, slotIndex);
}

void PowerUpPreGameSlot::OpenKitchenOfSkills() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController(ViewType(kKitchenOfSkillsView));
}

void PowerUpPreGameSlot::OpenPowerUpSelectionPopup() {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    // The request carries the row as well as the index, because the popup asks the row which
    // power-ups are already selected. If no row is found above the slot, the popup filters out
    // none.
    views->PopViewController(
        ViewType(kSelectionView),
        PowerUpSelectionRequest{gameObject().GetComponentInParent<PowerUpPreGameSlotRow>(), slotIndex});
}

// An empty string stands for no selection, whether the slot is in another state or has no data.
std::string PowerUpPreGameSlot::GetSelectedPowerUp() const {
    return currentState == PowerUpUISlotState::Selected && powerUpData ? powerUpData->powerUpIconName
                                                                       : std::string();
}

const PowerUpData* PowerUpPreGameSlot::GetSelectedPowerUpData() const {
    // The pointer leads into this slot's own powerUpData. It must not outlive the slot, and what
    // it points to can change with the next redraw.
    return currentState == PowerUpUISlotState::Selected && powerUpData ? &*powerUpData : nullptr;
}

}  // namespace Brisolo::UI
