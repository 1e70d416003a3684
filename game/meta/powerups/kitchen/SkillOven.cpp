/*
 * Drives one oven as a state machine over a saved record. InitOnState binds the record, and
 * SetState hides the oven's parts, then shows those of the new state. Preparing enters Working;
 * Update, or the clock check on entry, ends it in Done; collecting flies the icon, frees the
 * record and adds the unit. The record is changed before SetState is called, because Working and
 * Done read their power-up back from it, and saved afterwards. InitOnState must come first:
 * ConfirmPrepare, ConfirmADHurry and OnConfirmSlotPurchase do nothing without a record.
 */
#include "game/meta/powerups/kitchen/SkillOven.h"
#include "game/frame/widgets/ButtonWiring.h"

#include <fmt/format.h>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/views/ViewManager.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/meta/powerups/PowerUpWidgets.h"
#include "game/meta/powerups/kitchen/CookingPowerUpIcon.h"
#include "game/meta/powerups/kitchen/HurryUpPopUpViewController.h"
#include "game/meta/powerups/kitchen/KitchenPopups.h"
#include "game/meta/powerups/kitchen/OvenTimerText.h"
#include "game/meta/powerups/kitchen/SkillOvenCounter.h"
#include "game/meta/powerups/recipes/SkillRecipePickViewController.h"
#include "game/meta/powerups/storage/ConfirmationPopUpData.h"
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpViewController.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {
namespace {

using Managers::PowerUpOvenState;
using State = SkillOven::ESkillOvenState;

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}
void Show(const engine::Ref<engine::Button>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

}  // namespace

const char* ToString(SkillOven::ESkillOvenState state) {
    switch (state) {
        case State::Empty:
            return "Empty";
        case State::Locked:
            return "Locked";
        case State::Unlocked:
            return "Unlocked";
        case State::Working:
            return "Working";
        case State::Done:
            return "Done";
    }
    // Reached by a number with no enumerator, which the cast in InitOnState can pass on from a
    // saved record.
    return "?";
}

ENGINE_REGISTER_COMPONENT(SkillOven) {
    type.Method("Prepare", &SkillOven::Prepare);
    type.Method("Hurry", &SkillOven::Hurry);
    type.Method("Unlock", &SkillOven::Unlock);
    type.Method("Collect", &SkillOven::Collect);
}

// Leaves out the cooking fields and the record pointer, which InitOnState and SetState fill from
// the record.
void SkillOven::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("index", index);
    visitor.Field("heat", heat);
    visitor.Field("LockedButtonImage", LockedButtonImage);
    visitor.Field("panAnimation", panAnimation);
    visitor.Field("oven", oven);
    visitor.Field("powerUpIcon", powerUpIcon);
    visitor.Field("hurryButton", hurryButton);
    visitor.Field("prepareButton", prepareButton);
    visitor.Field("unlockButton", unlockButton);
    visitor.Field("collectButton", collectButton);
    visitor.Field("unlockPriceText", unlockPriceText);
    visitor.Field("OvenCounter", OvenCounter);
}

void SkillOven::Awake() {
    engine::BindFieldsByName(*this, {"OvenCounter"});
}

void SkillOven::Start() {
    // Returning here leaves all four buttons unwired, so an oven without its counter shows its
    // state but gets no taps from them.
    if (!OvenCounter) {
        engine::Log::Error("OvenCounter variable not set on Inspector");
        return;
    }
    WireButton(*this, hurryButton, [this] { Hurry(); });
    WireButton(*this, prepareButton, [this] { Prepare(); });
    WireButton(*this, unlockButton, [this] { Unlock(); });
    WireButton(*this, collectButton, [this] { Collect(); });
}

void SkillOven::Update() {
    if (currentState_ != State::Working) return;
    // Shrinks by frame time without asking the clock; UpdateCookingRemainingTime sets the value
    // from the clock whenever Working is entered.
    timeToFinishCooking = timeToFinishCooking - engine::TimeSpan::FromSeconds(engine::Time::DeltaTime());
    WriteTimerText();
    if (timeToFinishCooking.TotalSeconds() <= 0) ConfirmFinishPreparing();
}

