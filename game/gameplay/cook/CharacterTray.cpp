/*
 * Keeps the items in one hand and draws them. Inserting appends to trayOrder, rebuilds the
 * pictures from that list, and then may ask the cook to merge his two trays, which can empty this
 * one again. The pictures hold no state of their own: UpdateSprite clears every display and
 * assigns them afresh, and the sprites arrive through callbacks. Prices, experience and order
 * checks are worked out from trayOrder on each call.
 */
#include "game/gameplay/cook/CharacterTray.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/cook/Character.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/stations/IngredientImage.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(CharacterTray) {}

namespace {

bool IsBeverage(const Models::IngredientItem& item) {
    return item.ingredientsModel.ingredientTypeEnum == Models::IngredientType::Beverage;
}

// Sets the sprite when it arrives, unless the display is gone by then.
GameplayManager::SpriteCallback ShowOn(engine::SpriteRenderer& display) {
    return [target =
                engine::Ref<engine::SpriteRenderer>(&display)](std::shared_ptr<const engine::Sprite> sprite) {
        if (target) target->sprite = std::move(sprite);
    };
}

void LoadItemPicture(engine::SpriteRenderer& display, const Models::IngredientItem& item, bool showBurnt) {
    GameplayManager* level = GameplayManager::GetInstance();
    if (!level) return;
    // The burnt picture replaces the item's own when the caller allows it and the item is
    // over-processed; otherwise the name depends on the item's id and status.
    const Models::Text name = showBurnt && item.itemOverProcessed
                                  ? Models::Text(IngredientImage::kBurnedFood)
                                  : item.ingredientsModel.GetIngredientImageName(
                                        item.ingredientsModel.ingredientId, item.ingredientStatus);
    level->GetIngredientSprite(name, ShowOn(display));
}

void SetShown(const engine::Ref<engine::SpriteRenderer>& display, bool shown) {
    if (display) display->gameObject().SetActive(shown);
}

}  // namespace

void CharacterTray::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("traySprite", traySprite);
    visitor.Field("ingredientSprite", ingredientSprite);
    visitor.Field("ingredientSpriteBeverage", ingredientSpriteBeverage);
    visitor.Field("ingredientSpriteMulti", ingredientSpriteMulti);
    visitor.Field("ingredientSpriteTopping", ingredientSpriteTopping);
}

void CharacterTray::Start() {
    if (GameplayManager* level = GameplayManager::GetInstance()) {
        // The callback holds a checked reference and not a bare pointer, so a plate sprite that
        // arrives after the tray is gone is dropped.
        level->GetIngredientSprite(std::string("plate"), [self = engine::Ref<CharacterTray>(this)](
                                                             std::shared_ptr<const engine::Sprite> s) {
            if (self) self->LoadPlateImage(std::move(s));
        });
    }
    SetShown(traySprite, IsNotEmpty());
}

bool CharacterTray::HasBeverage() const {
    for (const Item& item : trayOrder) {
        if (IsBeverage(*item)) return true;
    }
    return false;
}

// Answers for a lone item; with two or more items the result is false even if one of them is
// over-processed.
bool CharacterTray::IsItemOverProcessed() const {
    return trayOrder.size() == 1 && trayOrder.front()->itemOverProcessed;
}

void CharacterTray::AppendLogged(Item item) {
    // The log line reads the item, so it has to come before the move that empties the pointer.
    engine::Log::Debug("Tray '{}' Get Ingredient: {}", gameObject().Name(),
                       item->ingredientsModel.ingredientId.value_or(""));
    trayOrder.push_back(std::move(item));
}

void CharacterTray::InsertItem(Item item) {
    AppendLogged(std::move(item));
    UpdateSprite();
    SetShown(traySprite, true);
    // The merge comes last because it may move the item to the other tray and clear this one; code
    // placed after it could not count on the item still being here.
    if (Character* cook = Character::GetInstance()) cook->TryMergeTrays();
}

// The items are cloned, so later changes to the originals do not reach this tray. An empty list
// adds nothing and leaves the plate as it was.
void CharacterTray::InsertItem(const std::vector<Item>& items, bool noMerge) {
    for (const Item& item : items) {
        AppendLogged(item->Clone());
        SetShown(traySprite, true);
    }
    // One redraw after the loop is enough, since UpdateSprite goes through the whole list.
    UpdateSprite();
    if (noMerge) return;
    if (Character* cook = Character::GetInstance()) cook->TryMergeTrays();
}

// Releases the tray's hold on its items. A caller that still needs one must take its pointer
// first, as TryMergeTrays does.
void CharacterTray::ClearTray() {
    engine::Log::Debug("Tray '{}' Cleared", gameObject().Name());
    ClearUI();
    trayOrder.clear();
    SetShown(traySprite, false);
}

