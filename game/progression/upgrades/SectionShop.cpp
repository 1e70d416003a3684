/*
 * Shows one section of the upgrade shop: a pool of item buttons and the details of the chosen
 * item, which may be locked, at its last level, running or idle. OpenUpgrade is the centre: taps,
 * tutorial purchases, granted currency offers, completed skips and a countdown reaching zero lead
 * there, and it rebuilds the details from current player and restaurant data. currentUpgradable
 * holds the chosen item, while isCountingTime and currentDateTime drive the countdown in Update.
 * Bind has to run before the fields are used, so the methods that set up or select call it first.
 */
#include "game/progression/upgrades/SectionShop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/ui/FieldBinding.h"
#include "game/frame/NumberStyle.h"
#include "game/frame/SoundHook.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/progression/UpgradeProgress.h"
#include "game/progression/UpgradeShopItem.h"
#include "game/progression/UpgradeTimerText.h"
#include "game/progression/upgrades/ShowObject.h"
#include "game/progression/upgrades/UpgradeEvolutionViewController.h"
#include "game/progression/upgrades/UpgradeShopView.h"

namespace Brisolo::UI {
namespace {

using Managers::UpgradeShopItem::State;

Managers::RestaurantManager* Restaurants() {
    return Managers::RestaurantManager::GetInstance();
}

std::string RestaurantId() {
    const auto* restaurants = Restaurants();
    return restaurants ? restaurants->CurrentRestaurantId() : std::string();
}

int LevelsPerSeason(const std::string& restaurantId) {
    for (const RestaurantMap& entry : GameConfiguration::Get().restaurants)
        if (entry.restaurantId == restaurantId) return entry.levelsPerSeason;
    // A restaurant missing from the configuration counts as having 0 levels per season.
    return 0;
}

std::string LocalizedName(const Models::Upgradable& upgradable) {
    const auto* texts = LocalizationSystem::LocalizationManager::GetInstance();
    return texts ? texts->GetTextByKey(upgradable.localizationKey.value_or("")) : std::string();
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Localized(const std::string& key) {
    const auto* texts = LocalizationSystem::LocalizationManager::GetInstance();
    // Without a localization manager the key itself is shown, whereas LocalizedName gives an empty
    // string.
    return texts ? texts->GetTextByKey(key) : key;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(SectionShop) {
    type.Method("UpgradeSkill", &SectionShop::UpgradeSkill);
    type.Method("AccelerateUpgradeWithHC", &SectionShop::AccelerateUpgradeWithHC);
    type.Method("AccelerateUpgradeWatchingVideo", &SectionShop::AccelerateUpgradeWatchingVideo);
    type.Method("PlayButtonSound", &SectionShop::PlayButtonSound);
}

void SectionShop::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("panel", panel);
    visitor.Field("sectionName", sectionName);
    visitor.Field("sectionKey", sectionKey);
    visitor.Field("sectionHeaderGroup", sectionHeaderGroup);
    visitor.Field("sectionUpgradeGroup", sectionUpgradeGroup);
    visitor.Field("sectionImage", sectionImage);
    visitor.Field("upgradableButtonsContent", upgradableButtonsContent);
    visitor.Field("upgradeButtonTemplate", upgradeButtonTemplate);
    visitor.Field("upgradableInfoComponents", upgradableInfoComponents);
    visitor.Field("sectionBuyGroup", sectionBuyGroup);
    visitor.Field("buyButton", buyButton);
    visitor.Field("scPrice", scPrice);
    visitor.Field("scPriceText", scPriceText);
    visitor.Field("hcPrice", hcPrice);
    visitor.Field("hcPriceText", hcPriceText);
    visitor.Field("xpEarnText", xpEarnText);
    visitor.Field("maxUpgradeContent", maxUpgradeContent);
    visitor.Field("maxUpgradeText", maxUpgradeText);
    visitor.Field("upgradeLevelText", upgradeLevelText);
    visitor.Field("upgradeLevelGroup", upgradeLevelGroup);
    visitor.Field("lockedContent", lockedContent);
    visitor.Field("lockedText", lockedText);
    visitor.Field("lockedSectionImage", lockedSectionImage);
    visitor.Field("timerGroup", timerGroup);
    visitor.Field("timerText", timerText);
    visitor.Field("deliveryTimeTitleText", deliveryTimeTitleText);
    visitor.Field("hcToAcelerateAmountText", hcToAcelerateAmountText);
    visitor.Field("idleTimerGroup", idleTimerGroup);
    visitor.Field("idleTimerText", idleTimerText);
    visitor.Field("skipWaitingHCButton", skipWaitingHCButton);
    visitor.Field("skipWaitingVideoButton", skipWaitingVideoButton);
}

void SectionShop::Awake() {
    Bind();
}

void SectionShop::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::BindFieldsByName(*this);
    // Rows already bound are kept; only an empty list is filled from the group's children.
    if (upgradableInfoComponents.empty() && sectionUpgradeGroup) {
        for (UpgradableInfoComponent* row :
             sectionUpgradeGroup->GetComponentsInChildren<UpgradableInfoComponent>(true))
            upgradableInfoComponents.emplace_back(row);
    }
    // The template serves only as the source for copies, so it stays hidden itself.
    if (upgradeButtonTemplate) upgradeButtonTemplate->SetActive(false);
    // Each button loses its earlier listeners before it gets its action, so one press runs the
    // action once.
    auto wire = [this](const engine::Ref<engine::Button>& button, void (SectionShop::*action)()) {
        if (!button) return;
        button->onClick.Clear();
        button->onClick.Subscribe(*this, [this, action] { (this->*action)(); });
    };
    wire(buyButton, &SectionShop::UpgradeSkill);
    wire(skipWaitingHCButton, &SectionShop::AccelerateUpgradeWithHC);
    wire(skipWaitingVideoButton, &SectionShop::AccelerateUpgradeWatchingVideo);
}

UpgradeButton* SectionShop::MakeButton() {
    // A null result also tells the growing loop in ResetItems to stop.
    if (!upgradeButtonTemplate || !upgradableButtonsContent) return nullptr;
    engine::SceneObject& copy = engine::Instantiate(*upgradeButtonTemplate, upgradableButtonsContent.Get());
    auto* button = copy.GetComponent<UpgradeButton>();
    if (!button) return nullptr;
    button->ResetItem();
    buttonsList.emplace_back(button);
    return button;
}

// Prepares NUM_OBJECTS blank buttons ahead of time. ResetItems reuses them and makes more only
// when a section has more items than that.
void SectionShop::CreateFirstItems() {
    Bind();
    buttonsList.clear();
    for (int i = 0; i < NUM_OBJECTS; ++i) MakeButton();
}

void SectionShop::Init(const std::vector<Models::Upgradable>& upgradables) {
    Bind();
    if (sectionName) sectionName->UpdateText(sectionKey);
    ResetItems(upgradables);
}

void SectionShop::ResetItems(const std::vector<Models::Upgradable>& upgradables) {
    ShowObject(upgradableButtonsContent, true);
    // All buttons are blanked before any is filled, so those beyond the new item count do not keep
    // an item from the earlier list.
    for (const auto& button : buttonsList)
        if (button) button->ResetItem();
    // The work is done in the condition: with 6 buttons and 8 items it makes two more. A failed
    // MakeButton ends the loop, which would otherwise never reach the count.
    while (buttonsList.size() < upgradables.size() && MakeButton()) {
    }
    // The list can still be shorter than the items when growing stopped early, so the smaller
    // count bounds the loop.
    const std::size_t count = std::min(upgradables.size(), buttonsList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!buttonsList[i]) continue;
        const int index = static_cast<int>(i);
        buttonsList[i]->gameObject().SetName(upgradables[i].key.value_or("item") + "Button");
        // Taps pass the button's position, 0 or higher; the section's own refreshes call
        // OpenUpgrade with -1 instead.
        buttonsList[i]->InitItem(upgradables[i], index, [this](const Models::Upgradable& item, int tapped) {
            OpenUpgrade(item, tapped);
        });
    }
}

void SectionShop::SelectItem() {
    Bind();
    ShowObject(panel, true);
    ShowObject(sectionHeaderGroup, true);
    ShowObject(lockedContent, false);
    ShowObject(sectionBuyGroup, false);
    ShowObject(sectionUpgradeGroup, false);
    if (sectionName) sectionName->UpdateText(sectionKey);
    // No item is shown, so no countdown may bring one back by itself.
    isCountingTime = false;
    currentUpgradable.reset();
    // An empty key matches no button, so every filled one is unselected.
    UpdateSelectedButton("");
}

void SectionShop::UnSelectItem() {
    Bind();
    ShowObject(panel, false);
    for (const auto& row : upgradableInfoComponents)
        if (row) row->gameObject().SetActive(false);
    // ShowPicture turns the image on again only when its sprite arrives, so the last item's
    // picture is not seen under the next one.
    if (sectionImage) sectionImage->gameObject().SetActive(false);
}

std::string SectionShop::CurrentKey() const {
    return currentUpgradable ? currentUpgradable->key.value_or("") : std::string();
}

// Makes the item the chosen one and shows the details for its state. An index of 0 or more means a
// player's tap and passes the tutorial's gate first; -1 means a refresh by the section itself and
// skips it. The order matters: upgrades are brought up to date, the buttons refreshed, the item
// stored, and only then is its state described and drawn.
void SectionShop::OpenUpgrade(const Models::Upgradable& upgradable, int index) {
    Bind();
    if (index >= 0) {
        // A tap during the tutorial: only the stations' first item, and only when the tutorial asks.
        if (auto* shop = gameObject().GetComponentInParent<UpgradeShopView>(); shop && shop->TutorialActive) {
            const auto shops = shop->sectionShops();
            if (index != 0 || !shop->IsStep1() || shop->firstButtonClicked || shops.empty() ||
                shops.front() != this)
                return;
            shop->FirstButton();
        }
    }
    auto* player = Managers::PlayerManager::GetInstance();
    const auto* restaurants = Restaurants();
    if (!player || !restaurants) return;
    const std::string restaurantId = restaurants->CurrentRestaurantId();
    // Comes before the level and the progress are read, so that the buttons and the description
    // both reflect what it changes.
    player->CheckAndUpdateUpgradeInProgress(restaurantId, false);
    for (const auto& button : buttonsList)
        if (button) button->UpdateItem();

    // Stored before any ShowPicture call, because that method remembers the current key and
    // compares it when the sprite arrives.
    currentUpgradable = upgradable;
    const std::string key = upgradable.key.value_or("");
    if (sectionName) sectionName->UpdateText(upgradable.localizationKey.value_or(""));
    const int level = restaurants->GetItemCurrentLevel(upgradable.key);
    const auto shown = Managers::UpgradeShopItem::Describe(upgradable, level,
                                                           player->CheckUpgradeInProgress(restaurantId, key),
                                                           LevelsPerSeason(restaurantId), restaurantId);
    // A locked item replaces the upgrade group with the lock text and returns here, so the
    // selection, price and timer steps below do not run for it.
    if (shown.state == State::Locked) {
        ShowObject(sectionHeaderGroup, false);
        ShowObject(sectionUpgradeGroup, false);
        ShowObject(lockedContent, true);
        isCountingTime = false;
        if (lockedText) {
            lockedText->UpdateText(upgradeLockedDescriptionLocaleKey);
            lockedText->ChangeParameter(levelUnlocked, std::to_string(shown.unlockLevelNumber));
        }
        ShowPicture(lockedSectionImage, shown.picture);
        return;
    }

    UpdateSelectedButton(key);
    ShowObject(lockedContent, false);
    ShowObject(sectionHeaderGroup, false);
    ShowObject(sectionUpgradeGroup, true);
    for (const auto& row : upgradableInfoComponents)
        if (row) row->UpdateInfo(upgradable, level);
    SetText(upgradeLevelText, std::to_string(shown.xpReward));
    ShowObject(upgradeLevelGroup, shown.xpReward > 0);
    ShowPicture(sectionImage, shown.picture);

    switch (shown.state) {
        // At the last level there is nothing to buy or wait for, so both timers and the buy group
        // give way to the completed text.
        case State::LastLevel:
            engine::Log::Info("Max Level in: {}", gameObject().Name());
            isCountingTime = false;
            ShowObject(timerGroup, false);
            ShowObject(idleTimerGroup, false);
            ShowObject(sectionBuyGroup, false);
            ShowObject(maxUpgradeContent, true);
            if (maxUpgradeText) {
                maxUpgradeText->UpdateText(upgradeCompletedDescriptionLocaleKey);
                maxUpgradeText->ChangeParameter(item, LocalizedName(upgradable));
            }
            return;
        case State::Running: {
            engine::Log::Info("The item is in process of upgrading.");
            isCountingTime = true;
            ShowObject(scPrice, false);
            ShowObject(hcPrice, false);
            ShowObject(idleTimerGroup, false);
            ShowObject(sectionBuyGroup, false);
            ShowObject(maxUpgradeContent, false);
            ShowObject(timerGroup, true);
            if (deliveryTimeTitleText) deliveryTimeTitleText->UpdateText(deliveryInProgress);
            // This is only the first text; while the countdown runs, Update replaces it with the
            // time left until currentDateTime.
            SetTimerText(shown.durationSeconds);
            SetText(hcToAcelerateAmountText, std::to_string(Managers::PlayerManager::kAccelerateUpgradeHC));
            // The end of the upgrade is kept as text by the player manager. Update counts towards
            // the parsed moment, so the display follows the clock rather than a sum of frame
            // times.
            const std::string end = player->GetUpgradeTime(restaurantId, key);
            if (!end.empty()) {
                if (const auto parsed = Managers::JsonDateTime::FromText(end)) currentDateTime = *parsed;
            }
            return;
        }
        // Locked has already returned above; Idle is drawn by the code after the switch.
        case State::Idle:
        case State::Locked:
            break;
    }
    isCountingTime = false;
    ShowObject(timerGroup, false);
    ShowObject(maxUpgradeContent, false);
    ShowObject(idleTimerGroup, true);
    ShowObject(sectionBuyGroup, true);
    if (deliveryTimeTitleText) deliveryTimeTitleText->UpdateText(deliveryTime);
    SetIdleTimerText(shown.durationSeconds);
    SetText(xpEarnText, "+" + std::to_string(shown.xpReward));
    ShowPrice(scPrice, scPriceText, shown.softPrice);
    ShowPrice(hcPrice, hcPriceText, shown.hardPrice);
    const auto* shop = gameObject().GetComponentInParent<UpgradeShopView>();
    // Must follow ShowPrice, which writes the number that this replaces with the free label. A
    // soft price below 1 is left out because its group is hidden.
    if (shop && shop->TutorialActive && shown.softPrice >= 1)
        SetText(scPriceText, Localized(freePriceLocaleKey));
}

void SectionShop::ShowPrice(const engine::Ref<engine::SceneObject>& group,
                            const engine::Ref<engine::Text>& text, int amount) {
    // A price below 1 hides its group and empties its text, so an item priced in one currency
    // shows just that one.
    ShowObject(group, amount >= 1);
    SetText(text, amount >= 1 ? NumberStyle::Format(amount, "N0") : std::string());
}

// Loads a sprite from the current restaurant's atlas and shows it once it arrives. Without an
// image, a sprite name, restaurant data or a loader it returns and leaves the image as it was.
void SectionShop::ShowPicture(const engine::Ref<engine::Image>& image, const Models::Text& spriteName) {
    const auto* restaurants = Restaurants();
    auto* loader = AtlasSpriteLoader::GetInstance();
    if (!image || !spriteName || !restaurants || !restaurants->CurrentRestaurantData() || !loader) return;
    const std::string atlas =
        restaurants->CurrentRestaurantData()->restaurantStationsSpritesAddress.value_or("");
    engine::Ref<SectionShop> self(this);
    loader->GetSprite(atlas, *spriteName,
                      [self, image, key = CurrentKey()](const std::shared_ptr<const engine::Sprite>& sprite) {
                          // The choice may have changed while the sprite was loading. If the
                          // player taps one item and then another, the first item's sprite finds a
                          // different key here and is dropped instead of covering the second's.
                          if (!self || !image || self->CurrentKey() != key) return;
                          image->SetSprite(sprite);
                          image->preserveAspect = true;
                          image->gameObject().SetActive(true);
                      });
}

// Tries to buy the next level of the chosen item. The price, the tutorial step and the balance are
// checked in that order, and Buy is reached only when all of them pass. The tutorial takes its own
// path through BuyForTutorial; otherwise a successful purchase switches the section to its running
// look and starts the countdown.
void SectionShop::UpgradeSkill() {
    auto* player = Managers::PlayerManager::GetInstance();
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    const auto* restaurants = Restaurants();
    if (!currentUpgradable || !player || !economy || !restaurants) return;
    const std::string restaurantId = restaurants->CurrentRestaurantId();
    const int level = restaurants->GetItemCurrentLevel(currentUpgradable->key);
    const auto& prices = currentUpgradable->upgradeCurrencyCredits;
    // Prices are indexed by the level the item has now: index 0 pays for leaving level 0, and with
    // three prices level 3 has none left. Such an item is logged and not bought.
    if (level < 0 || static_cast<std::size_t>(level) >= prices.size()) {
        engine::Log::Error("\"{}\" has no price for level {}", CurrentKey(), level);
        return;
    }
    auto* shop = gameObject().GetComponentInParent<UpgradeShopView>();
    // During the tutorial the buy button works at its third step only.
    if (shop && shop->TutorialActive && !shop->IsStep3()) return;
    const auto& price = prices[static_cast<std::size_t>(level)];
    if (shop && shop->TutorialActive && !economy->CheckCurrency(price.softCurrency, price.hardCurrency)) {
        // The wallet opened the shop; the tutorial stays at this step, and the close button now works.
        shop->purchaseRefused = true;
        return;
    }
    if (shop && shop->TutorialActive) {
        BuyForTutorial(*currentUpgradable, restaurantId);
        return;
    }
    // Soft currency is checked first and only the shortfall is offered: a price of 500 against a
    // balance of 320 offers 180. When both currencies are short, the hard one comes up at a later
    // press.
    if (economy->ScAmount() < price.softCurrency) {
        OfferMissing(Currency::SC, price.softCurrency - economy->ScAmount());
        return;
    }
    if (economy->HcAmount() < price.hardCurrency) {
        OfferMissing(Currency::HC, price.hardCurrency - economy->HcAmount());
        return;
    }
    SoundHook::Play(kSFXUpgrade);
    // Buy can still refuse; the section then keeps its idle look and no countdown starts.
    if (!Managers::UpgradeShopItem::Buy(*currentUpgradable, restaurantId, LocalizedName(*currentUpgradable),
                                        false))
        return;
    isCountingTime = true;
    if (deliveryTimeTitleText) deliveryTimeTitleText->UpdateText(deliveryTime);
    ShowObject(timerGroup, true);
    ShowObject(idleTimerGroup, false);
    const auto& levels = currentUpgradable->upgradeLevelInfos;
    // A level without its own info shows a duration of 0 until Update writes the time left.
    SetTimerText(static_cast<std::size_t>(level) < levels.size()
                     ? levels[static_cast<std::size_t>(level)].GetUpgradeTime()
                     : 0);
    SetText(hcToAcelerateAmountText, std::to_string(Managers::PlayerManager::kAccelerateUpgradeHC));
    ShowObject(sectionBuyGroup, false);
    ShowObject(scPrice, false);
    ShowObject(hcPrice, false);
    ShowObject(maxUpgradeContent, false);
    // Read back after Buy, as the end time comes from the upgrade that Buy has just started.
    // Update does nothing while this is empty.
    currentDateTime = Managers::JsonDateTime::FromText(player->GetUpgradeTime(restaurantId, CurrentKey()));
}

// Buys without starting a countdown. On success it reports the step to the shop, opens the
// evolution screen and redraws the item with its new level. On a refused purchase the tutorial
// stays where it is.
void SectionShop::BuyForTutorial(const Models::Upgradable& upgradable, const std::string& restaurantId) {
    SoundHook::Play(kSFXUpgrade);
    if (!Managers::UpgradeShopItem::Buy(upgradable, restaurantId, LocalizedName(upgradable), true)) return;
    isCountingTime = false;
    if (auto* shop = gameObject().GetComponentInParent<UpgradeShopView>()) shop->UpgradeButton();
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController<UpgradeEvolutionViewController>();
    // The index of -1 keeps this refresh out of the tutorial's tap gate, which would otherwise
    // treat it as a press on the first button.
    OpenUpgrade(Models::Upgradable(upgradable), -1);
}

void SectionShop::ToggleAllButtonsInteraction(bool value) {
    for (const auto& button : buttonsList)
        if (button) button->ToggleInteraction(value);
}

void SectionShop::ToggleLockedButtonForTutorial(int buttonIndex, bool value) {
    // An index outside the list is ignored, as the tutorial may name a button this section does
    // not have.
    if (buttonIndex < 0 || static_cast<std::size_t>(buttonIndex) >= buttonsList.size()) return;
    if (const auto& button = buttonsList[static_cast<std::size_t>(buttonIndex)])
        button->ToggleInteraction(value);
}

// Opens the offer for the missing amount, which fills both the offered amount and the price text.
// The callback runs after this call returns, so it checks that the section still exists and still
// has a chosen item.
void SectionShop::OfferMissing(Currency currency, int missing) {
    engine::Ref<SectionShop> self(this);
    const std::string amount = std::to_string(missing);
    Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
        {.currency = currency, .amountOffered = amount, .price = amount, .callback = [self](bool granted) {
             // The item shows its price against the new balance; buying stays the player's choice.
             if (granted && self && self->currentUpgradable)
                 self->OpenUpgrade(Models::Upgradable(*self->currentUpgradable), -1);
         }});
}

