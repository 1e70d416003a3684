/*
 * Runs the kitchen screen and its four ovens in a small world with a clock, a save file and the
 * popups. An oven record goes from locked through unlockable, available, cooking and ready back to
 * available, and the widget's look follows it. The tests move that record by clicks, by confirm
 * calls and by setting the clock, then compare widget, player data and save. Cooking is measured
 * against the clock, but a finished cook is turned to ready when the kitchen is open, so the order
 * of setting the time and opening matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/script/LogWatch.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/powerups/kitchen/CookingPowerUpIcon.h"
#include "game/meta/powerups/kitchen/HurryPopUpView.h"
#include "game/meta/powerups/kitchen/HurryUpPopUpViewController.h"
#include "game/meta/powerups/kitchen/OvenTimerText.h"
#include "game/meta/powerups/kitchen/SkillOvenCounter.h"
#include "game/meta/powerups/kitchen/TitleCurve.h"
#include "game/meta/powerups/recipes/SkillRecipePickViewController.h"
#include "game/meta/powerups/recipes/SkillRecipePopUpView.h"
#include "game/meta/powerups/selection/PowerUpSelectionView.h"
#include "game/meta/powerups/selection/PowerUpSelectionViewController.h"
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpView.h"
#include "game/meta/powerups/storage/PurchaseConfirmationPopUpViewController.h"
#include "game/progression/map/MapManager.h"
#include "tests/game/powerups/KitchenWorld.h"

namespace Brisolo::powerups_test {
namespace {

using Look = UI::SkillOven::ESkillOvenState;
using Managers::PowerUpOvenState;

class KitchenOvenTest : public KitchenWorld {
protected:
    std::string Timer(int oven) { return Oven(oven).powerUpIcon->timerText->text(); }
    // Reads the states back from the save and not from memory, so it proves that a change was
    // written. It is empty when there is no save or no oven list in it.
    std::vector<PowerUpOvenState> SavedStates() {
        std::vector<PowerUpOvenState> states;
        if (auto saved = harness.ReadSave(); saved && saved->powerUpOvenDatas)
            for (const auto& oven : *saved->powerUpOvenDatas) states.push_back(oven.ovenState);
        return states;
    }
    // A speed recipe started in oven 0 at 10:00.
    void StartCookingAtTen(int minutes) {
        // The recipe and the clock are set before the cook starts, as its length and end follow
        // from them. The kitchen is closed again so that a test can move the clock before opening
        // it.
        SetSpeedRecipe(minutes, 3);
        SetLocalTime(10, 0);
        OpenKitchen(0);
        Oven(0).ConfirmPrepare("prize_1", "", Managers::PowerUpType::SuperSpeed);
        CloseKitchen();
    }
};

TEST(OvenTimerTextTest, HoursPastADayAndNothingLeft) {
    struct Case {
        engine::TimeSpan left;
        const char* text;
    };
    // Hours are not folded into days, so 26 hours read 26h, and a span below zero reads as nothing
    // left.
    const std::vector<Case> cases{{engine::TimeSpan(1, 5, 3), "01h 05m 03s"},
                                  {engine::TimeSpan(26, 0, 0), "26h 00m 00s"},
                                  {engine::TimeSpan(0, 50, 0), "00h 50m 00s"},
                                  {engine::TimeSpan(), "00h 00m 00s"},
                                  {engine::TimeSpan(0, 0, -5), "00h 00m 00s"}};
    for (const Case& c : cases) EXPECT_EQ(UI::OvenTimerText(c.left), c.text);
}

TEST_F(KitchenOvenTest, ANewProfileShowsTheFirstOvenToPrepareTheSecondForSaleAndHidesTheRest) {
    OpenKitchen();
    EXPECT_EQ(Oven(0).currentState(), Look::Unlocked);
    EXPECT_TRUE(Oven(0).prepareButton->gameObject().activeSelf());
    EXPECT_EQ(Oven(1).currentState(), Look::Locked);
    EXPECT_TRUE(Oven(1).unlockButton->gameObject().activeSelf());
    EXPECT_EQ(Oven(1).unlockPriceText->text(), "<b>20</b>");
    // The third and fourth ovens show nothing, not even a price, until the one before is bought.
    for (int i : {2, 3}) {
        EXPECT_EQ(Oven(i).currentState(), Look::Empty);
        EXPECT_FALSE(Oven(i).oven->activeSelf());
        EXPECT_FALSE(Oven(i).unlockButton->gameObject().activeSelf());
    }
    EXPECT_TRUE(View().textWarper->IsCurved());
    CloseKitchen();
    // The curve belongs to the open screen: it is put on when the kitchen opens and taken off when
    // it closes.
    EXPECT_FALSE(View().textWarper->IsCurved());
}

TEST_F(KitchenOvenTest, TheTitleArchesHighestInTheMiddleAndTurnsItsEndsOutward) {
    OpenKitchen();
    auto* title = View().textWarper->gameObject().GetComponent<engine::Text>();
    ASSERT_TRUE(title->warp);
    const float width = title->gameObject().GetComponent<engine::RectTransform>()->Size().x;
    // The warp is asked about three points on one line of the box: its left end, middle and right
    // end. The height of 40 is the same for each, so differences come from x alone.
    const engine::GlyphPose left = title->warp({0, 40});
    const engine::GlyphPose middle = title->warp({width / 2, 40});
    const engine::GlyphPose right = title->warp({width, 40});
    EXPECT_GT(left.offset.y, middle.offset.y);  // y grows downward in the box
    EXPECT_FLOAT_EQ(left.offset.y, right.offset.y);
    EXPECT_FLOAT_EQ(middle.rotation, 0);
    EXPECT_LT(left.rotation, 0);
    // The ends are mirror images: equally low and turned by opposite angles, with the middle
    // upright.
    EXPECT_FLOAT_EQ(right.rotation, -left.rotation);
    CloseKitchen();
    EXPECT_FALSE(title->warp);
}

TEST_F(KitchenOvenTest, BuyingTheSecondOvenOffersTheThirdAndSavesIt) {
    // 25 gems against a price of 20 leave 5, which shows that the price is taken once.
    Player().playerData->hcAmount = 25;
    OpenKitchen();
    Oven(1).unlockButton->Click();
    harness.RunFor(0.5);
    auto* popup =
        ViewManager::GetInstance()->GetViewController<UI::PurchaseConfirmationPopUpViewController>();
    ASSERT_TRUE(popup->IsViewOpenned());
    auto* view = popup->gameObject().GetComponent<UI::PurchaseConfirmationPopUpView>();
    EXPECT_EQ(view->descriptionText->text->text(),
              "Would you like to unlock a new Oven for <sprite index=0> 20?");
    // While the question is open, the kitchen under it cannot be closed; the button works again
    // once the popup is gone.
    EXPECT_FALSE(View().closeButton->interactable);

    view->confirmationButton->Click();
    harness.RunFor(1);
    EXPECT_EQ(Player().playerData->hcAmount, 5);
    EXPECT_EQ(Oven(1).currentState(), Look::Unlocked);
    EXPECT_EQ(Oven(2).currentState(), Look::Locked);
    EXPECT_EQ(Oven(3).currentState(), Look::Empty);
    EXPECT_FALSE(popup->IsViewOpenned());
    EXPECT_TRUE(View().closeButton->interactable);
    // One purchase moves two records: the second oven becomes available and the third turns from
    // locked to unlockable. The fourth waits for the next purchase.
    EXPECT_EQ(SavedStates(),
              (std::vector<PowerUpOvenState>{PowerUpOvenState::Available, PowerUpOvenState::Available,
                                             PowerUpOvenState::Unlockable, PowerUpOvenState::Locked}));
}

TEST_F(KitchenOvenTest, ACookCountsDownOnTheClockAndEachVideoTakesHalfAnHourOff) {
    StartCookingAtTen(90);
    EXPECT_EQ(OvenRecord(0).ovenState, PowerUpOvenState::Cooking);
    // The cook runs from 10:00 for 90 minutes to 11:30, so at 10:40 there are 50 minutes left.
    SetLocalTime(10, 40);
    OpenKitchen(0);
    EXPECT_EQ(Oven(0).currentState(), Look::Working);
    EXPECT_EQ(Timer(0), "00h 50m 00s");
    EXPECT_TRUE(Oven(0).hurryButton->gameObject().activeSelf());

    Oven(0).ConfirmADHurry(true);
    EXPECT_EQ(Timer(0), "00h 20m 00s");
    // False stands for a video that earns nothing, so the 20 minutes left after the first one must
    // not change.
    Oven(0).ConfirmADHurry(false);
    EXPECT_EQ(Timer(0), "00h 20m 00s");
    // 20 minutes less 30 would fall below zero, so the cook finishes at once and the oven is saved
    // as ready.
    Oven(0).ConfirmADHurry(true);
    EXPECT_EQ(Oven(0).currentState(), Look::Done);
    EXPECT_EQ(OvenRecord(0).ovenState, PowerUpOvenState::Ready);
    // Pins Ready to the number 4, so renumbering the states fails here.
    EXPECT_EQ(static_cast<int>(SavedStates().at(0)), 4);
    EXPECT_TRUE(Oven(0).collectButton->gameObject().activeSelf());
}

TEST_F(KitchenOvenTest, TheCountdownRunsWhileOpenAndACookThatRanOutWhileClosedIsReadyOnOpening) {
    StartCookingAtTen(30);
    SetLocalTime(10, 29);
    OpenKitchen(0);
    EXPECT_EQ(Timer(0), "00h 01m 00s");
    // Half a minute of frames with the kitchen open takes the last minute down to 30 seconds. The
    // tolerance allows for the length of a frame.
    harness.RunFor(30);
    EXPECT_NEAR(Oven(0).timeToFinishCooking.TotalSeconds(), 30, 0.1);
    EXPECT_NE(Timer(0), "00h 01m 00s");
    CloseKitchen();
    EXPECT_EQ(OvenRecord(0).ovenState, PowerUpOvenState::Cooking);  // nothing runs while closed
    // The cook ended at 10:30. Opening at 11:00 finds that out, shows the oven as done and saves
    // the new state without a further step.
    SetLocalTime(11, 0);
    OpenKitchen();
    EXPECT_EQ(Oven(0).currentState(), Look::Done);
    EXPECT_TRUE(Oven(0).collectButton->gameObject().activeSelf());
    EXPECT_EQ(SavedStates().at(0), PowerUpOvenState::Ready);
}

TEST_F(KitchenOvenTest, TheGemHurryFinishesForTenGemsAndOpensTheShopWhenShort) {
    struct Case {
        int gems;
        bool shop;
        PowerUpOvenState state;
        int gemsAfter;
    };
    // Nine gems are one short: nothing is paid, the cook goes on and the shop opens. Ten are just
    // enough and leave zero.
    for (const Case c :
         {Case{9, true, PowerUpOvenState::Cooking, 9}, Case{10, false, PowerUpOvenState::Ready, 0}}) {
        SCOPED_TRACE(c.gems);
        // The first pass leaves the shop open and the oven cooking, so both are put back before
        // the second pass starts its own cook.
        if (ShopOpen()) shop->CloseView(false);
        OvenRecord(0).ovenState = PowerUpOvenState::Available;
        Player().playerData->hcAmount = c.gems;
        StartCookingAtTen(90);
        OpenKitchen();
        Oven(0).hurryButton->Click();
        harness.RunFor(0.5);
        auto* hurry = ViewManager::GetInstance()->GetViewController<UI::HurryUpPopUpViewController>();
        ASSERT_TRUE(hurry->IsViewOpenned());
        hurry->view->HurryConfirmationButton->Click();
        harness.RunFor(1.2);
        EXPECT_EQ(ShopOpen(), c.shop);
        EXPECT_EQ(OvenRecord(0).ovenState, c.state);
        EXPECT_EQ(Player().playerData->hcAmount, c.gemsAfter);
        EXPECT_EQ(hurry->IsViewOpenned(), c.shop);  // stays open under the shop when short
        // In the short case the popup is still open here and would carry over into the next pass.
        hurry->CloseView(false);
        CloseKitchen();
    }
}

TEST_F(KitchenOvenTest, CollectingAddsExactlyOneEvenAtTheLimitAndFreesTheOven) {
    // Storage is already full at 10. A cooked unit is still added, giving 11, so the limit does
    // not swallow something the player has paid for.
    SetAmount("prize_1", 10);  // the authored limit
    StartCookingAtTen(30);
    SetLocalTime(11, 0);
    OpenKitchen();
    Oven(0).collectButton->Click();
    EXPECT_FALSE(View().closeButton->interactable);
    EXPECT_FALSE(Oven(0).collectButton->gameObject().activeSelf());
    // The button is hidden by now, so the method is called directly. It must not start a second
    // collect: the amount ends at 11, not 12.
    Oven(0).Collect();  // a second tap while the unit flies
    harness.RunFor(1.2);
    EXPECT_EQ((*Storage().powerupAmount)["prize_1"], 11);
    EXPECT_EQ(Oven(0).currentState(), Look::Unlocked);
    EXPECT_TRUE(View().closeButton->interactable);
    auto saved = harness.ReadSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->powerUpOvenDatas->at(0).ovenState, PowerUpOvenState::Available);
    EXPECT_EQ(saved->powerUpPlayerData->powerUpAmountsList->front().amount, 11);
}

TEST_F(KitchenOvenTest, ThePopupsPointAtTheirOvenMirroredForTheRightHandOnes) {
    OpenKitchen();
    auto* recipe = ViewManager::GetInstance()->GetViewController<UI::SkillRecipePickViewController>();
    auto* hurry = ViewManager::GetInstance()->GetViewController<UI::HurryUpPopUpViewController>();
    struct Case {
        bool hurryPopup;
        int oven;
        float x;
        float scaleX;
    };
    // Ovens 0 and 1 keep the pointer as authored, with scale 1, and ovens 2 and 3 mirror it with
    // scale -1. Each popup has its own positions.
    for (const Case c :
         {Case{false, 0, -270, 1}, Case{false, 2, 169, -1}, Case{true, 3, 362, -1}, Case{true, 1, -103, 1}}) {
        SCOPED_TRACE(c.oven);
        if (c.hurryPopup)
            ViewManager::GetInstance()->PopViewController<UI::HurryUpPopUpViewController>(
                std::int32_t{c.oven});
        else
            ViewManager::GetInstance()->PopViewController<UI::SkillRecipePickViewController>(
                std::int32_t{c.oven});
        engine::SceneObject& tip = c.hurryPopup ? *hurry->view->tip : *recipe->view->tip;
        EXPECT_FLOAT_EQ(tip.GetComponent<engine::RectTransform>()->AnchoredPosition().x, c.x);
        EXPECT_FLOAT_EQ(tip.transform.localScale.x, c.scaleX);
        (c.hurryPopup ? static_cast<ViewController*>(hurry) : recipe)->CloseView(false);
        // A frame between closing one popup and opening the next lets the close take effect.
        harness.Step();
    }
    // The recipe popup was last opened for oven 2. The hurry popups for ovens 3 and 1 came later
    // and must not change its choice.
    EXPECT_EQ(recipe->view->OvenCounter->selectedOvenIndex, 2);
}

TEST_F(KitchenOvenTest, ACookOfAnUnknownPowerUpIsLoggedAndTheOvenOfferedAgain) {
    // Written straight into the record, as a save naming a power-up that the configuration does
    // not know would leave it. Opening the kitchen frees the oven, since such a cook could not be
    // shown or collected.
    OvenRecord(0).ovenState = PowerUpOvenState::Cooking;
    OvenRecord(0).powerUpCookingIconName = "prize_9";
    engine::LogWatch log({"cooks an unknown power-up 'prize_9'"});
    OpenKitchen();
    EXPECT_TRUE(log.Seen("cooks an unknown power-up 'prize_9'"));
    EXPECT_EQ(Oven(0).currentState(), Look::Unlocked);
    EXPECT_EQ(OvenRecord(0).ovenState, PowerUpOvenState::Available);
}

TEST_F(KitchenOvenTest, TheKitchenOpenedFromTheSelectionPopupBringsThePopupBackWhenItCloses) {
    auto* selection =
        Place("ui/powerups/PowerUpSelectionPopup")->GetComponent<UI::PowerUpSelectionViewController>();
    harness.Step();
    ViewManager::GetInstance()->PopViewController<UI::PowerUpSelectionViewController>(std::int32_t{0});
    harness.RunFor(0.5);
    selection->view->kitchenOfSkillsButton->Click();
    // Long enough for the selection popup to go away and the kitchen to open in its place.
    harness.RunFor(1.5);
    ASSERT_TRUE(kitchen->IsViewOpenned());
    ASSERT_FALSE(selection->IsViewOpenned());
    View().closeButton->Click();
    harness.RunFor(0.5);
    EXPECT_FALSE(kitchen->IsViewOpenned());
    EXPECT_TRUE(selection->IsViewOpenned());
    // The flag asks for the popup on one closing only and is cleared afterwards; left set, it
    // would bring the popup back after a later visit that did not start from it.
    EXPECT_FALSE(kitchen->openPowerUpSelectionOnclose);
}

TEST_F(KitchenOvenTest, OnTheMapTheSidePanelsGiveWayToTheKitchenAndComeBackAfterIt) {
    Managers::MapManager* map = nullptr;
    {
        // The batch ends with this block, after the panels are assigned, so the map manager does
        // not wake with empty references.
        engine::Engine::WakeBatch batch(Engine());
        engine::SceneObject& root = Engine().CreateObject("Map");
        engine::SceneObject& left = Engine().CreateObject("Left", &root);
        engine::SceneObject& right = Engine().CreateObject("Right", &root);
        map = root.AddComponent<Managers::MapManager>();
        map->leftPanelHUD = engine::Ref<engine::SceneObject>(&left);
        map->rightPanelHUD = engine::Ref<engine::SceneObject>(&right);
        batch.AddRoot(root);
    }
    harness.Step();
    OpenKitchen();
    EXPECT_FALSE(map->rightPanelHUD->activeSelf());
    CloseKitchen();
    EXPECT_TRUE(map->rightPanelHUD->activeSelf());
    EXPECT_TRUE(map->leftPanelHUD->activeSelf());

    map->RightHud(false);  // hidden by the map itself: the kitchen leaves them so
    OpenKitchen();
    CloseKitchen();
    // The kitchen gives back the panels it hid itself, so one that was already hidden before it
    // opened stays hidden.
    EXPECT_FALSE(map->rightPanelHUD->activeSelf());
}

}  // namespace
}  // namespace Brisolo::powerups_test
