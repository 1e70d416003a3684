/*
 * Runs the shop screen: the coin, gem and offer tabs, the pages inside the offer tab, the wallet
 * counters and the sale of two one-time packs. A purchase goes from BuyStarterPack or
 * BuyEnergyStarterPack through Buy to the store, which calls back into the matching grant; the
 * grant checks and records that the pack was taken. A successful grant schedules DelayClose, which
 * resets the tabs and the offer page. The starter pack's flag lives in the player profile and the
 * energy pack's in stored settings, so each has its own check.
 */
#include "game/hub/shop/ItemShopView.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/FieldBinding.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstants.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/offers/CurrencyOfferView.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/offers/OfferProducts.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/hub/shop/ItemShopViewController.h"
#include "game/localization/LocalizationExtension.h"
#include "game/meta/powerups/PowerUpManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/StorePurchases.h"

namespace Brisolo::UI {
namespace {

void PlaySound(const std::string& id) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(id);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::StoredSettings* Settings() {
    return engine::Engine::Current().Service<engine::StoredSettings>();
}

}  // namespace

ENGINE_REGISTER_COMPONENT(ItemShopView) {
    type.Method("ChangeTabs", &ItemShopView::ChangeTabs);
    type.Method("GoToRightOffer", &ItemShopView::GoToRightOffer);
    type.Method("GoToLeftOffer", &ItemShopView::GoToLeftOffer);
    type.Method("GetStarterPack", &ItemShopView::GetStarterPack);
    type.Method("GetEnergyStarterPack", &ItemShopView::GetEnergyStarterPack);
    type.Method("BuyStarterPack", &ItemShopView::BuyStarterPack);
    type.Method("BuyEnergyStarterPack", &ItemShopView::BuyEnergyStarterPack);
    type.Method("OpenView", &ItemShopView::OpenView);
    type.Method("CloseView", &ItemShopView::CloseView);
    type.Method("DelayClose", &ItemShopView::DelayClose);
}

void ItemShopView::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("scText", scText);
    visitor.Field("hcText", hcText);
    visitor.Field("headerText", headerText);
    visitor.Field("scObject", scObject);
    visitor.Field("hcObject", hcObject);
    visitor.Field("closeButton", closeButton);
    visitor.Field("coinTabBig", coinTabBig);
    visitor.Field("coinTabSmall", coinTabSmall);
    visitor.Field("gemTabBig", gemTabBig);
    visitor.Field("gemTabSmall", gemTabSmall);
    visitor.Field("offerTabBig", offerTabBig);
    visitor.Field("offerTabSmall", offerTabSmall);
    visitor.Field("offersSection", offersSection);
    visitor.Field("coinSection", coinSection);
    visitor.Field("gemSection", gemSection);
    visitor.Field("offersObjects", offersObjects);
    visitor.Field("leftOfferButton", leftOfferButton);
    visitor.Field("rightOfferButton", rightOfferButton);
    visitor.Field("hcToAddStarterPack", hcToAddStarterPack);
    visitor.Field("scToAddStarterPack", scToAddStarterPack);
    visitor.Field("energyToAddStarterPack", energyToAddStarterPack);
    visitor.Field("starterPackPriceText", starterPackPriceText);
    visitor.Field("energyStarterPackPriceText", energyStarterPackPriceText);
    visitor.Field("starterPackPrice", starterPackPrice);
    visitor.Field("energyStarterPackPrice", energyStarterPackPrice);
    visitor.Field("coin", coin);
    visitor.Field("gem", gem);
    visitor.Field("offer", offer);
    visitor.Field("softCurrencyShopLocaleKey", softCurrencyShopLocaleKey);
    visitor.Field("hardCurrencyShopLocaleKey", hardCurrencyShopLocaleKey);
    visitor.Field("energyShopLocaleKey", energyShopLocaleKey);
}

void ItemShopView::Awake() {
    engine::BindFieldsByName(*this);
}

void ItemShopView::Start() {
    WireButton(*this, closeButton, [this] { CloseView(); });
    WireButton(*this, leftOfferButton, [this] { GoToLeftOffer(); });
    WireButton(*this, rightOfferButton, [this] { GoToRightOffer(); });
    if (starterPackPriceText)
        starterPackPriceText->SetText(engine::Format(CurrencyOfferView::kPriceFormat, starterPackPrice));
    if (energyStarterPackPriceText)
        energyStarterPackPriceText->SetText(
            engine::Format(CurrencyOfferView::kPriceFormat, energyStarterPackPrice));
    OpenOfferNumber();
    Managers::PlayerEconomyManager::onEconomyChangeDelegate().Subscribe(*this, [this] { OnEconomyChange(); });
}

void ItemShopView::OnEnable() {
    ShowWallet();
}

