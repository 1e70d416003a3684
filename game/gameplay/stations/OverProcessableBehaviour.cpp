/*
 * Runs a station that processes one item on a timer and then lets the result burn unless the cook
 * takes it or a storage is there for it. Use takes an item from a tray, hands out the result or
 * swaps the two; Update drives AdvanceTimer, which moves the station from processing to storing,
 * waiting or burning. slot holds the item, currentProcess the rule its result is built from, and
 * processTime serves both countdowns in turn. OnStart reads the content, sets the lock and then
 * resets the run.
 */
#include "game/gameplay/stations/OverProcessableBehaviour.h"

#include "engine/anim/Animator.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/StationClock.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(OverProcessableBehaviour) {}

void OverProcessableBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    ObjectBehaviour::VisitFields(visitor);
    visitor.Field("showImageOnProcess", showImageOnProcess);
    visitor.Field("spriteOnProcess", spriteOnProcess);
    visitor.Field("hasStorage", hasStorage);
    visitor.Field("ItemStorageBehaviour", itemStorageBehaviour);
}

void OverProcessableBehaviour::Update() {
    AdvanceTimer();
}

// Without a restaurant manager the models keep what they held before.
void OverProcessableBehaviour::ReadContent() {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants) return;
    const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
    stationsModel = restaurants->GetStationsByType(type);
    upgradableLevelInfo = restaurants->GetUpgradableInfoByCurrentLevel(stationsModel.upgradable);
    processModel = restaurants->GetProcessByName(stationsModel.process);
}

// The lock must be set before ResetValues, whose resting animation depends on isLocked.
void OverProcessableBehaviour::OnStart() {
    currentProcess = {};
    ReadContent();
    SetLockedState();
    ResetValues();
}

void OverProcessableBehaviour::SetLockedState() {
    if (ApplyLockRule(StationLockRule::TypeAndSlots, LockInputs())) {
        SetAnimation(animator.Get(), "idle");
    } else {
        stopTimer = true;
        SetAnimation(animator.Get(), "locked");
    }
}

void OverProcessableBehaviour::ResetValues() {
    stopTimer = false;
    processing = false;
    overProcessing = false;
    isItemOverProcessed = false;
    burnTimedInTutorial = false;
    RemoveProcess(false);
}

void OverProcessableBehaviour::SetAnimation(engine::Animator* target, const std::string& trigger) {
    if (target) target->SetTrigger(trigger);
}

void OverProcessableBehaviour::SetRestingAnimation() {
    SetAnimation(animator.Get(), isLocked ? "locked" : "idle");
}

OverProcessableBehaviour::Trays OverProcessableBehaviour::CookTrays() {
    const Character* cook = Character::GetInstance();
    return cook ? cook->GetAllTrays() : Trays{};
}

void OverProcessableBehaviour::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    // A tap during another interaction is dropped. A tutorial is let through because AdvanceTimer
    // can leave the flag set for as long as the tutorial holds a result past its burn time.
    if (interactableObject && interactableObject->isProcessingInteraction && !TutorialIsActive()) return;
    if (!HasValidProcess()) {
        ReceiveAndProcess(CookTrays());
    } else if (!processing) {
        SwapAndProcess(CookTrays());
    } else if (!overProcessing) {
        stopTimer = false;
    }
}

void OverProcessableBehaviour::ReceiveAndProcess(const Trays& trays) {
    if (interactableObject) interactableObject->isProcessingInteraction = true;
    // The first tray with an allowed rule wins, and the others keep their items.
    for (const auto& tray : trays) {
        if (!tray || !tray->CanGiveTray()) continue;
        const Models::IngredientItem& item = *tray->GetTrayContent();
        const Models::ProcessRequirementsModel rule = AllowedRuleFor(processModel, item);
        if (!rule.IsValid()) continue;
        RemovePlateImage();
        currentProcess = rule;
        slot = item.Clone();
        tray->ClearTray();
        Process();
        break;
    }
    if (interactableObject) interactableObject->isProcessingInteraction = false;
}

// Starts a run for the item already in slot. The count goes up here, at the start, so MakeResult
// can copy it unchanged: an item at 1 becomes 2, and its result also carries 2.
void OverProcessableBehaviour::Process() {
    SetAnimation(animator.Get(), "using");
    processTime = static_cast<float>(upgradableLevelInfo.processTime);
    stopTimer = false;
    processing = true;
    overProcessing = false;
    isItemOverProcessed = false;
    if (slot) slot->processCount += 1;
    ShowCronometer(false);
    PlayStartProcessSound();
    if (showImageOnProcess && spriteOnProcess && slot) spriteOnProcess->LoadImage(*slot);
}

bool OverProcessableBehaviour::CountDownProcessing() {
    processTime -= StationFrameTime();
    UpdateCronometer(false, processTime, static_cast<float>(upgradableLevelInfo.processTime));
    // Strictly below zero: a timer at exactly 0 runs one more frame.
    return processTime < 0;
}