void SkillOven::InitOnState(Managers::PowerUpOvenData& ovenData, const PowerUpOvenUnlockPrice* price) {
    // Shown on the button; the unlock reads its price from the catalogue when pressed.
    if (unlockPriceText && price) unlockPriceText->SetText(fmt::format("<b>{}</b>", price->price));
    // Keeps a pointer, not a copy: later changes go straight into the caller's record, which must
    // stay at the same address while the oven uses it.
    powerUpOvenData = &ovenData;
    // The cast relies on both enums numbering their states alike; renumbering one would show the
    // wrong look.
    SetState(static_cast<State>(ovenData.ovenState), &ovenData);
}

void SkillOven::ShowAll(bool show) {
    Show(oven, show);
    if (powerUpIcon) powerUpIcon->gameObject().SetActive(show);
    Show(collectButton, show);
    Show(LockedButtonImage, show);
    if (heat) heat->SetEnabled(show);
    Show(hurryButton, show);
    Show(panAnimation, show);
    Show(prepareButton, show);
    Show(unlockButton, show);
}

void SkillOven::SetState(ESkillOvenState state, Managers::PowerUpOvenData* ovenData) {
    if (ovenData) powerUpOvenData = ovenData;
    ShowAll(false);
    // Any state change ends a collection, so Collect works again the next time the oven is Done.
    collecting_ = false;
    currentState_ = state;
    engine::Log::Info("[Kitchen] Oven {} {}", index, ToString(state));
    switch (state) {
        case State::Empty:
            break;
        case State::Locked:
            Show(oven, true);
            Show(unlockButton, true);
            Show(LockedButtonImage, true);
            break;
        case State::Unlocked:
            Show(oven, true);
            if (heat) heat->SetEnabled(true);
            Show(prepareButton, true);
            break;
        case State::Working: {
            const auto* powerUps = Managers::PowerUpManager::GetInstance();
            const PowerUpData* data =
                powerUps && powerUpOvenData
                    ? powerUps->GetPowerUpDataByIconName(powerUpOvenData->powerUpCookingIconName)
                    : nullptr;
            if (!data || !TakePowerUpFromRecord(*powerUpOvenData)) {
                // A record naming no power-up cannot finish: the oven is offered for a new recipe.
                engine::Log::Error("[Kitchen] Oven {} cooks an unknown power-up '{}'; it is free again",
                                   index, powerUpOvenData ? powerUpOvenData->powerUpCookingIconName : "");
                if (powerUpOvenData) powerUpOvenData->ovenState = PowerUpOvenState::Available;
                // The nested call has already drawn Unlocked, and the return keeps the cooking
                // parts from being shown over it. The corrected record is not saved here.
                SetState(State::Unlocked, powerUpOvenData);
                return;
            }
            Show(oven, true);
            if (heat) heat->SetEnabled(true);
            Show(hurryButton, true);
            Show(panAnimation, true);
            if (powerUpIcon) {
                powerUpIcon->gameObject().SetActive(true);
                powerUpIcon->SetPreparingState();
            }
            // Must stay last: when the time is already up, this call enters Done through
            // ConfirmFinishPreparing, and anything shown after it would cover the finished look.
            UpdateCookingRemainingTime(cookingStartTime, data->config.timeToCraftInMinutes);
            break;
        }
        case State::Done:
            // An oven loaded already finished never went through Working, so the name and type
            // that Collect uses are taken here.
            if (powerUpOvenData) TakePowerUpFromRecord(*powerUpOvenData);
            if (powerUpIcon) {
                powerUpIcon->gameObject().SetActive(true);
                powerUpIcon->SetFinishedState();
            }
            Show(oven, true);
            Show(collectButton, true);
            break;
    }
}