void ItemShopView::ShowWallet() {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->playerData) return;
    if (scText) scText->SetAmountText(player->playerData->scAmount);
    if (hcText) hcText->SetAmountText(player->playerData->hcAmount);
}

// Hands the new balances over as goals, where ShowWallet writes them as text when the view is
// enabled. The amounts are read from the profile, so the profile must be updated before the
// delegate fires.
void ItemShopView::OnEconomyChange() {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->playerData) return;
    if (scText) scText->SetNewAmountGoal(player->playerData->scAmount);
    if (hcText) hcText->SetNewAmountGoal(player->playerData->hcAmount);
}

void ItemShopView::ShowCounters(bool shown) {
    Show(scObject, shown);
    Show(hcObject, shown);
}

// The name is compared with the fields coin, gem and offer. Passing the value of gem shows
// gemSection and its big tab, hides the other two sections and big tabs, shows their small tabs,
// and sets the header to hardCurrencyShopLocaleKey. A name matching none hides the three sections
// and leaves the header as it was.
void ItemShopView::ChangeTabs(const std::string& name) {
    // Without a coin section the call does nothing, not even the sound.
    if (!coinSection) return;
    const struct {
        const std::string& tab;
        const engine::Ref<engine::SceneObject>& section;
        const engine::Ref<engine::SceneObject>& big;
        const engine::Ref<engine::SceneObject>& small;
        const std::string& header;
    } tabs[] = {{coin, coinSection, coinTabBig, coinTabSmall, softCurrencyShopLocaleKey},
                {gem, gemSection, gemTabBig, gemTabSmall, hardCurrencyShopLocaleKey},
                {offer, offersSection, offerTabBig, offerTabSmall, energyShopLocaleKey}};
    for (const auto& entry : tabs) {
        const bool selected = name == entry.tab;
        Show(entry.section, selected);
        Show(entry.big, selected);
        Show(entry.small, !selected);
        if (selected)
            LocalizationSystem::LocalizationExtension::SetLocalizedText(headerText.Get(), entry.header);
    }
    PlaySound(GameConstants::SFX_BUTTON_IN);
}

void ItemShopView::OpenOfferNumber() {
    for (const auto& page : offersObjects) Show(page, false);
    if (offersObjects.empty()) return;
    // Page 0 is passed over once the starter pack is collected: with three pages, index 0 becomes
    // 1. The range check comes after this step, so with a single page the 1 falls back to 0 and
    // that page is still shown.
    if (currentOfferIndex == 0 && HasCollectedStarterPack()) currentOfferIndex = 1;
    if (currentOfferIndex < 0 || currentOfferIndex >= static_cast<int>(offersObjects.size()))
        currentOfferIndex = 0;
    Show(offersObjects[currentOfferIndex], true);
}

// Wraps past the last page to 0, and OpenOfferNumber may then move on: with three pages and the
// starter pack collected, pressing right on page 2 gives 3, then 0, then 1.
void ItemShopView::GoToRightOffer() {
    const int pages = static_cast<int>(offersObjects.size());
    currentOfferIndex = currentOfferIndex + 1 >= pages ? 0 : currentOfferIndex + 1;
    OpenOfferNumber();
}

void ItemShopView::GoToLeftOffer() {
    const int pages = static_cast<int>(offersObjects.size());
    // On page 0 this wraps to the last page, index 2 of three. With no pages it gives -1, which is
    // not used as an index because OpenOfferNumber returns on an empty list.
    currentOfferIndex = currentOfferIndex - 1 < 0 ? pages - 1 : currentOfferIndex - 1;
    OpenOfferNumber();
}

bool ItemShopView::HasCollectedStarterPack() {
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    return player && player->playerData && player->playerData->hasCollectedStartedPack;
}

bool ItemShopView::HasCollectedEnergyStarterPack() {
    const engine::StoredSettings* settings = Settings();
    return settings && settings->GetInt(kEnergyStarterPackKey, 0) != 0;
}

// Uses no view, since the store's grant callback runs it as well as GetStarterPack, so the amounts
// come as parameters. It returns true when this call gave the pack; a missing profile or an
// earlier collection grants nothing and returns false.
bool ItemShopView::GrantStarterPack(int gems, int coins) {
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    if (!player || !player->playerData) {
        engine::Log::Error("ItemShopView: no profile to grant the starter pack to");
        return false;
    }
    if (HasCollectedStarterPack()) {
        engine::Log::Warning("ItemShopView: the starter pack was already collected; nothing is granted");
        return false;
    }
    CreditWallet(Currency::HC, gems);
    CreditWallet(Currency::SC, coins);
    if (auto* powerUps = Managers::PowerUpManager::GetInstance()) {
        for (const std::string& key :
             {GameConstants::POWERUP_SPEED, GameConstants::POWERUP_COINS, GameConstants::POWERUP_PATIENCE})
            powerUps->IncreasePowerUpAmount(key, 3, false);
    }
    // Set before SaveGame so that the save carries the flag along with the credited amounts.
    player->playerData->hasCollectedStartedPack = true;
    player->SaveGame();
    engine::Log::Info("Shop: starter pack granted");
    return true;
}