// Ends a run without starting a burn. It answers true on one tick per run, since it stops the
// timer and clears processing, and Process has to set both going again. With heldByPause the count
// also waits while the station timers are held.
bool OverProcessableBehaviour::FinishProcessing(bool heldByPause) {
    if (stopTimer || !processing || (heldByPause && StationTimersHeld())) return false;
    if (!CountDownProcessing()) return false;
    stopTimer = true;
    processing = false;
    isItemOverProcessed = false;
    HideCronometer();
    return true;
}

void OverProcessableBehaviour::AdvanceTimer() {
    if (stopTimer || StationTimersHeld()) return;
    if (processing && CountDownProcessing()) {
        isItemOverProcessed = false;
        stopTimer = true;
        processing = false;
        // A storage with room takes the result at once and leaves the station empty for the next
        // item.
        if (hasStorage && itemStorageBehaviour && StorageHasRoom()) {
            PutItensOnStorage();
            HideCronometer();
            PlayReadySound();
            return;
        }
        // currentProcess stays set, because CreateItem builds from it again at the hand-over. slot
        // is replaced by the result with the same count, so the process count does not rise twice.
        if (hasStorage && itemStorageBehaviour) {
            // The storage is taken: the result waits here, as on a processable station, and
            // does not burn, so nothing in the storage is overwritten.
            OccupyTable(CreateItem());
            SetAnimation(animator.Get(), "ready_idle");
            HideCronometer();
            PlayReadySound();
            RemoveProcessImage();
            return;
        }
        // The burn section below still runs in this same frame, so the burn time loses its first
        // tick at once: 5 seconds with a frame of 0.02 is 4.98 when the frame ends.
        OverProcess();
        if (ingredientPlateImage) ingredientPlateImage->LoadImage(*CreateItem());
        RemoveProcessImage();
    }
    if (!overProcessing) return;
    RestartBurnAfterTutorial();
    processTime -= StationFrameTime();
    UpdateCronometer(true, processTime, static_cast<float>(upgradableLevelInfo.overProcessTime));
    if (processTime >= 0) return;
    // During a tutorial the return below leaves this set; RestartBurnAfterTutorial clears it once
    // the tutorial is over.
    if (interactableObject) interactableObject->isProcessingInteraction = true;
    if (TutorialIsActive()) return;  // a tutorial's result never burns
    // The burnt result stays on the station: slot and currentProcess are kept so that CreateItem
    // can still build it, now marked as over-processed.
    stopTimer = true;
    overProcessing = false;
    isItemOverProcessed = true;
    HideCronometer();
    PlayStationSound("kSFXOverProcess");
    if (GameplayManager* level = GameplayManager::GetInstance()) level->SetPlayerBurnFood(true);
    ShowBurntOnPlate();
    if (interactableObject) interactableObject->isProcessingInteraction = false;
    SetAnimation(animator.Get(), "idle");
}

// Runs before each burn tick. Tutorial frames mark the burn, and the first frame after the
// tutorial gives the full burn time back: a time of 6 that ran down to -2 starts again at 6.
void OverProcessableBehaviour::RestartBurnAfterTutorial() {
    if (TutorialIsActive()) {
        burnTimedInTutorial = true;
        return;
    }
    if (!burnTimedInTutorial) return;
    // Its time ran out under the tutorial's rules: burning it on the first frame after would lose
    // a level with the no-burned-food goal at once.
    burnTimedInTutorial = false;
    processTime = static_cast<float>(upgradableLevelInfo.overProcessTime);
    if (interactableObject) interactableObject->isProcessingInteraction = false;
    ShowCronometer(true);
}

void OverProcessableBehaviour::OverProcess() {
    SetAnimation(animator.Get(), "ready_idle");
    overProcessing = true;
    burnTimedInTutorial = false;
    processTime = static_cast<float>(upgradableLevelInfo.overProcessTime);
    stopTimer = false;
    ShowCronometer(true);
    PlayReadySound();
}

// Trays are tried in order, and the first that can swap or receive ends the search, so a swap on
// the first tray goes ahead even if the second is empty. A burnt result neither swaps nor joins an
// order; it needs an empty tray.
void OverProcessableBehaviour::SwapAndProcess(const Trays& trays) {
    if (interactableObject) interactableObject->isProcessingInteraction = true;
    for (const auto& tray : trays) {
        if (!tray) continue;
        Models::ProcessRequirementsModel rule;
        if (tray->CanGiveTray() && ValidateTrayItemProccess(*tray, rule) && !isItemOverProcessed) {
            Swap(*tray, rule);
            break;
        }
        const bool empty = tray->IsEmpty();
        if (empty || (!isItemOverProcessed && tray->CanBecomeOrder(*CreateItem()))) {
            // Insert first: RemoveProcess clears the slot and the rule that CreateItem reads.
            tray->InsertItem(CreateItem());
            RemoveProcess(true);
            break;
        }
    }
    if (interactableObject) interactableObject->isProcessingInteraction = false;
}