// Writes the fields only after the catalogue lookup succeeds, so a failed call leaves the earlier
// ones untouched. The atlas path comes from the catalogue, the rest from the record.
bool SkillOven::TakePowerUpFromRecord(const Managers::PowerUpOvenData& ovenData) {
    if (ovenData.powerUpCookingIconName.empty()) return false;
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    const PowerUpData* data =
        powerUps ? powerUps->GetPowerUpDataByIconName(ovenData.powerUpCookingIconName) : nullptr;
    if (!data) return false;
    currentCookingSkillAtlasPath = data->powerUpatlasPath;
    cookingStartTime = ovenData.cookingStartTime;
    currentCookingSkillName = ovenData.powerUpCookingIconName;
    currentCookingSkillType = ovenData.powerUpType;
    if (powerUpIcon) powerUpIcon->SetSkillIcon(currentCookingSkillName, currentCookingSkillAtlasPath);
    return true;
}

// Works out the time left from the clock: a 45-minute recipe begun at 10:00 has 25 minutes left at
// 10:20, and from 10:45 on it finishes at once.
void SkillOven::UpdateCookingRemainingTime(engine::DateTime cookingStartDateTime,
                                           std::int32_t timeToCraftInMinutes) {
    const engine::TimeSpan craft = engine::TimeSpan::FromMinutes(timeToCraftInMinutes);
    const engine::TimeSpan elapsed = Managers::SaveClock().Now() - cookingStartDateTime;
    if (elapsed >= craft) {
        ConfirmFinishPreparing();
        return;
    }
    timeToFinishCooking = craft - elapsed;
    cookingStartTime = cookingStartDateTime;
    WriteTimerText();
    engine::Log::Info("[Kitchen] Oven {} cooks {}: {} left", index, currentCookingSkillName,
                      OvenTimerText(timeToFinishCooking));
}

void SkillOven::WriteTimerText() {
    if (powerUpIcon) powerUpIcon->SetTimerText(OvenTimerText(timeToFinishCooking));
}

void SkillOven::Save() const {
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

// Reached from Update when the countdown runs out, and from UpdateCookingRemainingTime when it ran
// out earlier. The record turns Ready before the save, so the next opening shows Done without
// counting again.
void SkillOven::ConfirmFinishPreparing() {
    if (powerUpOvenData) powerUpOvenData->ovenState = PowerUpOvenState::Ready;
    SetState(State::Done, powerUpOvenData);
    Save();
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<HurryUpPopUpViewController>(true);
}

// Starts cooking the picked recipe. The atlas path argument is ignored, as SetState looks the path
// up by name.
void SkillOven::ConfirmPrepare(const std::string& skillName, const std::string& /*spriteAtlasPath*/,
                               Managers::PowerUpType powerUpType) {
    if (!powerUpOvenData) return;
    // The whole record is filled before SetState, since Working reads the name and start time back
    // from it and frees the oven when the name is unknown.
    cookingStartTime = Managers::SaveClock().Now();
    powerUpOvenData->cookingStartTime = cookingStartTime;
    powerUpOvenData->powerUpCookingIconName = skillName;
    powerUpOvenData->ovenState = PowerUpOvenState::Cooking;
    powerUpOvenData->powerUpType = powerUpType;
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<SkillRecipePickViewController>(true);
    SetState(State::Working, powerUpOvenData);
    Save();
}

void SkillOven::ConfirmADHurry(bool sucess) {
    if (!sucess || !powerUpOvenData) return;
    engine::Log::Info("[Kitchen] Oven {} hurried by a video", index);
    // Moving the saved start back, rather than cutting the countdown, lets the gain outlast this
    // session. A 45-minute recipe begun at 10:00 and hurried at 10:20 now counts from 9:30: 50
    // minutes have passed, so SetState goes straight on to Done.
    powerUpOvenData->cookingStartTime =
        powerUpOvenData->cookingStartTime - engine::TimeSpan::FromMinutes(kVideoHurryMinutes);
    cookingStartTime = powerUpOvenData->cookingStartTime;
    SetState(State::Working, powerUpOvenData);
    Save();
}

void SkillOven::OnConfirmSlotPurchase() {
    if (!powerUpOvenData) return;
    powerUpOvenData->ovenState = PowerUpOvenState::Available;
    powerUpOvenData->powerUpCookingIconName.clear();
    SetState(State::Unlocked, powerUpOvenData);
    // The counter uses the number of shown ovens as the index of the next one to offer.
    if (OvenCounter) OvenCounter->EnableNewSkillOvenSlot();
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<PurchaseConfirmationPopUpViewController>(true);
    if (auto* player = Managers::PlayerManager::GetInstance(); player && player->powerUpOvenDatas) {
        auto& ovens = *player->powerUpOvenDatas;
        // Going upwards, each oven sees its neighbour's new state, so a single one opens:
        // Available, Available, Locked, Locked becomes Available, Available, Unlockable, Locked,
        // because an Unlockable oven does not open the next.
        for (std::size_t i = 1; i < ovens.size(); ++i) {
            const PowerUpOvenState before = ovens[i - 1].ovenState;
            if (before != PowerUpOvenState::Locked && before != PowerUpOvenState::Unlockable &&
                ovens[i].ovenState == PowerUpOvenState::Locked)
                ovens[i].ovenState = PowerUpOvenState::Unlockable;
        }
    }
    Save();
}

void SkillOven::Prepare() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController<SkillRecipePickViewController>(std::int32_t{index});
}

