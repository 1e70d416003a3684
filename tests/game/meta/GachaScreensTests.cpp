/*
 * Plays the prize machine through its screens, with taps and button events in place of a player,
 * and checks which popup is open, what it shows and when the pull number and wallet change. A tap
 * leads to a video offer, a gem confirmation or an immediate pull; the prize popup follows, and
 * closing it opens the tray on screen. OpenMachine comes before the taps, because it brings up the
 * screen and provides the set. Popups need time to open and close, so the harness runs between an
 * action and its checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/rewards/VideoRewardView.h"
#include "game/hub/rewards/VideoRewardViewController.h"
#include "game/localization/LocalizationManager.h"
#include "game/meta/prizes/GachaMachine.h"
#include "game/meta/prizes/GachaRestaurantData.h"
#include "game/meta/prizes/GachaViewController.h"
#include "game/meta/prizes/screens/AllGachaPrizesCollectedPopup.h"
#include "game/meta/prizes/screens/AvailablePrizeItem.h"
#include "game/meta/prizes/screens/AvailablePrizesView.h"
#include "game/meta/prizes/screens/GachaTrayPurchasePopup.h"
#include "game/meta/prizes/screens/GachaView.h"
#include "game/meta/prizes/screens/PrizeDisplay.h"
#include "game/meta/prizes/screens/PrizeWinPopup.h"
#include "game/meta/prizes/screens/VideoGachaPopup.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/services/ads/AdvertisementManager.h"
#include "game/services/clients/local/LocalAdClient.h"
#include "tests/game/ads/AdTestWorld.h"

namespace Brisolo::UI {
namespace {

using Managers::GachaData;
using Managers::GachaMachine;
using Managers::GachaPrizeSavedInfo;
using Managers::GachaPrizeType;
using Services::LocalAdOutcome;

GachaPrice Video() {
    return {Currencies::ICON_HC, 0, true};
}
GachaPrice Free() {
    return {Currencies::ICON_HC, 0, false};
}
GachaPrice Gems(std::int32_t amount) {
    return {Currencies::ICON_HC, amount, false};
}

// The hub's prize-machine screens over a profile with 10 stars, 5000 coins and 100 gems; videos come
// from the local client, answering as `script` says.
class GachaScreensTest : public ads_test::AdWorld {
protected:
    // The ad client is registered before PlaceAds, so it is in place when the ad objects start,
    // and the profile comes before the machine, which sizes its prizes from the player's coins and
    // gems.
    GachaScreensTest() {
        adClient = std::make_shared<Services::LocalAdClient>(Engine());
        // Member initializers run before this body, so script already points to an object. Client
        // and test share it, which lets a test change the outcomes after construction.
        adClient->SetScript(script);
        Services::ServiceClients::Of(Engine()).SetAdClient(adClient);
        Engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
        Engine().CreateObject("Sprites").AddComponent<AtlasSpriteLoader>();
        Engine().CreateObject("LocalizationManager").AddComponent<LocalizationSystem::LocalizationManager>();
        Place("prefabs/ViewManager");
        Managers::PlayerData& profile = PlaceProfile(10);
        profile.scAmount = 5000;
        profile.hcAmount = 100;
        PlaceAds();
        Place("prefabs/GachaMachine");
        for (const char* layout : {"ui/prizes/GachaScreen", "ui/prizes/GachaPrizeList",
                                   "ui/prizes/GachaTrayPurchasePopup", "ui/prizes/VideoGachaPopup",
                                   "ui/prizes/PrizeWinPopup", "ui/prizes/AllGachaPrizesCollectedPopup",
                                   "ui/VideoRewardPopup", "ui/VideoGiveupPopup", "ui/CurrencyOfferPopup"})
            Place(layout);
        // One step lets the placed objects start before the machine is reached through its
        // instance and given known prices.
        harness.Step();
        Machine().gachaConfig.rewards = {Video(), Free(), Gems(10), Gems(20), Gems(30)};
    }

    GachaMachine& Machine() { return *GachaMachine::GetInstance(); }
    GachaData& Data() { return *Machine().GetGachaData(); }
    ViewManager& Views() { return *ViewManager::GetInstance(); }
    // Looked up on each call instead of stored, so it also serves after the screen was closed and
    // opened again.
    GachaViewController& Controller() { return *Views().GetViewController<GachaViewController>(); }
    GachaView& Screen() { return *Controller().View(); }
    int Wallet() { return Managers::PlayerEconomyManager::GetInstance()->HcAmount(); }
    bool IsOpen(const char* view) { return Views().IsViewOpened(view); }

    // The hub's button: the screen, then the set (renewed when due); the list that opens is closed.
    void OpenMachine() {
        // Despite its name, PopViewController brings the named controller up. Init follows it
        // because the controller's view has to be there to show the set.
        Views().PopViewController("GachaViewController");
        Controller().Init();
        harness.RunFor(1);
        // The check lets the helper work whether or not this opening brought the list up.
        if (IsOpen(GachaMachine::kAvailablePrizesView))
            Views().CloseViewController(GachaMachine::kAvailablePrizesView);
        harness.RunFor(1);
        // A fatal check needs a void function and leaves only this helper; the calling test
        // carries on. Five prizes are required because the tests go on to pull from any position
        // of the draw order.
        ASSERT_EQ(Data().currentPrizes.size(), 5u);
    }
    void ClosePrizePopup() {
        ASSERT_TRUE(IsOpen(GachaMachine::kPrizeWinView));
        // Closing goes through the view, as a player would do it, because what follows hangs on
        // that close: the tray opens, and after the fifth prize the all-collected popup appears.
        Views().GetViewController<PrizeWinViewController>()->prizeView->CloseView();
        harness.RunFor(1);
    }
    // Works only while the next pull is priced by video; with another price the tap opens no offer
    // and the check below fails.
    void WatchTheVideoFor(std::int32_t tray) {
        Machine().ReceivePrize(tray);
        harness.RunFor(1);
        ASSERT_TRUE(IsOpen(GachaMachine::kVideoOfferView));
        // The video loads in the background, so its availability is awaited, within a limit,
        // before it is shown.
        ASSERT_TRUE(harness.RunUntil([&] { return adClient->IsRewardedVideoAvailable(); }, 10));
        Views().GetViewController<VideoGachaViewController>()->ShowAD();
        // Long enough for the video to play out and for the popup that answers its outcome to
        // open.
        harness.RunFor(10);
    }

    std::shared_ptr<Services::LocalAdScript> script = std::make_shared<Services::LocalAdScript>();
    std::shared_ptr<Services::LocalAdClient> adClient;
};

TEST_F(GachaScreensTest, ARewardedVideoPullsAndItsRewardPopupOpensTheRevealedPrize) {
    OpenMachine();
    EXPECT_TRUE(Machine().MustToWatchVideoToUnlock());
    // The script is left untouched, so the client answers with a completed, rewarded video.
    WatchTheVideoFor(3);
    // The pull already counts here, before the prize has been shown; only the display waits for
    // the reward popup.
    EXPECT_EQ(Data().currentPrizeIndex, 1);
    ASSERT_TRUE(IsOpen(VideoGachaViewController::kVideoRewardView));
    EXPECT_FALSE(IsOpen(GachaMachine::kPrizeWinView));
    // Closing the reward popup shows the prize that was pulled.
    Views()
        .GetViewController<VideoRewardViewController>()
        ->gameObject()
        .GetComponentInChildren<VideoRewardView>(true)
        ->confirmButton->onClick.Raise();
    harness.RunFor(2);
    ASSERT_TRUE(IsOpen(GachaMachine::kPrizeWinView));
    // The machine made this set itself, so the expected prize is found through the draw order:
    // entry 0 belongs to the first pull.
    const GachaPrizeSavedInfo& pulled =
        Data().currentPrizes[static_cast<std::size_t>(Data().drawSequence[0])];
    // Tray 3, chosen before the video, has to survive the video and the reward popup to reach the
    // shown prize.
    EXPECT_EQ(Managers::PlayerEconomyManager::GetInstance()->currentPrizeInfo.collectedAtIndex, 3);
    EXPECT_EQ(Views().GetViewController<PrizeWinViewController>()->prizeView->prizeAmount->text(),
              PrizeDisplay::AmountText(pulled));
    // The tray opens when the prize popup closes.
    EXPECT_FALSE(Screen().trays[3]->prizeCollected);
    ClosePrizePopup();
    EXPECT_TRUE(Screen().trays[3]->prizeCollected);
}

TEST_F(GachaScreensTest, AVideoClosedEarlyPullsNothingAndShowsTheGiveUpPopup) {
    // Set before the video is shown; the client reads it through the shared script.
    script->rewardedVideos = {LocalAdOutcome::ClosedEarly};
    OpenMachine();
    WatchTheVideoFor(0);
    // Without the reward the price is not paid, so the pull number stays 0 and the same pull can
    // be tried again.
    EXPECT_EQ(Data().currentPrizeIndex, 0);
    EXPECT_TRUE(IsOpen(VideoGachaViewController::kVideoGiveupView));
    EXPECT_FALSE(IsOpen(VideoGachaViewController::kVideoRewardView));
    EXPECT_FALSE(Screen().trays[0]->prizeCollected);
}

TEST_F(GachaScreensTest, APrizeListRowWithoutAPrizeOfItsTierKeepsWhatItShowedAndTheOthersFill) {
    Views().PopViewController(GachaMachine::kAvailablePrizesView);
    harness.RunFor(1);
    ASSERT_TRUE(IsOpen(GachaMachine::kAvailablePrizesView));
    // The controller is driven directly with hand-made sets, so the rows do not depend on what the
    // machine drew.
    auto& list = *Views().GetViewController<AvailablePrizesViewController>();
    const auto* view = Engine().FindObjectOfType<AvailablePrizesView>(true);
    ASSERT_NE(view, nullptr);
    // Rows are indexed by tier: 0 energy, 1 coins, 2 gems or a power-up, 3 and 4 the mixed or
    // upgradable prizes.
    const auto& rows = view->prizeObjects;
    ASSERT_EQ(rows.size(), 5u);
    auto prize = [](GachaPrizeType type, std::int32_t primary, std::int32_t secondary = 0) {
        GachaPrizeSavedInfo info;
        info.type = type;
        info.primaryAmount = primary;
        info.secondaryAmount = secondary;
        return info;
    };
    GachaData full;
    full.currentPrizes = {prize(GachaPrizeType::Energy, 4), prize(GachaPrizeType::SC, 500),
                          prize(GachaPrizeType::HC, 7), prize(GachaPrizeType::Tier4_Mix, 300, 5),
                          prize(GachaPrizeType::Tier5_Mix, 900, 9)};
    list.Init(full);
    // Copied as a string, because the comparison after the next Init needs the old text and not
    // the row's current one.
    const std::string gemsShown = rows[2]->primaryAmountText->text();
    EXPECT_EQ(gemsShown, "7");

    // Tiers 0 and 2 missing: their rows stay as they were, the rows beside them take the new set.
    GachaData lacking;
    // Positions and tiers part ways here: position 0 holds tier 1, position 1 tier 3 and position
    // 2 tier 4. Filling rows by position would put the 600 coins into the energy row.
    lacking.currentPrizes = {prize(GachaPrizeType::SC, 600), prize(GachaPrizeType::Tier4_Mix, 400, 6),
                             prize(GachaPrizeType::Tier5_Mix, 1000, 10)};
    const std::string energyShown = rows[0]->primaryAmountText->text();
    list.Init(lacking);
    EXPECT_EQ(rows[0]->primaryAmountText->text(), energyShown);
    EXPECT_EQ(rows[1]->primaryAmountText->text(), "600");
    EXPECT_EQ(rows[2]->primaryAmountText->text(), gemsShown);
    // Row 3 is compared with position 1, since the prize is matched to its row by tier.
    EXPECT_EQ(rows[3]->mixedAmountText->text(), PrizeDisplay::AmountText(lacking.currentPrizes[1]));
    EXPECT_EQ(rows[4]->mixedAmountText->text(), PrizeDisplay::AmountText(lacking.currentPrizes[2]));

    GachaData none;
    list.Init(none);  // an empty set touches no row
    EXPECT_EQ(rows[1]->primaryAmountText->text(), "600");
}

TEST_F(GachaScreensTest, TheMachineDoesNotCloseWhileItsVideoOfferIsOpen) {
    OpenMachine();
    // The first pull is priced by video, so this tap leaves the offer open above the machine.
    Machine().ReceivePrize(1);
    harness.RunFor(1);
    ASSERT_TRUE(IsOpen(GachaMachine::kVideoOfferView));
    // The request to close has to be ignored while the offer is up, since the video's result still
    // returns to this machine.
    Screen().CloseView();
    harness.RunFor(1);
    EXPECT_TRUE(IsOpen(GachaMachine::kViewController));
}

TEST_F(GachaScreensTest, GemPullsAskFirstAndAShortWalletGetsTheCurrencyOffer) {
    // The first pull is free so that the gem price is what the screen describes next; the list is
    // replaced before opening so the screen starts with it.
    Machine().gachaConfig.rewards = {Free(), Gems(20), Gems(20), Gems(20), Gems(20)};
    OpenMachine();
    Machine().ReceivePrize(0);
    harness.RunFor(1);
    ClosePrizePopup();
    // The description leads the price with the gem icon and fills the price in.
    const std::string description = Screen().descriptionText->text();
    EXPECT_EQ(description, "Open a tray for <color=#3fc1ff><sprite index=0>20 gems</color>");
    // Shown again (the screen reopened), the price keeps its icon.
    Screen().descriptionText->gameObject().SetActive(false);
    Screen().descriptionText->gameObject().SetActive(true);
    EXPECT_EQ(Screen().descriptionText->text(), description);

    // Read after the free pull, whose prize may itself have been gems.
    const int before = Wallet();
    // "No" pulls nothing.
    Machine().ReceivePrize(1);
    harness.RunFor(1);
    ASSERT_TRUE(IsOpen(GachaMachine::kGemConfirmationView));
    // The same controller serves both confirmations below, while its view is looked up again for
    // each button press.
    auto* confirmation = Views().GetViewController<GachaTrayPurchaseViewController>();
    confirmation->viewContent->GetComponentInChildren<GachaTrayPurchaseView>(true)->noButton->onClick.Raise();
    harness.RunFor(2);
    EXPECT_FALSE(IsOpen(GachaMachine::kGemConfirmationView));
    EXPECT_EQ(Data().currentPrizeIndex, 1);
    // "Yes" pulls for 20 gems once the popup has closed.
    Machine().ReceivePrize(1);
    harness.RunFor(1);
    confirmation->viewContent->GetComponentInChildren<GachaTrayPurchaseView>(true)
        ->yesButton->onClick.Raise();
    harness.RunFor(2);
    EXPECT_EQ(Data().currentPrizeIndex, 2);
    const GachaPrizeSavedInfo& second =
        Data().currentPrizes[static_cast<std::size_t>(Data().drawSequence[1])];
    // The price is taken and a gem prize is credited in the same pull: from 100 gems, a prize of
    // 10 would leave 100 - 20 + 10 = 90.
    EXPECT_EQ(Wallet(), before - 20 + (second.type == GachaPrizeType::HC ? second.primaryAmount : 0));
    ClosePrizePopup();
    // Short of gems: the offer of the missing currency, and the pull number stays.
    Managers::PlayerManager::GetInstance()->playerData->hcAmount = 5;
    // Calling NextPrize directly skips the confirmation, so the refusal comes from the pull
    // itself: 5 gems do not cover 20.
    EXPECT_FALSE(Machine().NextPrize(2));
    harness.RunFor(1);
    EXPECT_TRUE(IsOpen(Managers::PlayerEconomyManager::kCurrencyOfferViewController));
    EXPECT_EQ(Data().currentPrizeIndex, 2);
    EXPECT_EQ(Wallet(), 5);
}

TEST_F(GachaScreensTest, AReopenedMachineShowsItsOpenedTraysAndKeepsTheOthersTappable) {
    Machine().gachaConfig.rewards = {Free(), Free(), Free(), Free(), Free()};
    OpenMachine();
    // The trays are tapped out of order on purpose. A screen that restored them by pull number
    // would show trays 0 and 1 open instead of 4 and 1.
    for (std::int32_t tray : {4, 1}) {
        Machine().ReceivePrize(tray);
        harness.RunFor(1);
        ClosePrizePopup();
    }
    Screen().CloseView();
    harness.RunFor(1);
    ASSERT_FALSE(IsOpen(GachaMachine::kViewController));
    // The set is not due yet, so opening again keeps it; a renewed set would show all trays
    // closed.
    OpenMachine();
    for (std::int32_t tray = 0; tray < 5; ++tray) {
        const bool opened = tray == 4 || tray == 1;
        SCOPED_TRACE(tray);
        EXPECT_EQ(Screen().trays[static_cast<std::size_t>(tray)]->prizeCollected, opened);
        // An opened tray must not take another tap, or it would use up a pull that belongs to a
        // closed one.
        EXPECT_EQ(Screen().trays[static_cast<std::size_t>(tray)]->trayButton->interactable, !opened);
    }
}

TEST_F(GachaScreensTest, TheLastPrizeWaitsForItsPopupBeforeTheAllCollectedPopupClosesTheMachine) {
    Machine().gachaConfig.rewards = {Free(), Free(), Free(), Free(), Free()};
    OpenMachine();
    // Four full rounds leave one prize; the fifth is pulled outside the loop to look at the moment
    // between its two popups.
    for (std::int32_t tray = 0; tray < 4; ++tray) {
        Machine().ReceivePrize(tray);
        harness.RunFor(1);
        ClosePrizePopup();
    }
    Machine().ReceivePrize(4);
    harness.RunFor(1);
    EXPECT_TRUE(IsOpen(GachaMachine::kPrizeWinView));
    // All prizes are collected by now, yet this popup has to wait, or it would cover the prize
    // just won.
    EXPECT_FALSE(IsOpen(GachaMachine::kAllCollectedView));
    ClosePrizePopup();
    ASSERT_TRUE(IsOpen(GachaMachine::kAllCollectedView));
    auto* popup = Views().GetViewController<AllGachaPrizesCollectedViewController>();
    popup->viewContent->GetComponentInChildren<AllGachaPrizesCollectedView>(true)
        ->confirmButton->onClick.Raise();
    // One button press closes both the popup and the machine behind it, so the run is longer than
    // for a single close.
    harness.RunFor(2);
    EXPECT_FALSE(IsOpen(GachaMachine::kAllCollectedView));
    EXPECT_FALSE(IsOpen(GachaMachine::kViewController));
    EXPECT_FALSE(Data().showedNewAvailablePrizes);
}

TEST_F(GachaScreensTest, ARestaurantModelIsPickedByItsTitleFromTheCatalogLabel) {
    OpenMachine();
    engine::SceneObject& holder = Engine().CreateObject("Holder");
    bool called = false;
    // The load is a coroutine that reports through the callback. The flag is captured by
    // reference, so the test waits for it before going on.
    Controller().StartRoutine(
        Controller().LoadRestaurantObject("", &holder, "BurgerShopLocaleKey", [&called] { called = true; }));
    ASSERT_TRUE(harness.RunUntil([&] { return called; }, 5));
    // Further steps let changes under the holder settle before its children are counted.
    harness.Step(2);
    ASSERT_EQ(holder.Children().size(), 1u);
    // The title key chose the model, and the id on the model confirms that it was the right one.
    EXPECT_EQ(holder.Children()[0]->GetComponent<GachaRestaurantData>()->RestaurantId(), "BurgerShop");
    // A title no model has: the callback still runs and nothing stays under the holder.
    called = false;
    Controller().StartRoutine(
        Controller().LoadRestaurantObject("", &holder, "NoSuchTitle", [&called] { called = true; }));
    ASSERT_TRUE(harness.RunUntil([&] { return called; }, 5));
    harness.Step(2);
    // The BurgerShop model from the first load is gone as well, so a failed search leaves no
    // earlier restaurant on display.
    EXPECT_TRUE(holder.Children().empty());
}

}  // namespace
}  // namespace Brisolo::UI