bool OverProcessableBehaviour::ValidateTrayItemProccess(const CharacterTray& tray,
                                                        Models::ProcessRequirementsModel& rule) const {
    if (!tray.CanGiveTray()) return false;
    const Models::IngredientItem& item = *tray.GetTrayContent();
    rule = processModel.GetProcessRequirement(item.ingredientsModel.ingredientId, item.ingredientStatus);
    return rule.IsValid();
}

// The result is built before slot and currentProcess are replaced, or it would be made from the
// new item's rule, and the tray is emptied before it receives the result. With result A ready and
// B in the tray, the cook leaves with A while B starts its run.
void OverProcessableBehaviour::Swap(CharacterTray& tray, const Models::ProcessRequirementsModel& rule) {
    HideCronometer();
    Item taken = tray.GetTrayContent()->Clone();
    Item result = CreateItem();
    tray.ClearTray();
    tray.InsertItem(std::move(result));
    slot = std::move(taken);
    currentProcess = rule;
    RemovePlateImage();
    Process();
}

// countWithoutItem is the process count used when slot is empty. Without a restaurant manager a
// blank item takes the status, burnt mark and count.
OverProcessableBehaviour::Item OverProcessableBehaviour::MakeResult(bool burnt,
                                                                    std::int32_t countWithoutItem) const {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    Item item = restaurants ? restaurants->GetIngredientItem(currentProcess.processResult.ingredientId)
                            : std::make_shared<Models::IngredientItem>();
    item->ingredientStatus = currentProcess.processResult.ingredientStatus;
    item->itemOverProcessed = burnt;
    item->processCount = slot ? slot->processCount : countWithoutItem;
    return item;
}

OverProcessableBehaviour::Item OverProcessableBehaviour::CreateItem() {
    return MakeResult(isItemOverProcessed, 0);
}

// A storage for several items is measured against the unlocked slots, a single one by whether it
// is occupied.
bool OverProcessableBehaviour::StorageHasRoom() const {
    if (!itemStorageBehaviour) return false;
    if (itemStorageBehaviour->ReceiveMultipleItens())
        return !itemStorageBehaviour->IsStorageFull(upgradableLevelInfo.slotsUnlocked);
    return !itemStorageBehaviour->IsObjectOccupied();
}

// AdvanceTimer calls this after checking that the storage exists and has room; the reference is
// not tested again here.
void OverProcessableBehaviour::PutItensOnStorage() {
    Item item = CreateItem();
    if (itemStorageBehaviour->ReceiveMultipleItens()) {
        itemStorageBehaviour->OccupyObjectMultiple(*item, upgradableLevelInfo.slotsUnlocked);
    } else {
        itemStorageBehaviour->OccupyObject(*item);
    }
    RemoveProcess(true);
    RemoveItem();
}

void OverProcessableBehaviour::OccupyObject(const Models::IngredientItem& item) {
    slot = item.Clone();
}

// Takes over the item, which must not be null, and shows it, whereas OccupyObject stores a clone
// without a picture.
void OverProcessableBehaviour::OccupyTable(Item item) {
    slot = std::move(item);
    ShowOnPlate(*slot);
}

// The full clear: the rule and the dial go as well as the item. RemoveItem alone leaves both.
void OverProcessableBehaviour::RemoveProcess(bool setAnimation) {
    if (setAnimation) SetRestingAnimation();
    RemovePlateImage();
    HideCronometer();
    RemoveItem();
    currentProcess = {};
    if (spriteOnProcess) spriteOnProcess->RemoveImage();
}

void OverProcessableBehaviour::RemoveItem() {
    SetRestingAnimation();
    slot.reset();
    // firstRemoveSound silences one removal and is then cleared; the reset from OnStart also comes
    // through here, with no item picked up.
    if (firstRemoveSound) {
        firstRemoveSound = false;
    } else if (LevelRuns()) {
        PlayStationSound("kSFXItemGet");
    }
    processing = false;
    overProcessing = false;
    if (showImageOnProcess) RemoveProcessImage();
    RemovePlateImage();
}

void OverProcessableBehaviour::PlayStartProcessSound() {
    PlayStationSound(stationsModel.beginSFX);
}

void OverProcessableBehaviour::PlayReadySound() {
    PlayStationSound(stationsModel.readySFX);
}

void OverProcessableBehaviour::ShowOnPlate(const Models::IngredientItem& item) {
    if (ingredientPlateImage) ingredientPlateImage->LoadImage(item);
}

void OverProcessableBehaviour::ShowBurntOnPlate() {
    if (ingredientPlateImage) ingredientPlateImage->LoadImage(true);
}

void OverProcessableBehaviour::RemovePlateImage() {
    if (ingredientPlateImage) ingredientPlateImage->RemoveImage();
}

void OverProcessableBehaviour::RemoveProcessImage() {
    if (spriteOnProcess) spriteOnProcess->RemoveImage();
}

}  // namespace Brisolo::Gameplay