void SkillOven::Hurry() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController<HurryUpPopUpViewController>(std::int32_t{index});
}

void SkillOven::Unlock() {
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    const auto* powerUps = Managers::PowerUpManager::GetInstance();
    const PowerUpOvenUnlockPrice* price = powerUps ? powerUps->GetUnlockableOvenPrice(index) : nullptr;
    if (!price) return;
    // The confirmation comes later, so the action holds a handle and tests it instead of using a
    // bare this.
    engine::Ref<SkillOven> self(this);
    ConfirmationPopUpData request{.ConfirmationAction =
                                      [self] {
                                          if (self) self->OnConfirmSlotPurchase();
                                      },
                                  .value = price->price,
                                  .textKey = kOvenUnlockTextKey};
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController<PurchaseConfirmationPopUpViewController>(std::move(request));
}

void SkillOven::Collect() {
    // One flight per unit: a second tap while it flies would count it twice.
    if (currentState_ != State::Done || collecting_) return;
    // Set before the routine starts and cleared by the SetState near its end. The kitchen's exit
    // is off meanwhile and comes back as the routine's last step.
    collecting_ = true;
    Show(collectButton, false);
    ToggleKitchenExit(false);
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    StartRoutine(CollectRoutine(static_cast<std::int32_t>(currentCookingSkillType)));
}

engine::Routine SkillOven::CollectRoutine(std::int32_t slot) {
    if (powerUpIcon && OvenCounter) {
        // A missing target skips only the flight; the unit is still collected.
        if (engine::SceneObject* target = OvenCounter->SlotPosition(slot)) {
            engine::SceneObject& icon = powerUpIcon->gameObject();
            engine::MoveWorld(icon, target->WorldPosition(), kCollectFlightSeconds)
                .SetEase(engine::Ease::InQuad);
            engine::ScaleTo(icon, icon.transform.localScale * 0.2f, kCollectFlightSeconds);
        }
    }
    // The 0.9 s wait outlasts the 0.8 s flight, so the icon has landed before SetState hides it
    // and ResetPosition puts it back.
    co_await engine::Seconds(kCollectWaitSeconds);
    const std::string collected = currentCookingSkillName;
    if (powerUpOvenData) powerUpOvenData->ovenState = PowerUpOvenState::Available;
    SetState(State::Unlocked, powerUpOvenData);
    if (powerUpIcon) powerUpIcon->ResetPosition();
    if (auto* powerUps = Managers::PowerUpManager::GetInstance())
        powerUps->IncreasePowerUpAmount(collected, 1, true);
    engine::Log::Info("[Kitchen] Oven {} collected {}", index, collected);
    // Saved after both the record is freed and the unit is added, so this save holds the two
    // together.
    Save();
    ToggleKitchenExit(true);
}

Managers::PowerUpOvenState SkillOven::GetOvenState() const {
    return powerUpOvenData ? powerUpOvenData->ovenState : PowerUpOvenState::Available;
}

}  // namespace Brisolo::UI
