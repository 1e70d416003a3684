/*
 * Runs the shop screen on top of the ItemShopView that sits on the same object. Opening hides the
 * hub display and shows the shop's own wallet, and closing brings the hub display back if it had
 * been shown. The free-currency entry points meet in ShowADVideo, which credits the wallet after a
 * rewarded video and then replaces the video offer screen with a reward or give-up screen. View()
 * is looked up at each use and may return null, so its result is tested before use.
 */
#include "game/hub/shop/ItemShopViewController.h"

#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/offers/OfferGrants.h"
#include "game/hub/rewards/VideoGiveupViewController.h"
#include "game/hub/rewards/VideoOfferViewController.h"
#include "game/hub/rewards/VideoRewardViewController.h"
#include "game/hub/shop/ItemShopView.h"
#include "game/progression/PlayerManager.h"
#include "game/services/ads/AdvertisementManager.h"

namespace Brisolo::UI {
namespace {

constexpr int kOfferTabStars = 7;  // the offer tab shows above this many stars

// The follow-up screen is requested from the close callback, so it waits for the video offer
// screen to finish closing. The manager is fetched again inside the callback because that may run
// later, when the pointer taken here could be out of date.
void AfterVideo(bool rewarded) {
    ViewManager* views = ViewManager::GetInstance();
    if (!views) return;
    views->CloseViewController<VideoOfferViewController>(true, [rewarded] {
        ViewManager* manager = ViewManager::GetInstance();
        if (!manager) return;
        if (!rewarded) {
            manager->PopViewController<VideoGiveupViewController>();
            return;
        }
        manager->PopViewController<VideoRewardViewController>();
        if (auto* reward = manager->GetViewController<VideoRewardViewController>())
            reward->ShowRewardImage(false);
    });
}

}  // namespace

ENGINE_REGISTER_COMPONENT(ItemShopViewController) {
    type.Method("SetTab", &ItemShopViewController::SetTab);
    type.Method("OpenShop", &ItemShopViewController::OpenShop);
    type.Method("AddCoins", &ItemShopViewController::AddCoins);
    type.Method("AddGems", &ItemShopViewController::AddGems);
    type.Method("AddEnergy", &ItemShopViewController::AddEnergy);
    type.Method("ShowFreeCoinsADVideo", &ItemShopViewController::ShowFreeCoinsADVideo);
    type.Method("ShowFreeGemsADVideo", &ItemShopViewController::ShowFreeGemsADVideo);
    type.Method("ShowFreeEnergyADVideo", &ItemShopViewController::ShowFreeEnergyADVideo);
    type.Method("CheckForOfferButton", &ItemShopViewController::CheckForOfferButton);
}

const char* ItemShopViewController::PlacementOf(Currency currency) {
    switch (currency) {
        case Currency::SC:
            return "Shop~FreeSC";
        case Currency::HC:
            return "Shop~FreeHC";
        case Currency::Energy:
            return "Shop~FreeEnergy";
    }
    // Reached only by a value outside the cases above; it reports under the coin placement so that
    // a usable string is returned for it too.
    return "Shop~FreeSC";
}

void ItemShopViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("rewardedVideoButtonFreeCoins", rewardedVideoButtonFreeCoins);
    visitor.Field("rewardedVideoButtonFreeGems", rewardedVideoButtonFreeGems);
    visitor.Field("rewardedVideoButtonFreeEnergy", rewardedVideoButtonFreeEnergy);
    visitor.Field("offerButton", offerButton);
}

ItemShopView* ItemShopViewController::View() {
    return gameObject().GetComponent<ItemShopView>();
}

void ItemShopViewController::OnStart() {
    ViewController::OnStart();
    // The listeners outlive this call, so they hold a Ref and test it before use instead of
    // capturing a bare this.
    engine::Ref<ItemShopViewController> self(this);
    auto closeShop = [self] {
        if (self && self->View()) self->View()->CloseView();
    };
    if (rewardedVideoButtonFreeCoins)
        rewardedVideoButtonFreeCoins->AddActionOnClickListener(
            [self] {
                if (self) self->ShowFreeCoinsADVideo();
            },
            closeShop);
    if (rewardedVideoButtonFreeGems)
        rewardedVideoButtonFreeGems->AddActionOnClickListener(
            [self] {
                if (self) self->ShowFreeGemsADVideo();
            },
            closeShop);
    CheckForOfferButton();
}

