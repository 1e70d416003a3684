/*
 * Holds items until the cook fetches them, either one in slot or several in itensStacked, as
 * receiveMultipleItens selects. OccupyObject and OccupyObjectMultiple bring clones in; Use hands
 * one item out to the first tray that takes it. In stack mode an item and the display at the same
 * index belong together, so pictures are cleared by the stack's size.
 */
#include "game/gameplay/stations/ItemStorageBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/LockedItemSprite.h"
#include "game/gameplay/stations/StationClock.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(ItemStorageBehaviour) {}

void ItemStorageBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    ObjectBehaviour::VisitFields(visitor);
    visitor.Field("receiveMultipleItens", receiveMultipleItens);
    visitor.Field("itensSpriteStacked", itensSpriteStacked);
}

void ItemStorageBehaviour::OnStart() {
    ClearStackdImages();
    itensStacked.clear();
    if (const auto* restaurants = Managers::RestaurantManager::GetInstance()) {
        const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
        stationsModel = restaurants->GetStationsByType(type);
        upgradableLevelInfo = restaurants->GetUpgradableInfoByCurrentLevel(stationsModel.upgradable);
    }
    slot.reset();
    if (ingredientPlateImage) ingredientPlateImage->RemoveImage();
}

void ItemStorageBehaviour::SetLockedState() {
    // The lock is worked out from the parent's id, so SetParentUpgradableId has to come before
    // this call for the lock to follow the parent.
    StationLockInputs inputs = LockInputs(Models::Text(parentUpgradableId));
    inputs.takesSeveralItems = receiveMultipleItens;
    const bool unlocked = ApplyLockRule(StationLockRule::ParentStorage, inputs);
    engine::Log::Debug("{}", gameObject().Name());
    if (animator) {
        animator->SetTrigger(unlocked ? "idle" : "locked");
    } else {
        ShowLockPicture(!unlocked);
    }
}

void ItemStorageBehaviour::UpdateLockedState() {
    SetLockedState();
}

void ItemStorageBehaviour::ShowLockPicture(bool locked) {
    LockedItemSprite* picture = gameObject().GetComponentInChildren<LockedItemSprite>(true);
    if (!picture) return;
    if (locked) {
        picture->ShowLockItem();
    } else {
        picture->HideLockItem();
    }
}

// Looks at slot alone, which OccupyObjectMultiple does not fill; for a stack, IsStorageFull tells
// whether there is room.
bool ItemStorageBehaviour::IsObjectOccupied() const {
    return slot != nullptr || isLocked;
}

// Three stacked items with three unlocked slots count as full, and with zero or fewer slots even
// an empty stack is full.
bool ItemStorageBehaviour::IsStorageFull(int unlockedSlots) const {
    return static_cast<int>(itensStacked.size()) >= unlockedSlots;
}

void ItemStorageBehaviour::OccupyObject(const Models::IngredientItem& item) {
    slot = item.Clone();
    if (ingredientPlateImage) ingredientPlateImage->LoadImage(*slot);
}

void ItemStorageBehaviour::OccupyObjectMultiple(const Models::IngredientItem& item, int unlockedSlotsAmount) {
    // Places are counted by the stack, not by pictures still on their way.
    const std::size_t limit = unlockedSlotsAmount > 0 ? static_cast<std::size_t>(unlockedSlotsAmount) : 0;
    // With 1 item stacked, a limit of 3 and 4 displays, places 1 and 2 are filled. A negative
    // amount became 0 above, as a plain cast would turn it into a huge limit.
    for (std::size_t place = itensStacked.size(); place < limit && place < itensSpriteStacked.size();
         ++place) {
        itensStacked.push_back(item.Clone());
        RequestPicture(place, item);
    }
}

// The index must lie within itensSpriteStacked, which the loop in OccupyObjectMultiple ensures.
// Without a level or an image name the item stays stacked but no picture is requested.
void ItemStorageBehaviour::RequestPicture(std::size_t index, const Models::IngredientItem& item) {
    GameplayManager* level = GameplayManager::GetInstance();
    const Models::Text name = item.ingredientsModel.GetIngredientImageName(item.ingredientsModel.ingredientId,
                                                                           item.ingredientStatus);
    if (!level || !name) return;
    engine::Ref<engine::SpriteRenderer> display = itensSpriteStacked[index];
    level->GetIngredientSprite(name, [display](std::shared_ptr<const engine::Sprite> sprite) {
        if (display) display->sprite = std::move(sprite);
    });
}

bool ItemStorageBehaviour::TrayTakes(const CharacterTray& tray, const Models::IngredientItem& item) {
    return tray.IsEmpty() || tray.CanBecomeOrder(item);
}

void ItemStorageBehaviour::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    const Character* cook = Character::GetInstance();
    if (!cook) return;
    for (const auto& tray : cook->GetAllTrays()) {
        if (!tray) continue;
        if (receiveMultipleItens) {
            if (itensStacked.empty()) return;
            // The copied pointer keeps the item alive after pop_back, which waits until a tray
            // accepts the item.
            Item top = itensStacked.back();
            if (!TrayTakes(*tray, *top)) continue;
            itensStacked.pop_back();
            GiveItem(*tray, *top);
            // Must follow the pop, as the new size marks the first place to clear: going from 3
            // items to 2 blanks place 2 and above.
            RemoveStackedImage();
            return;
        }
        if (!slot) return;
        if (!TrayTakes(*tray, *slot)) continue;
        // A second owner is needed because GiveItem resets slot through RemoveItem while it still
        // has a reference to the item.
        Item held = slot;
        GiveItem(*tray, *held);
        return;
    }
}

void ItemStorageBehaviour::GiveItem(CharacterTray& tray, Models::IngredientItem& item) {
    PlayStationSound("kSFXItemGet");
    // Leaving the storage counts as a step, so a stored count of 1 reaches the tray as 2.
    item.processCount += 1;
    tray.InsertItem(item.Clone());
    RemoveItem();
}

void ItemStorageBehaviour::RemoveItem() {
    slot.reset();
    if (ingredientPlateImage) ingredientPlateImage->RemoveImage();
    PlayStationSound("kSFXItemGet");
}

void ItemStorageBehaviour::RemoveStackedImage() {
    for (std::size_t place = itensStacked.size(); place < itensSpriteStacked.size(); ++place) {
        if (itensSpriteStacked[place]) itensSpriteStacked[place]->sprite = nullptr;
    }
}

void ItemStorageBehaviour::ClearStackdImages() {
    for (const auto& display : itensSpriteStacked) {
        if (display) display->sprite = nullptr;
    }
}

}  // namespace Brisolo::Gameplay
