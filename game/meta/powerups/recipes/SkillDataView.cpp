/*
 * Shows the recipe of a linked board in detail and starts cooking it in the selected oven.
 * SetSkillData copies the board's texts and icon, derives one of three states from the board's
 * lock and the player's ingredients, and lets ShowState switch the widgets. The copy is a
 * snapshot, so SetSkillData must run again when the board changes. Confirming checks everything
 * first, then spends the ingredients, refreshes the views and hands the recipe to the oven.
 */
#include "game/meta/powerups/recipes/SkillDataView.h"
#include "game/frame/widgets/ButtonWiring.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/KitchenOfSkillsViewController.h"
#include "game/meta/powerups/kitchen/SkillOven.h"
#include "game/meta/powerups/kitchen/SkillOvenCounter.h"
#include "game/meta/powerups/recipes/SkillBoardView.h"
#include "game/meta/powerups/storage/StorageView.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kShortRed{0.91f, 0.33f, 0.24f, 1};
const engine::Color kLockedTint{0.3f, 0.3f, 0.3f, 1};

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// Points into the record the player holds, so a write through it changes the player's own data.
// Null when there is no player or no record yet.
Managers::PowerUpPlayerData* PowerUpRecord() {
    auto* player = Managers::PlayerManager::GetInstance();
    return player && player->powerUpPlayerData ? &*player->powerUpPlayerData : nullptr;
}

// The first label under the ingredient icon: the amount the recipe needs.
engine::Text* IngredientLabel(const engine::Ref<engine::SceneObject>& icon) {
    if (!icon) return nullptr;
    // Looks only at direct children. With no text among them the result is null, which ShowState
    // tests before colouring.
    for (const auto& child : icon->Children())
        if (auto* text = child->GetComponent<engine::Text>()) return text;
    return nullptr;
}

// Copies the text as it stands now; the two labels are not linked afterwards. If either is
// missing, the target keeps its old text.
void CopyText(const engine::Ref<engine::Text>& to, const engine::Ref<engine::Text>& from) {
    if (to && from) to->SetText(from->text());
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SkillDataView) {
    type.Method("ConfirmPrepare", &SkillDataView::ConfirmPrepare);
}

void SkillDataView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("skillNameText", skillNameText);
    visitor.Field("resourceAmountText", resourceAmountText);
    visitor.Field("skillAmountText", skillAmountText);
    visitor.Field("skillLockedText", skillLockedText);
    visitor.Field("skillImage", skillImage);
    visitor.Field("ConfirmationButton", ConfirmationButton);
    visitor.Field("ovenCounter", ovenCounter);
    visitor.Field("locked", locked);
    visitor.Field("disabled", disabled);
    visitor.Field("ingredientIcon", ingredientIcon);
    visitor.Field("lockedText", lockedText);
    visitor.Field("amountHolder", amountHolder);
    visitor.Field("skillBoard", skillBoard);
}

void SkillDataView::Awake() {
    engine::BindFieldsByName(*this, {"ovenCounter", "skillBoard"});
}

void SkillDataView::Start() {
    WireButton(*this, ConfirmationButton, [this] { ConfirmPrepare(); });
    SetSkillData();
}

// Exactly the required amount is enough. A missing record, board or board entry counts as not
// enough, so nothing can be confirmed before the board is bound.
bool SkillDataView::hasEnoughResource() const {
    const auto* record = PowerUpRecord();
    const PowerUpData* data = skillBoard ? skillBoard->powerUpData() : nullptr;
    return record && data && record->materialQtt >= data->config.requirements.amount;
}

void SkillDataView::SetSkillData() {
    if (!skillBoard) return;
    if (skillBoard->skillName) CopyText(skillNameText, skillBoard->skillName->text);
    if (skillImage && skillBoard->skillImage) skillImage->SetSprite(skillBoard->skillImage->sprite());
    CopyText(skillAmountText, skillBoard->skillAmountText);
    CopyText(resourceAmountText, skillBoard->resourceAmountText);
    // The board's lock object is itself the source of the locked state, so the player's stars are
    // not compared a second time. Locked wins over ingredients: a locked recipe stays locked
    // however many the player holds.
    if (skillBoard->locked && skillBoard->locked->activeSelf())
        currentSkillState = skillState::Locked;
    else
        currentSkillState = hasEnoughResource() ? skillState::Available : skillState::Disabled;
    ShowState();
}

