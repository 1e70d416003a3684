/*
 * Mixes two inputs from the cook's trays into one result. Use passes a fitting tray to TryUse,
 * which fills slot1, then slot2, and queues DoProcess; that starts the process once both are in.
 * AdvanceTimer ends it: with storages attached the result goes into a free one, otherwise it stays
 * in the machine with processFinished set until a later Use collects it. The slots keep the inputs
 * through mixing because MixResult sums their counts, so a result has to be made before the slots
 * are cleared.
 */
#include "game/gameplay/stations/MixerBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/stations/StationClock.h"
#include "game/gameplay/stations/StorageRow.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(MixerBehaviour) {
    type.Method("DoProcess", &MixerBehaviour::DoProcess);
}

void MixerBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    OverProcessableBehaviour::VisitFields(visitor);
    visitor.Field("storagesSequences", storagesSequences);
    visitor.Field("slot1Sprite", slot1Sprite);
    visitor.Field("slot2Sprite", slot2Sprite);
}

void MixerBehaviour::Start() {
    if (!slot1Sprite || !slot2Sprite) BuildInputPictures();
    OverProcessableBehaviour::Start();
}

void MixerBehaviour::BuildInputPictures() {
    const auto* box = gameObject().GetComponent<engine::BoxCollider2D>();
    const engine::Vec2 body = box ? box->size : engine::Vec2{1, 1};
    const engine::Vec2 centre = box ? box->offset : engine::Vec2{};
    const auto* machine = gameObject().GetComponent<engine::SpriteRenderer>();
    const auto makePicture = [&](const char* name, float across) {
        engine::SceneObject& picture = engine::Engine::Current().CreateObject(name, &gameObject());
        // Offsets scale with the collider: for a body 2 wide and 1 tall centred on the object,
        // Input2 lands at x 0.6, y 0.3. Without a collider a 1 by 1 body is assumed.
        picture.transform.localPosition = {centre.x + body.x * across, centre.y + body.y * 0.3f, 0};
        picture.transform.localScale = {0.5f, 0.5f};
        auto* display = picture.AddComponent<engine::SpriteRenderer>();
        if (machine) {
            display->sortingLayerName = machine->sortingLayerName;
            display->sortingOrder = machine->sortingOrder + 1;
        }
        auto* image = picture.AddComponent<IngredientImage>();
        image->content.Reset(&picture);
        image->ingredientSprite.Reset(display);
        picture.SetActive(false);
        return engine::Ref<IngredientImage>(image);
    };
    // On the board's top: the first input where the result shows, in the middle, the second beside it.
    if (!slot1Sprite) slot1Sprite = makePicture("Input1", 0.0f);
    if (!slot2Sprite) slot2Sprite = makePicture("Input2", 0.3f);
}

void MixerBehaviour::OnStart() {
    OverProcessableBehaviour::OnStart();
    RemoveSlot();
    AttachStorages(storagesSequences, stationsModel.upgradable);
}

void MixerBehaviour::RemoveSlot() {
    slot1.reset();
    slot2.reset();
    processFinished = false;
    ClearInputPictures();
    RemoveItem();
    RemoveProcess(true);
}

void MixerBehaviour::ClearInputPictures() {
    if (slot1Sprite) slot1Sprite->RemoveImage();
    if (slot2Sprite) slot2Sprite->RemoveImage();
}

// True as soon as one storage is free, not just when all are empty.
bool MixerBehaviour::HasStorageEmpty() const {
    return FirstFreeStorage(storagesSequences) != nullptr;
}

OverProcessableBehaviour::Item MixerBehaviour::MixResult() const {
    Item result = MakeResult(false, 0);
    // Inputs with counts 2 and 1 give a result with 3; an empty slot adds 0.
    result->processCount = (slot1 ? slot1->processCount : 0) + (slot2 ? slot2->processCount : 0);
    return result;
}

void MixerBehaviour::Use(const Models::Text&) {
    const Trays trays = CookTrays();
    // AdvanceTimer sets processFinished only without storages, so this result waits in the machine
    // and is dealt with before any new input.
    if (currentProcess.IsValid() && processFinished) {
        if (!HandOverResult(trays)) SwapForResult(trays);
        return;
    }
    if (HasValidProcess()) return;  // mixing
    // With storages attached, no input is taken while none is free, since the result would have
    // nowhere to go.
    if (!storagesSequences.empty() && !HasStorageEmpty()) return;
    for (const auto& tray : trays) {
        if (!tray) continue;
        if (tray->IsEmpty() || tray->HasMultipleItens()) {
            engine::Log::Debug("Has Multiples item and not occupied.");
            continue;
        }
        if (!QualifiesForIntake(*tray->GetTrayContent())) continue;
        if (TryUse(*tray)) return;
    }
}

bool MixerBehaviour::HandOverResult(const Trays& trays) {
    for (const auto& tray : trays) {
        if (!tray) continue;
        Item result = MixResult();
        // Both tests run on one tray before the next is looked at, so tray order decides who gets
        // the result: first as an addition to an order being built, then as a plain item.
        if (tray->HasMultipleItens() && tray->CanBecomeOrder(*result)) {
            tray->InsertItem(std::move(result));
            RemoveSlot();
            engine::Log::Debug("Has Multiple Itens and Can Become Order.");
            return true;
        }
        if (tray->CanAddItemToTray()) {
            tray->InsertItem(std::move(result));
            RemoveSlot();
            engine::Log::Debug("Can Add Item To Tray.");
            return true;
        }
    }
    return false;
}

