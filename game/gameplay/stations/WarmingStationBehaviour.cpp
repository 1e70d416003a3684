/*
 * Keeps processed food and trades it with the cook's trays. A single item lives in slot and a
 * combination in slot1 to slot3, with hasMultipleItems telling which form applies. Use picks the
 * first suitable tray, then TakeTrayContent and SwapItems move the food. Clearing goes through
 * RemoveItemNoSound, and the pictures of a combination come in through callbacks.
 */
#include "game/gameplay/stations/WarmingStationBehaviour.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/StationClock.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(WarmingStationBehaviour) {}

void WarmingStationBehaviour::VisitFields(engine::FieldVisitor& visitor) {
    ObjectBehaviour::VisitFields(visitor);
    visitor.Field("spriteMulti1", spriteMulti1);
    visitor.Field("spriteMulti2", spriteMulti2);
}

void WarmingStationBehaviour::OnStart() {
    if (const auto* restaurants = Managers::RestaurantManager::GetInstance()) {
        const std::string type = interactableObject ? interactableObject->ObjectType() : std::string();
        stationsModel = restaurants->GetStationsByType(type);
        upgradableLevelInfo = restaurants->GetUpgradableInfoByCurrentLevel(stationsModel.upgradable);
    }
    SetLockedState();
    // The silent form is used because RemoveItem would play the pick-up sound at the start.
    RemoveItemNoSound();
}

void WarmingStationBehaviour::SetLockedState() {
    const bool unlocked = ApplyLockRule(StationLockRule::UnlockDate, LockInputs());
    if (animator) animator->SetTrigger(unlocked ? "idle" : "locked");
}

bool WarmingStationBehaviour::IsObjectOccupied() const {
    // Two slots are enough to tell a combination, since it has at least two items and slot3 may be
    // null.
    return slot != nullptr || (slot1 && slot2);
}

bool WarmingStationBehaviour::FitsOnStation(const CharacterTray& tray) {
    return tray.GetTrayContents().size() <= kMostItemsHeld;
}

bool WarmingStationBehaviour::TakesOnEmptyStation(const CharacterTray& tray) {
    // An empty tray needs its own test, because a size of 0 would pass FitsOnStation.
    if (tray.IsEmpty() || tray.IsItemOverProcessed() || !FitsOnStation(tray)) return false;
    return tray.GetItemsProcessCount() >= 1;  // processed food only
}

void WarmingStationBehaviour::Use(const Models::Text& ingredientId) {
    ObjectBehaviour::Use(ingredientId);
    Character* cook = Character::GetInstance();
    if (!cook) return;
    // An empty station can only take food, so this branch ends the use even when no tray suits.
    if (!IsObjectOccupied()) {
        for (const auto& tray : cook->GetAllTrays()) {
            if (!tray || !TakesOnEmptyStation(*tray)) continue;
            PlayStationSound("kSFXWarming");
            TakeTrayContent(*tray);
            return;
        }
        return;
    }
    // The first tray in order that is empty or fits decides. If a filled tray that fits comes
    // before an empty one, the food is swapped and the empty tray is not reached.
    for (const auto& tray : cook->GetAllTrays()) {
        if (!tray) continue;
        if (tray->IsEmpty()) {
            PlayStationSound("kSFXItemGet");
            // The items go to the tray before RemoveItem resets the slots that HeldItems reads.
            tray->InsertItem(HeldItems(), false);
            RemoveItem();
            return;
        }
        // A tray of four items is passed over and the search goes on with the next tray.
        if (!FitsOnStation(*tray)) continue;
        PlayStationSound("kSFXItemGet");
        SwapItems(*tray);
        return;
    }
}

std::vector<WarmingStationBehaviour::Item> WarmingStationBehaviour::HeldItems() const {
    // The flag promises that slot1 and slot2 are set, so they are listed unchecked. The list has
    // two or three items for a combination, one for a single item and none for an empty station.
    if (!hasMultipleItems) return slot ? std::vector<Item>{slot} : std::vector<Item>{};
    std::vector<Item> held{slot1, slot2};
    if (slot3) held.push_back(slot3);
    return held;
}