// Relies on SetSkillData having checked skillBoard, which the locked case uses without a test of
// its own.
void SkillDataView::ShowState() {
    engine::Text* ingredientLabel = IngredientLabel(ingredientIcon);
    const auto showConfirm = [this](bool show) {
        if (ConfirmationButton) ConfirmationButton->gameObject().SetActive(show);
    };
    switch (currentSkillState) {
        case skillState::Available:
            Show(locked, false);
            Show(disabled, false);
            Show(lockedText, false);
            Show(ingredientIcon, true);
            Show(amountHolder, true);
            if (ingredientLabel) ingredientLabel->color = kWhite;
            if (skillImage) skillImage->color = kWhite;
            // Pressing is enabled again here as well as the button being shown, because a visible
            // button can still be non-interactable.
            if (ConfirmationButton) ConfirmationButton->interactable = true;
            showConfirm(true);
            break;
        case skillState::Disabled:
            Show(locked, false);
            Show(lockedText, false);
            Show(amountHolder, true);
            Show(ingredientIcon, true);
            // The red label marks what is lacking while the picture keeps its normal colour; the
            // dark tint is kept for locked recipes.
            if (ingredientLabel) ingredientLabel->color = kShortRed;
            showConfirm(false);
            Show(disabled, true);
            if (skillImage) skillImage->color = kWhite;
            break;
        case skillState::Locked:
            Show(ingredientIcon, false);
            Show(amountHolder, false);
            showConfirm(false);
            Show(locked, true);
            Show(lockedText, true);
            if (skillLockedText && skillBoard->powerUpData())
                skillLockedText->ChangeParameter(
                    SkillBoardView::kPlayerLevelRequired,
                    std::to_string(skillBoard->powerUpData()->powerUpsUnlockPlayerLevel));
            // The tint stays on the image until another state sets it back to white, which both
            // other cases do.
            if (skillImage) skillImage->color = kLockedTint;
            break;
    }
}

// Subtracts the recipe's cost without testing the balance, so the caller must have checked it, as
// ConfirmPrepare does. With 5 held and 3 needed, 2 remain, and an unlocked recipe then turns
// Disabled and loses its confirm button.
void SkillDataView::ConsumeIngredient(const std::string& powerupIconName) {
    auto* record = PowerUpRecord();
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    const PowerUpData* data = powerUps ? powerUps->GetPowerUpDataByIconName(powerupIconName) : nullptr;
    // Both are checked before the subtraction, so an unknown icon name or a missing record leaves
    // the amount untouched.
    if (!record || !data) return;
    record->materialQtt -= data->config.requirements.amount;
    if (ovenCounter && ovenCounter->storageView)
        ovenCounter->storageView->SetCurrentTotalIngredientAmount(record->materialQtt);
    // The board goes first because SetSkillData copies the count text from it.
    if (skillBoard) skillBoard->UpdatePowerUpAmount();
    SetSkillData();
    // Raised last, so listeners find the ingredients already spent and this view already in its
    // new state.
    KitchenOfSkillsViewController::onKitchenOfSkillsChanges().Raise();
}

void SkillDataView::ConfirmPrepare() {
    // Points to the entry stored inside the board, not to a copy.
    const PowerUpData* data = skillBoard ? skillBoard->powerUpData() : nullptr;
    SkillOven* oven = ovenCounter ? ovenCounter->SelectedOven() : nullptr;
    // Only an available choice for a free oven spends anything.
    if (!data || !oven || !hasEnoughResource() || currentSkillState != skillState::Available) return;
    // Tested before ConsumeIngredient, so a busy oven costs the player nothing.
    if (oven->GetOvenState() != Managers::PowerUpOvenState::Available) {
        engine::Log::Error("[Kitchen] Oven {} is not free for a recipe", oven->index);
        return;
    }
    engine::Log::Info("[Kitchen] Recipe {} picked for oven {}", data->powerUpIconName, oven->index);
    // Copied because ConsumeIngredient raises a change event, and a listener that binds the board
    // again would overwrite the entry that data points to. The oven call below still needs the
    // name and type of the recipe that was paid for.
    const PowerUpData picked = *data;
    ConsumeIngredient(picked.powerUpIconName);
    // Comes after the spending, so the oven is told to cook only when the ingredients have been
    // handled.
    oven->ConfirmPrepare(picked.powerUpIconName, "", picked.powerUpType);
}

}  // namespace Brisolo::UI
