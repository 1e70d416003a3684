#pragma once
// One secret-ingredient storage slot: shows its share of the player's total up to its maximum, locked,
// offered for gems (its add button) or unlocked.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/powerups/SecretIngredientSlotData.h"

namespace Brisolo::UI {

class StorageView;

class StorageSlot : public engine::Component {
    ENGINE_COMPONENT(StorageSlot, engine::Component)
public:
    static constexpr const char* kSlotUnlockTextKey = "UnlockSecretIngredientSlotDescriptionLocaleKey";

    engine::Ref<engine::Image> storageIcon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::SceneObject> lockedState;
    engine::Ref<engine::SceneObject> AvailableState;
    engine::Ref<engine::SceneObject> fullState;
    engine::Ref<engine::SceneObject> notFullState;
    engine::Ref<engine::SceneObject> amountHolder;
    SecretIngredientSlotData data;  // its maximum is authored
    engine::Ref<engine::Button> addSlotButton;
    engine::Ref<StorageView> storageView;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    engine::Button* AddSlotButton() const { return addSlotButton.Get(); }
    // Keeps up to its maximum of `amount` and answers how many it kept.
    std::int32_t LoadAmountData(std::int32_t amount);
    void SetSlotFull(bool value);
    void SetSlotState(SecretIngredientSlotData::slotState state);
    void OpenConfirmationPopupForNewSlot();
    void AddSlot();
    void EnableDisableButton(bool enable);
    void setLockedSpriteColor(bool locked);
};

}  // namespace Brisolo::UI