// Needs the stored settings as well as the profile: the collected mark is kept in the first, and
// the timed reward goes to the second.
bool ItemShopView::GrantEnergyStarterPack(int minutes) {
    Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    engine::StoredSettings* settings = Settings();
    if (!player || !player->playerData || !settings) {
        engine::Log::Error("ItemShopView: no profile or stored settings to grant the energy starter pack to");
        return false;
    }
    if (HasCollectedEnergyStarterPack()) {
        engine::Log::Warning(
            "ItemShopView: the energy starter pack was already collected; nothing is granted");
        return false;
    }
    // Recorded before the grant: a crash in between must not let it be taken twice.
    settings->SetInt(kEnergyStarterPackKey, 1);
    player->SetInfiniteLifeForPerMinute(minutes);
    player->SaveGame();
    engine::Log::Info("Shop: energy starter pack granted");
    return true;
}

void ItemShopView::GetStarterPack() {
    if (GrantStarterPack(hcToAddStarterPack, scToAddStarterPack)) Invoke("DelayClose", kDelayCloseSeconds);
}

void ItemShopView::GetEnergyStarterPack() {
    if (GrantEnergyStarterPack(energyToAddStarterPack)) Invoke("DelayClose", kDelayCloseSeconds);
}

void ItemShopView::BuyStarterPack() {
    // Checked before the store is involved, so that a player who has the pack is not asked to pay
    // again; the grant repeats the check when it runs.
    if (HasCollectedStarterPack()) {
        engine::Log::Warning("ItemShopView: the starter pack was already collected");
        return;
    }
    // The amounts are copied into the lambda now, so the grant does not depend on this view still
    // existing.
    Buy(kStarterPackId, "StarterPackProductLocaleKey", starterPackPrice,
        [gems = hcToAddStarterPack, coins = scToAddStarterPack] { return GrantStarterPack(gems, coins); });
}

void ItemShopView::BuyEnergyStarterPack() {
    if (HasCollectedEnergyStarterPack()) {
        engine::Log::Warning("ItemShopView: the energy starter pack was already collected");
        return;
    }
    Buy(kEnergyStarterPackId, "EnergyStarterPackProductLocaleKey", energyStarterPackPrice,
        [minutes = energyToAddStarterPack] { return GrantEnergyStarterPack(minutes); });
}

// Starts one purchase at a time, counted across both packs. The first callback grants and notes
// the outcome; the second ends the purchase on the screen.
void ItemShopView::Buy(const char* productId, const char* titleKey, const std::string& price,
                       std::function<bool()> grant) {
    PlaySound(GameConstants::SFX_BUTTON_IN);
    // The sound comes first, so a press during a running purchase clicks but starts nothing.
    if (purchasing_) return;
    purchasing_ = true;
    // Shared by both callbacks, because they can outlive this call and the second has to learn
    // what grant returned.
    auto granted = std::make_shared<bool>(false);
    engine::Ref<ItemShopView> self(this);
    Managers::StorePurchases::Buy(
        OneTimeProduct(productId, titleKey, engine::Format(CurrencyOfferView::kPriceFormat, price)),
        [grant = std::move(grant), granted] { *granted = grant(); },
        [self, granted](bool) {
            if (!self) return;
            self->purchasing_ = false;
            // Decided by the grant's own result rather than the bool handed in: a grant refused as
            // already collected leaves the tabs alone.
            if (*granted) self->Invoke("DelayClose", kDelayCloseSeconds);
        });
}

// Closes nothing: it selects the coin tab, with the click ChangeTabs makes, picks the offer page
// again now that page 0 may be skipped, and has the controller recheck its offer button. After the
// starter pack is taken on page 0 of two pages, page 1 becomes current.
void ItemShopView::DelayClose() {
    ChangeTabs(coin);
    OpenOfferNumber();
    if (ItemShopViewController* controller = Controller()) controller->CheckForOfferButton();
}

ItemShopViewController* ItemShopView::Controller() {
    return gameObject().GetComponent<ItemShopViewController>();
}

void ItemShopView::OpenView() {
    ViewManager* views = ViewManager::GetInstance();
    // Checked before the sound, so a shop that cannot open makes no click.
    if (!views || !views->GetViewController<ItemShopViewController>()) {
        engine::Log::Error("Missing ViewController! Target ViewController object may be deactivated");
        return;
    }
    PlaySound(GameConstants::SFX_BUTTON_IN);
    views->OpenViewController<ItemShopViewController>();
}

void ItemShopView::CloseView() {
    PlaySound(GameConstants::SFX_BUTTON_OUT);
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<ItemShopViewController>(true);
}

}  // namespace Brisolo::UI