void MixerBehaviour::SwapForResult(const Trays& trays) {
    for (const auto& tray : trays) {
        // One empty or missing tray cancels the swap, which also lets the loop below use each tray
        // without a null test.
        if (!tray || tray->IsEmpty()) return;
    }
    engine::Log::Debug("Both Hands Filled.");
    for (const auto& tray : trays) {
        // A tray of several items is an order being put together: it is never taken apart.
        if (!tray->CanGiveTray()) continue;
        Item taken = tray->GetTrayContent();
        if (!processModel.HasProcessWithThisItem(taken->ingredientsModel.ingredientId,
                                                 taken->ingredientStatus))
            continue;
        engine::Log::Error("Inserting item in {}", tray->gameObject().Name());
        Item result = MixResult();
        tray->ClearTray();
        tray->InsertItem(std::move(result));
        // Has to run after MixResult, which reads the old slots, and before slot1 is set, or it
        // would wipe the new input.
        RemoveSlot();
        slot1 = std::move(taken);
        if (slot1Sprite) slot1Sprite->LoadImage(*slot1);
        return;
    }
}

std::optional<Models::ProcessRequirementsModel> MixerBehaviour::PairWith(
    const Models::IngredientItem& item) const {
    if (!slot1) return std::nullopt;
    auto pair = processModel.GetProcessRequirementByPair(slot1->ingredientsModel.ingredientId,
                                                         item.ingredientsModel.ingredientId,
                                                         slot1->ingredientStatus, item.ingredientStatus);
    if (!pair || pair->empty()) return std::nullopt;
    return pair->front();
}

// With slot1 empty, one valid and allowed rule for the item is enough; after that the item must
// form an allowed pair with slot1.
bool MixerBehaviour::QualifiesForIntake(const Models::IngredientItem& item) const {
    const Models::Text& id = item.ingredientsModel.ingredientId;
    if (!slot1) {
        for (const Models::ProcessRequirementsModel& rule :
             processModel.GetProcessRequirementList(id, item.ingredientStatus)) {
            if (rule.IsValid() && ProcessAllowedFor(item, rule.processId)) return true;
        }
        return false;
    }
    const auto pair = PairWith(item);
    return pair && ProcessAllowedFor(item, pair->processId);
}

bool MixerBehaviour::TryUse(CharacterTray& tray) {
    engine::Log::Debug("Try Using.");
    // Both inputs can already be in while the DoProcess queued below has yet to run.
    if (slot1 && slot2) {
        engine::Log::Debug("Slots are filled.");
        return false;
    }
    Item item = tray.GetTrayContent();
    const Models::Text& id = item->ingredientsModel.ingredientId;
    if (!processModel.HasProcessWithThisItem(id, item->ingredientStatus)) return false;
    if (slot1) {
        // Two items with the same ingredient id are refused even when their status differs.
        if (slot1->ingredientsModel.ingredientId == id || !PairWith(*item)) return false;
        slot2 = std::move(item);
        if (slot2Sprite) slot2Sprite->LoadImage(*slot2);
    } else {
        slot1 = std::move(item);
        if (slot1Sprite) slot1Sprite->LoadImage(*slot1);
    }
    tray.ClearTray();
    // Mixing starts after this use has returned.
    Invoke("DoProcess", 0);
    return true;
}

void MixerBehaviour::DoProcess() {
    // Queued after each accepted input, so the call that follows the first one normally finds
    // slot2 empty and ends here.
    if (!slot1 || !slot2) return;
    const auto pair = processModel.GetProcessRequirementByPair(
        slot1->ingredientsModel.ingredientId, slot2->ingredientsModel.ingredientId, slot1->ingredientStatus,
        slot2->ingredientStatus);
    if (!pair || pair->empty()) return;
    processFinished = false;
    currentProcess = pair->front();
    Process();
    // Clears only the pictures; slot1 and slot2 stay filled for MixResult.
    ClearInputPictures();
}

void MixerBehaviour::AdvanceTimer() {
    if (!FinishProcessing()) return;
    if (!storagesSequences.empty()) {
        FillGenieStorage();
    } else {
        processFinished = true;
        AddSpriteToSlot();
    }
    PublishTutorialProbe(EStepType::WaitForInteractionFinish);
}

void MixerBehaviour::FillGenieStorage() {
    // The result is made and stored before the slots are reset, as MixResult reads both. The input
    // pictures need no clearing here because DoProcess has done it.
    if (ItemStorageBehaviour* storage = FirstFreeStorage(storagesSequences))
        storage->OccupyObject(*MixResult());
    slot1.reset();
    slot2.reset();
    processFinished = false;
    RemoveItem();
    RemoveProcess(true);
}

void MixerBehaviour::AddSpriteToSlot() {
    SetAnimation(animator.Get(), "idle");
    // The first input's display now shows the result, while slot1 itself still holds the input;
    // RemoveSlot clears both at hand-over.
    if (slot1Sprite) slot1Sprite->LoadImage(*MixResult());
    SetAnimation(animator.Get(), "ready");
}

}  // namespace Brisolo::Gameplay