void SectionShop::Update() {
    // Runs every frame, and all three conditions are needed: a countdown in progress, a known end
    // and an item to redraw when it is reached.
    if (!isCountingTime || !currentDateTime || !currentUpgradable) return;
    const double left = (*currentDateTime - Managers::SaveClock().Now()).TotalSeconds();
    if (left > 0) {
        // Rounded down to whole seconds: 59.8 seconds left show as 59.
        SetTimerText(static_cast<long long>(std::floor(left)));
        return;
    }
    // Lowered before OpenUpgrade, which raises it again if the item still turns out to be running;
    // lowering it afterwards would stop that countdown.
    isCountingTime = false;
    ShowObject(timerGroup, false);
    if (auto* player = Managers::PlayerManager::GetInstance())
        player->CheckAndUpdateUpgradeInProgress(RestaurantId(), false);
    // The copy keeps the argument apart from currentUpgradable, which OpenUpgrade assigns while it
    // is still reading its parameter. The other refreshes pass a copy for the same reason.
    OpenUpgrade(Models::Upgradable(*currentUpgradable), -1);
}

void SectionShop::AccelerateUpgradeWithHC() {
    PlayButtonSound();
    auto* player = Managers::PlayerManager::GetInstance();
    auto* economy = Managers::PlayerEconomyManager::GetInstance();
    if (!currentUpgradable || !player || !economy) return;
    const std::string restaurantId = RestaurantId();
    const auto entry = player->GetUpgradeInProgress(restaurantId, CurrentKey());
    const int price = Managers::PlayerManager::kAccelerateUpgradeHC;
    // The offer appears only for an upgrade that is still running and costs more than the balance.
    // One that is already due, or has no entry, goes on to the player manager whatever the balance
    // is.
    if (entry && !Managers::UpgradeProgress::IsDue(*entry, Managers::SaveClock().Now()) &&
        economy->HcAmount() < price) {
        OfferMissing(Currency::HC, price - economy->HcAmount());
        return;
    }
    player->AccelerateUpgradeWithHC(restaurantId, CurrentKey());
    // An upgrade still in progress here was not skipped, so its countdown is left running.
    if (player->CheckUpgradeInProgress(restaurantId, CurrentKey())) return;
    isCountingTime = false;
    ShowObject(timerGroup, false);
    OpenUpgrade(Models::Upgradable(*currentUpgradable), -1);
}