bool CharacterTray::CanBecomeOrder(const Models::IngredientItem& item) const {
    // A beverage on either side rules out a merge, so drinks stay in a hand of their own.
    if (HasBeverage() || IsBeverage(item)) return false;
    const CustomerManager* customers = CustomerManager::GetInstance();
    if (!customers) return false;
    // The new item goes first as a clone, followed by the tray's own items as shared pointers; the
    // tray itself is not changed by the check.
    std::vector<Item> candidate{item.Clone()};
    candidate.insert(candidate.end(), trayOrder.begin(), trayOrder.end());
    return customers->CheckPossibleOrder(candidate);
}

// Sums each item's base, doubled in hard mode, a flat amount per item and its process count from 2
// upward. With base 10 in hard mode, a flat 1.5 and 3 processes, an item earns 20 + 1.5 + 3 =
// 24.5; a single process adds nothing.
float CharacterTray::GetTrayPrice() const {
    const CustomerManager* customers = CustomerManager::GetInstance();
    const float proccesSC = customers ? customers->GetCustomersParams().proccesSC : 0.0f;
    const GameplayManager* level = GameplayManager::GetInstance();
    const int hardMode = level && level->IsHardMode() ? 2 : 1;
    float price = 0;
    for (const Item& item : trayOrder) {
        const int base = item->upgradableLevel.ingredientBaseSC * hardMode;
        engine::Log::Debug("Tray Price: {} - Tray Process count:{}", base, item->processCount);
        price += static_cast<float>(base) + proccesSC +
                 static_cast<float>(item->processCount >= 2 ? item->processCount : 0);
    }
    return price;
}

// Built like the price, but hard mode does not double it, and the flat amount is cut to a whole
// number first: 1.9 counts as 1.
int CharacterTray::GetTrayXP() const {
    const CustomerManager* customers = CustomerManager::GetInstance();
    const int proccesXP = customers ? static_cast<int>(customers->GetCustomersParams().proccesXP) : 0;
    int experience = 0;
    for (const Item& item : trayOrder) {
        experience += item->upgradableLevel.ingredientBaseXP + proccesXP +
                      (item->processCount >= 2 ? item->processCount : 0);
    }
    return experience;
}

int CharacterTray::GetItemsProcessCount() const {
    int count = 0;
    // Single processes count here too, unlike in the price and experience.
    for (const Item& item : trayOrder) count += item->processCount;
    return count;
}

// A lone item has its own display. Several are spread by kind, each kind filling its displays from
// the start: dish, dish, topping go to the first and second multi displays and the first topping
// display. An empty tray ends with everything hidden.
void CharacterTray::UpdateSprite() {
    ClearUI();
    if (trayOrder.size() == 1) {
        if (ingredientSprite) UpdateImage(*ingredientSprite, 0);
        return;
    }
    std::size_t dishes = 0, beverages = 0, toppings = 0;
    for (std::size_t index = 0; index < trayOrder.size(); ++index) {
        const Item& item = trayOrder[index];
        std::vector<engine::Ref<engine::SpriteRenderer>>* displays = &ingredientSpriteMulti;
        std::size_t* next = &dishes;
        switch (item->ingredientsModel.ingredientTypeEnum) {
            case Models::IngredientType::Beverage:
                displays = &ingredientSpriteBeverage;
                next = &beverages;
                break;
            case Models::IngredientType::Topping:
                displays = &ingredientSpriteTopping;
                next = &toppings;
                break;
            case Models::IngredientType::Dish:
                break;
        }
        if (*next >= displays->size()) continue;  // more items of a kind than places: no picture
        // The place is used up even when its reference is empty, so that item gets no picture and
        // the next of its kind moves on to the following place.
        if (engine::SpriteRenderer* display = (*displays)[(*next)++].Get()) UpdateImage(*display, index);
    }
}

void CharacterTray::UpdateImage(engine::SpriteRenderer& display, std::size_t index) {
    // An index past the list leaves the display hidden, as ClearUI left it.
    if (index >= trayOrder.size()) return;
    display.gameObject().SetActive(true);
    // Only a single item shows itself burnt; on an assembled order every item shows its own picture.
    LoadItemPicture(display, *trayOrder[index], trayOrder.size() == 1);
}

void CharacterTray::ClearUI() {
    auto clear = [](const engine::Ref<engine::SpriteRenderer>& display) {
        if (!display) return;
        // The old sprite is dropped as well as hidden, so a display switched on again does not
        // show the former item while the new picture is still loading.
        display->sprite = nullptr;
        display->gameObject().SetActive(false);
    };
    clear(ingredientSprite);
    for (const auto& display : ingredientSpriteBeverage) clear(display);
    for (const auto& display : ingredientSpriteMulti) clear(display);
    for (const auto& display : ingredientSpriteTopping) clear(display);
}

void CharacterTray::LoadPlateImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (traySprite) traySprite->sprite = std::move(sprite);
}

}  // namespace Brisolo::Gameplay
