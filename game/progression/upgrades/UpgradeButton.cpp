/*
 * Fills one item button of the shop and keeps its look in step with the saved level and the lock.
 * InitItem stores the item and its click action, then UpdateItem reads the level and picks the
 * unselected or locked look; Select and UnSelect later swap only between looks. The active flag
 * gates all of these, so a button put away by ResetItem ignores them until InitItem runs again. A
 * tap passes the stored item and index to the click action.
 */
#include "game/progression/upgrades/UpgradeButton.h"

#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/SoundHook.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/upgrades/ShowObject.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(UpgradeButton) {
    type.Method("Onclick", &UpgradeButton::Onclick);
}

void UpgradeButton::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("upgradableName", upgradableName);
    visitor.Field("onOffImages", onOffImages);
    visitor.Field("imageButton", imageButton);
    visitor.Field("lockButton", lockButton);
    visitor.Field("selectButton", selectButton);
    visitor.Field("unSelectButton", unSelectButton);
    visitor.Field("arrow", arrow);
    visitor.Field("maxedItemImage", maxedItemImage);
    visitor.Field("lockObj", lockObj);
}

void UpgradeButton::Awake() {
    Bind();
}

void UpgradeButton::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!imageButton) imageButton.Reset(gameObject().GetComponent<engine::Image>());
    engine::BindFieldsByName(*this, {"imageButton"});
    // Pips set by hand win; otherwise they are collected from the children, and their order in the
    // list is the order in which levels light up.
    if (onOffImages.empty()) {
        for (UpgradableOnOffComponent* pip :
             gameObject().GetComponentsInChildren<UpgradableOnOffComponent>(true))
            onOffImages.emplace_back(pip);
    }
    // Runs once thanks to bound_; a second subscription would make one tap count twice.
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Subscribe(*this, [this] { Onclick(); });
}

void UpgradeButton::InitItem(const Models::Upgradable& item, int itemIndex, ClickAction onClick) {
    Bind();
    index = itemIndex;
    active = true;
    // SetOnOff touches only the first pips, so all start as none. With 5 pips, a last level of 3
    // and a saved level of 2, the result is two on, one off and two none.
    for (const auto& pip : onOffImages)
        if (pip) pip->DisableItem();
    ShowObject(arrow, false);
    ShowObject(maxedItemImage, false);
    gameObject().SetActive(true);
    upgradable = item;
    if (upgradableName) upgradableName->UpdateText(item.localizationKey.value_or(""));
    Click = std::move(onClick);
    SetOnOff(item.maxLevel, false);
    UpdateItem();
}

// Without a restaurant manager or an item the level counts as 0, so no pip is lit.
int UpgradeButton::SavedLevel() const {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    return restaurants && upgradable ? restaurants->GetItemCurrentLevel(upgradable->key) : 0;
}

// Decorations never count as locked, whatever their unlock info says.
bool UpgradeButton::IsLocked() const {
    return upgradable && upgradable->unlockInfo && upgradable->unlockInfo->locked &&
           upgradable->upgradableType != Models::UpgradableType::Decoration;
}

bool UpgradeButton::IsOpenCoffeeShopOven() const {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    return restaurants && restaurants->CurrentRestaurantId() == GameConstants::RESTAURANT_COFFEE_SHOP &&
           upgradable && upgradable->key == Models::Text(GameConstants::OVEN_UPGRADABLE_KEY);
}

void UpgradeButton::UpdateItem() {
    if (!active || !upgradable) return;
    const int level = SavedLevel();
    // Only turns pips on. Showing a lower level than before needs InitItem, which first sets them
    // off.
    if (level > 0) SetOnOff(level, true);
    if (!IsLocked()) {
        UnSelect();
        ShowObject(arrow, true);
    } else if (IsOpenCoffeeShopOven()) {
        UnSelect();
    } else {
        Lock();
    }
    // Has to come last, because the branches above may have just shown the arrow that an item at
    // its last level must not have.
    if (level >= upgradable->maxLevel) {
        ShowObject(arrow, false);
        ShowObject(maxedItemImage, true);
    }
}

void UpgradeButton::Select() {
    if (!active || IsLocked()) return;
    SetLook(selectButton);
    ShowObject(lockObj, false);
}

void UpgradeButton::UnSelect() {
    if (!active) return;
    // A locked item goes back to its locked look, so callers can unselect every button without
    // checking locks.
    if (IsLocked() && !IsOpenCoffeeShopOven()) {
        Lock();
        return;
    }
    SetLook(unSelectButton);
    ShowObject(lockObj, false);
}

void UpgradeButton::Lock() {
    if (!active) return;
    SetLook(lockButton);
    ShowObject(arrow, false);
    ShowObject(lockObj, true);
    ShowObject(maxedItemImage, false);
}

void UpgradeButton::ResetItem() {
    gameObject().SetActive(false);
    active = false;
}

void UpgradeButton::SetOnOff(int numberOfOnIndicators, bool set) {
    // The negative case is cut to 0 before the cast; otherwise -1 would become a huge unsigned
    // number and switch every pip. Levels beyond the number of pips are cut to the pips there are.
    const auto count =
        std::min(static_cast<std::size_t>(std::max(numberOfOnIndicators, 0)), onOffImages.size());
    for (std::size_t i = 0; i < count; ++i)
        if (onOffImages[i]) onOffImages[i]->TurOn(set);
}

void UpgradeButton::ToggleInteraction(bool value) {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("UpgradeButton <Button> Component returning Null");
        return;
    }
    button->interactable = value;
}

void UpgradeButton::Onclick() {
    SoundHook::Play(GameConstants::SFX_BUTTON_IN);
    if (Click && upgradable) Click(*upgradable, index);
}

void UpgradeButton::SetLook(const std::string& spriteAddress) {
    // An empty address keeps the current picture, and one already in use is not loaded again.
    if (imageButton && !spriteAddress.empty() && imageButton->SpriteAddress() != spriteAddress)
        imageButton->LoadSprite(spriteAddress);
}

}  // namespace Brisolo::UI