void SectionShop::AccelerateUpgradeWatchingVideo() {
    PlayButtonSound();
    ViewManager* views = ViewManager::GetInstance();
    // The pop-up is looked up by name first; without it the press is logged and the upgrade simply
    // keeps counting down.
    if (!views || !views->GetViewController(kAccelerateVideoView)) {
        engine::Log::Warning("No {} to finish the upgrade with a video", kAccelerateVideoView);
        return;
    }
    engine::Ref<SectionShop> self(this);
    // The std::function type is spelled out because the pop-up casts the std::any to exactly that
    // type; a bare lambda would be stored as its own type and not be found.
    views->PopViewController(kAccelerateVideoView, std::any(std::function<void()>([self] {
                                 if (self) self->AccelerateUpgrade();
                             })));
}

void SectionShop::AccelerateUpgrade() {
    // The video and its pop-ups take time. If the countdown ended meanwhile, Update has already
    // redrawn the item and lowered the flag, so there is nothing left to accelerate.
    if (!isCountingTime || !currentUpgradable) return;
    isCountingTime = false;
    // Hidden at once; OpenUpgrade below shows it again only if the item is still running.
    ShowObject(timerGroup, false);
    if (auto* player = Managers::PlayerManager::GetInstance())
        player->AccelerateUpgrade(RestaurantId(), CurrentKey());
    OpenUpgrade(Models::Upgradable(*currentUpgradable), -1);
}

void SectionShop::SetTimerText(long long seconds) {
    SetText(timerText, Managers::UpgradeTimerText::Countdown(seconds));
}

void SectionShop::SetIdleTimerText(long long seconds) {
    SetText(idleTimerText, Managers::UpgradeTimerText::Idle(seconds));
}

void SectionShop::UpdateSelectedButton(const std::string& key) {
    for (const auto& button : buttonsList) {
        // Pooled buttons that are inactive or carry no item are passed over.
        if (!button || !button->active || !button->upgradable) continue;
        // The check for an empty key keeps an item whose own key is empty from being selected when
        // the caller means to clear the selection.
        if (!key.empty() && button->upgradable->key == Models::Text(key))
            button->Select();
        else
            button->UnSelect();
    }
}

// Stops the countdown only; the chosen item and its end time are kept, and OpenUpgrade starts
// counting again if the item is still running.
void SectionShop::ResetValues() {
    isCountingTime = false;
}

void SectionShop::PlayButtonSound() {
    SoundHook::Play(GameConstants::SFX_BUTTON_IN);
}

}  // namespace Brisolo::UI
