#pragma once
// One pre-level power-up slot: slot i of its row always stands for power-up definition i. Its look
// follows its state (see UpdateState); an available slot equips the power-up for the next level when
// tapped, a selected one takes it back, an unavailable one leads to the kitchen of skills.
//
// The slot belongs to the PowerUpPreGameSlotRow above it, which fills it and buys slots.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/localization/LocalizationComponent.h"
#include "game/meta/powerups/PowerUpData.h"
#include "game/meta/powerups/slots/PowerUpUISlotState.h"

namespace Brisolo::UI {

class PowerUpPreGameSlot : public engine::Component {
    ENGINE_COMPONENT(PowerUpPreGameSlot, engine::Component)
public:
    static constexpr const char* kPreGamePowerupLevelLocaleKey = "PreGamePowerupLevelLocaleKey";
    static constexpr const char* kUnlockedLevel = "unlockedLevel";
    static constexpr const char* kSFXUsePowerUp = "kSFXUsePowerUp";
    static constexpr const char* kKitchenOfSkillsView = "KitchenOfSkillsViewController";
    static constexpr const char* kSelectionView = "PowerUpSelectionViewController";

    engine::Ref<engine::SceneObject> lockedComponents;
    engine::Ref<engine::SceneObject> selectedComponents;
    engine::Ref<engine::SceneObject> availableComponents;
    engine::Ref<engine::SceneObject> unlockableComponents;  // no state shows it
    engine::Ref<engine::SceneObject> backgroundDark;
    engine::Ref<LocalizationSystem::LocalizationComponent> levelReqText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> availableButton;
    engine::Ref<engine::Button> deselectButton;
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<engine::Text> unlockSlotPriceText;
    engine::Ref<engine::Image> skillIcon;

    std::optional<PowerUpData> powerUpData;
    PowerUpUISlotState currentState = PowerUpUISlotState::Locked;
    std::int32_t slotIndex = 0;
    std::int32_t unlockPrice = 0;  // gems

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void Init(PowerUpUISlotState uiState, const PowerUpData& data, std::int32_t index, std::int32_t price);
    void UpdateState(PowerUpUISlotState uiState);
    // Shows this definition as chosen (the selection popup's choice).
    void ChangeToSelected(const PowerUpData& data);

    void SelectPowerUp();
    void DeselectPowerUp();
    void UnlockSlot();
    void OpenKitchenOfSkills();
    void OpenPowerUpSelectionPopup();

    // The icon name (or the definition) while selected; empty (none) otherwise.
    std::string GetSelectedPowerUp() const;
    const PowerUpData* GetSelectedPowerUpData() const;
    // "<b>N</b>", N the player's count of this slot's power-up.
    std::string GetCurrentSkillAmountText() const;

private:
    void InactivateAllComponents();
    void ShowAmount(engine::Color color);
    void LoadSkillSprite(engine::Color tint);
    void WireButtons();
};

}  // namespace Brisolo::UI
