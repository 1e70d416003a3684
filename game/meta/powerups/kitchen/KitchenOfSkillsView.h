#pragma once
// The kitchen of skills' widgets: the four ovens, the recipe boards, the storage header, slots and
// ingredient bar, the close button and the curved title. The storage is laid out when the view first
// starts in a run; the header follows every change of the total or the slots.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/meta/powerups/PowerUpOvenUnlockPrice.h"
#include "game/progression/records/PowerUpOvenData.h"

namespace Brisolo::UI {

class SkillOven;
class SkillBoardsHolder;
class StorageBoardView;
class StorageSlot;
class StorageView;
class TitleCurve;

class KitchenOfSkillsView : public engine::Component {
    ENGINE_COMPONENT(KitchenOfSkillsView, engine::Component)
public:
    static constexpr const char* AMOUNT_FORMAT = "{}/{}";

    engine::Ref<engine::Text> materialAmountText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<TitleCurve> textWarper;
    std::vector<engine::Ref<StorageSlot>> materialUpgrades;
    std::vector<engine::Ref<SkillOven>> skillOvens;  // by oven index
    engine::Ref<StorageBoardView> storageBoard;
    engine::Ref<StorageView> storageView;
    engine::Ref<SkillBoardsHolder> skillBoardsHolder;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;
    void Start() override;

    void CloseView();
    void OpenView();
    void UpdateOvensStates(std::vector<Managers::PowerUpOvenData>& ovenDatas,
                           const std::vector<PowerUpOvenUnlockPrice>& prices);
    void ToggleExitButtonInteractable(bool value);
    // Header: the total against the capacity; the total is spread over the slots again.
    void UpdateIngredientAmountText();
    // Only the slot right after the unlocked ones shows its add button.
    void UpdateMaterialSlots(std::int32_t unlockedSlots);

private:
    void LayOutStorage();
};

}  // namespace Brisolo::UI