void ItemShopViewController::OnEnable() {
    // Each activation starts on the coin tab, whichever tab was showing before.
    if (ItemShopView* view = View()) view->ChangeTabs(view->coin);
    CheckForOfferButton();
}

void ItemShopViewController::OnOpen() {
    ViewController::OnOpen();
    // The shop shows the wallet itself; the display comes back when it closes, only if it was shown:
    // a shop opened over a level or the map of a new player must not bring the lobby's display in.
    HUDView* hud = HUDView::GetInstance();
    hudWasShown_ = hud && hud->IsEnabled;
    if (hudWasShown_) hud->ToggleVisibility(false);
    if (ItemShopView* view = View()) view->ShowWallet();
    CheckForOfferButton();
}

void ItemShopViewController::OnClose() {
    ViewController::OnClose();
    HUDView* hud = HUDView::GetInstance();
    if (hud && hudWasShown_) hud->ToggleVisibility(true);
    // Cleared so that a second close without an open in between leaves the hub display alone.
    hudWasShown_ = false;
}

void ItemShopViewController::OnStartCloseAnimation() {
    ViewController::OnStartCloseAnimation();
    if (ItemShopView* view = View()) view->ShowCounters(false);
}

void ItemShopViewController::OnAnimationEnd() {
    ViewController::OnAnimationEnd();
    if (ItemShopView* view = View()) view->ShowCounters(true);
}

void ItemShopViewController::SetTab(const std::string& storeType) {
    if (ItemShopView* view = View()) view->ChangeTabs(storeType);
}

void ItemShopViewController::OpenShop(const std::string& storeType) {
    ViewManager* views = ViewManager::GetInstance();
    // The order matters: enabling the shop object selects the coin tab in OnEnable, so the
    // requested tab has to be set after opening or it could be overwritten. When the shop is
    // already open, or there is no view manager, only the tab changes.
    if (views && !IsViewOpenned()) views->OpenViewController<ItemShopViewController>();
    SetTab(storeType);
}

void ItemShopViewController::AddCoins(int amount) {
    CreditWallet(Currency::SC, amount);
}

void ItemShopViewController::AddGems(int amount) {
    CreditWallet(Currency::HC, amount);
}

void ItemShopViewController::AddEnergy(int amount) {
    CreditWallet(Currency::Energy, amount);
}

void ItemShopViewController::ShowFreeCoinsADVideo() {
    ShowADVideo(Currency::SC, kFreeCoins);
}

void ItemShopViewController::ShowFreeGemsADVideo() {
    ShowADVideo(Currency::HC, kFreeGems);
}

void ItemShopViewController::ShowFreeEnergyADVideo() {
    ShowADVideo(Currency::Energy, kFreeEnergy);
}

void ItemShopViewController::ShowADVideo(Currency currency, int amount) {
    Managers::AdvertisementManager* ads = Managers::AdvertisementManager::GetInstance();
    if (!ads) return;
    ads->ShowRewardedAD(
        [currency, amount](bool rewarded) {
            if (rewarded) CreditWallet(currency, amount);
            AfterVideo(rewarded);
        },
        PlacementOf(currency));
}

// Run at start, on enable and on open, so the button catches up with stars won in between. The
// comparison is strict: 7 stars keep it hidden and 8 show it. Without a player or loaded player
// data it is hidden.
void ItemShopViewController::CheckForOfferButton() {
    if (!offerButton) return;
    const Managers::PlayerManager* player = Managers::PlayerManager::GetInstance();
    const bool shown = player && player->playerData && player->playerData->playerStars > kOfferTabStars;
    offerButton->SetActive(shown);
}

}  // namespace Brisolo::UI