void WarmingStationBehaviour::SwapItems(CharacterTray& tray) {
    if (hasMultipleItems) {
        // Fetched before TakeTrayContent, which resets the slots; the shared pointers in this list
        // keep the items alive until the tray receives them.
        const std::vector<Item> held = HeldItems();
        TakeTrayContent(tray);
        tray.InsertItem(held, false);
        return;
    }
    if (!slot) return;
    // When the tray accepts the held item here, it is added to what the tray already carries and
    // nothing comes back, so the station ends up empty.
    if (tray.CanBecomeOrder(*slot)) {
        tray.InsertItem(slot->Clone());
        RemoveItem();
        return;
    }
    // A second reference to the item, because TakeTrayContent resets slot and may fill it with the
    // tray's item.
    const Item held = slot;
    TakeTrayContent(tray);
    tray.InsertItem(held->Clone());
}

void WarmingStationBehaviour::TakeTrayContent(CharacterTray& tray) {
    // Drops whatever the station still holds, so a caller that wants to keep it must fetch it
    // first, as SwapItems does. The tray is cleared last, once its items have been cloned.
    RemoveItem();
    const std::vector<Item> items = tray.GetTrayContents();
    if (items.size() > 1) {
        OccupyMultipleObjects(items);
    } else if (!items.empty()) {
        OccupyObject(*items.front());
    }
    tray.ClearTray();
}

void WarmingStationBehaviour::OccupyObject(const Models::IngredientItem& item) {
    slot = item.Clone();
    if (ingredientPlateImage) ingredientPlateImage->LoadImage(*slot);
}

void WarmingStationBehaviour::OccupyMultipleObjects(const std::vector<Item>& items) {
    // A list of fewer than two or more than three items changes nothing.
    if (items.size() < 2 || items.size() > kMostItemsHeld) return;
    slot1 = items[0]->Clone();
    slot2 = items[1]->Clone();
    hasMultipleItems = true;
    // Each callback carries this reference and tests it, in case the station no longer exists when
    // the sprite arrives.
    const engine::Ref<WarmingStationBehaviour> self(this);
    GetImage(*slot1, [self](std::shared_ptr<const engine::Sprite> s) {
        if (self) self->LoadImage1Callback(std::move(s));
    });
    GetImage(*slot2, [self](std::shared_ptr<const engine::Sprite> s) {
        if (self) self->LoadImage2Callback(std::move(s));
    });
    if (items.size() == kMostItemsHeld) slot3 = items[2]->Clone();
    if (ingredientPlateImage) ingredientPlateImage->SetContentState(true);
}

void WarmingStationBehaviour::GetImage(const Models::IngredientItem& item,
                                       std::function<void(std::shared_ptr<const engine::Sprite>)> callback) {
    GameplayManager* level = GameplayManager::GetInstance();
    const Models::Text name = item.ingredientsModel.GetIngredientImageName(item.ingredientsModel.ingredientId,
                                                                           item.ingredientStatus);
    // Without a level or an image name the callback is not called, and the display stays as it
    // was.
    if (level && name) level->GetIngredientSprite(name, std::move(callback));
}

void WarmingStationBehaviour::ShowOn(engine::SpriteRenderer* display,
                                     std::shared_ptr<const engine::Sprite> sprite) {
    if (!display) return;
    // A display without a sprite is taken to be switched off, which holds because
    // RemoveItemNoSound drops the sprite and deactivates the object together.
    if (!display->sprite) display->gameObject().SetActive(true);
    display->sprite = std::move(sprite);
}

void WarmingStationBehaviour::LoadImage1Callback(std::shared_ptr<const engine::Sprite> sprite) {
    ShowOn(spriteMulti1.Get(), std::move(sprite));
}

void WarmingStationBehaviour::LoadImage2Callback(std::shared_ptr<const engine::Sprite> sprite) {
    ShowOn(spriteMulti2.Get(), std::move(sprite));
}

void WarmingStationBehaviour::RemoveItemNoSound() {
    slot.reset();
    slot1.reset();
    slot2.reset();
    slot3.reset();
    // A single item shows only on the plate image, so the two displays need clearing only after a
    // combination. A second call finds the flag false and skips them.
    if (hasMultipleItems) {
        for (engine::SpriteRenderer* display : {spriteMulti1.Get(), spriteMulti2.Get()}) {
            if (!display) continue;
            display->sprite = nullptr;
            display->gameObject().SetActive(false);
        }
        hasMultipleItems = false;
    }
    if (ingredientPlateImage) ingredientPlateImage->RemoveImage();
}

void WarmingStationBehaviour::RemoveItem() {
    RemoveItemNoSound();
    PlayStationSound("kSFXItemGet");
}

}  // namespace Brisolo::Gameplay
