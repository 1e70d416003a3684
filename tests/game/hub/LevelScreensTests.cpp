/*
 * Plays a level to its end or pauses it, then presses the buttons of the result and pause screens
 * as a player would. The shared fixture supplies the running level, the profile, the recorded
 * analytics events and the saved levels, and the tests compare these before and after each press.
 * When gems or energy fall short, a currency offer opens in between, and the original action must
 * go on after a purchase and stay undone after a close.
 */
#include <gtest/gtest.h>

#include "game/hub/level/PauseView.h"
#include "game/hub/level/StageOverviewView.h"
#include "game/hub/level/StageOverviewViewController.h"
#include "game/progression/PlayerEconomyManager.h"
#include "tests/game/hub/LevelScreensWorld.h"

namespace Brisolo::level_screens_test {
namespace {

using Strings = std::vector<std::string>;

// Looks the view up on each call and dereferences it unchecked, so the screen's object must
// already exist in the scene.
UI::StageOverviewView& EndView() {
    return *engine::Engine::Current().FindObjectOfType<UI::StageOverviewView>();
}
UI::PauseView& PauseView() {
    return *engine::Engine::Current().FindObjectOfType<UI::PauseView>();
}

// The tags are not closed: the white colour and the 80% size take over from the result's own for
// the target. Their order is therefore part of the expected text.
TEST(LevelResultTextTest, TheResultIsWrittenWithItsColourAndTheTargetSmaller) {
    EXPECT_EQ(UI::StageOverviewView::ResultText(UI::StageOverviewView::kCoinsColour, 37, 50),
              "<size=100%><color=#FFD708>37<color=#FFFFFF><size=80%>/50");
    EXPECT_EQ(UI::StageOverviewView::ResultText(UI::StageOverviewView::kCustomersColour, 3, 4),
              "<size=100%><color=#67F320>3<color=#FFFFFF><size=80%>/4");
}

using EndScreenTest = LevelScreensWorld;

TEST_F(EndScreenTest, AWinRefundsThePlayAndCollectingStoresTheRecordThenPaysTheCoinsLater) {
    // Read once the level is running, when the play has already been paid for. The refund is
    // measured from here.
    const int energyAfterStart = Profile().energyAmount;
    const int coinsBefore = Profile().scAmount;
    EndLevel(true);
    EXPECT_TRUE(EndView().sucessPanel->activeSelf());
    EXPECT_FALSE(EndView().failedPanel->activeSelf());
    EXPECT_FALSE(Level()->GetGameplayHUD()->IsShown()) << "the result takes the level display's place";
    EXPECT_EQ(Profile().energyAmount, energyAfterStart + Player().GetEnergyCost()) << "refunded at once";
    // The expected keys are in the order they were sent. A win sends "win" before "stars", and the
    // loss in the next test sends them the other way round.
    EXPECT_EQ(EventKeys("level_finished"),
              (std::vector<Strings>{{"restaurant_name", "stage", "win", "stars"}}));
    EXPECT_EQ(EventValue("level_finished", "stars"), 0) << "the stars before the win is recorded";
    EXPECT_EQ(EventValue("level_finished", "stage"), 1);
    EXPECT_TRUE(SavedLevels().empty()) << "nothing is stored before the player collects";

    // Level coins and energy are read before the press, because collecting changes the energy and
    // goes on to close the level.
    const int levelCoins = static_cast<int>(Level()->LevelCoins());
    const int energyBeforeCollect = Profile().energyAmount;
    ASSERT_EQ(harness->Click("StageOverviewView.collectButton"), "");
    const std::vector<Managers::LevelSaveData> saved = SavedLevels();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0].completed);
    EXPECT_EQ(saved[0].coins, levelCoins);
    EXPECT_EQ(Profile().playerStars, 1);
    EXPECT_EQ(Profile().upgradeStageCount, 1);
    // Collecting adds the price of a play a second time, on top of the refund at the end of the
    // level, but not beyond the maximum.
    EXPECT_EQ(Profile().energyAmount,
              std::min(energyBeforeCollect + Player().GetEnergyCost(), Player().EnergyMaximum()));
    harness->RunFor(1.0);
    EXPECT_EQ(Profile().scAmount, coinsBefore) << "the coins come 1.1 s after the press";
    // Together with the 1.0 seconds above this makes 1.2, just past the 1.1-second delay, so the
    // two checks enclose the moment of payment.
    harness->RunFor(0.2);
    EXPECT_EQ(Profile().scAmount, coinsBefore + levelCoins);
    EXPECT_TRUE(RunUntilOpen("StageOverviewViewController", false));
    EXPECT_FALSE(Level()->IsGameInited());
}

TEST_F(EndScreenTest, ALossShowsWhatWasMissedStoresNothingAndAContinueForGemsPlaysOn) {
    // Almost no time is left, so this loss counts as a time-out, the case in which a continue adds
    // time.
    Level()->gameTime = 0.05f;
    EndLevel(false);
    UI::StageOverviewView& view = EndView();
    EXPECT_TRUE(view.failedPanel->activeSelf());
    EXPECT_TRUE(view.failedCoinImage->activeSelf());
    EXPECT_FALSE(view.succededCoinImageFailScreen->activeSelf());
    EXPECT_TRUE(view.failedCustomerImage->activeSelf());
    EXPECT_EQ(view.failedHCText->text(), std::to_string(Player().GetTryAgainCost()));
    EXPECT_EQ(EventKeys("level_finished"),
              (std::vector<Strings>{{"restaurant_name", "stage", "stars", "win"}}));
    EXPECT_EQ(EventValue("level_finished", "win"), "false");

    // Two gems more than the price: the 2 left over show that the price was taken exactly once.
    Profile().hcAmount = Player().GetTryAgainCost() + 2;
    ASSERT_EQ(harness->Click("StageOverviewView.continueButton"), "");
    EXPECT_EQ(Profile().hcAmount, 2);
    EXPECT_TRUE(Level()->IsGameInited());
    EXPECT_FALSE(Level()->IsPaused());
    // 0.05 + 30 seconds, less the frames run since; the bound of 29 leaves room for those.
    EXPECT_GT(Level()->gameTime, 29.0f) << "a time-out continues with 30 more seconds";
    EXPECT_TRUE(RunUntilOpen("StageOverviewViewController", false));
    EXPECT_TRUE(SavedLevels().empty());
}

TEST_F(EndScreenTest, AContinueShortOfGemsOpensTheGemOfferAndOnlyAGrantContinues) {
    EndLevel(false);
    Profile().hcAmount = 3;
    ASSERT_EQ(harness->Click("StageOverviewView.continueButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController"));
    // Gives the offer time to finish opening before its button is pressed.
    harness->RunFor(0.5);
    ASSERT_EQ(harness->Click("CurrencyOfferView.closeButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController", false));
    EXPECT_FALSE(Level()->IsGameInited()) << "closed without gems: no continue";
    EXPECT_EQ(Profile().hcAmount, 3);
    EXPECT_TRUE(IsOpen("StageOverviewViewController"));

    ASSERT_EQ(harness->Click("StageOverviewView.continueButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController"));
    harness->RunFor(0.5);
    ASSERT_EQ(harness->Click("CurrencyOfferView.purchaseButton"), "");
    // The purchase carries on with the continue by itself, with no second press. It may take some
    // frames, hence the wait.
    ASSERT_TRUE(harness->RunUntil([] { return Level()->IsGameInited(); }, 5))
        << "granted: the continue follows";
    // The offer sells just what is missing: 3 + (price - 3) - price = 0.
    EXPECT_EQ(Profile().hcAmount, 0) << "the missing gems bought, then the price spent";
}

TEST_F(EndScreenTest, AReplayShortOfEnergyNeedsAGrantThatPassesTheEnergyCheck) {
    EndLevel(false);
    // Retry does not restart the level. It brings up the replay panel, whose play button checks
    // the energy.
    ASSERT_EQ(harness->Click("StageOverviewView.retryButton"), "");
    harness->RunFor(1.2);
    EXPECT_TRUE(EndView().replayPanel->activeSelf());
    Profile().energyAmount = 0;
    ASSERT_EQ(harness->Click("StageOverviewView.playButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController"));
    harness->RunFor(0.5);
    ASSERT_EQ(harness->Click("CurrencyOfferView.closeButton"), "");
    // Waits past the closing of the offer, so a replay started late by the close would still be
    // noticed.
    harness->RunFor(1.5);
    EXPECT_TRUE(IsOpen("StageOverviewViewController")) << "a closed offer is no free replay";
    EXPECT_TRUE(EventKeys("level_tray_again").empty());
    EXPECT_EQ(Profile().energyAmount, 0);

    ASSERT_EQ(harness->Click("StageOverviewView.playButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController"));
    harness->RunFor(0.5);
    ASSERT_EQ(harness->Click("CurrencyOfferView.purchaseButton"), "");
    ASSERT_TRUE(RunUntilOpen("StageOverviewViewController", false));
    EXPECT_EQ(EventKeys("level_tray_again"), (std::vector<Strings>{{"restaurant_name", "stage", "stars"}}));
    EXPECT_EQ(Profile().energyAmount, 0) << "the bought play was spent on the replay";
    // The replay goes through the level's opening again, so the tutorial has to be passed before
    // the level can start.
    PassTheTutorial();
    EXPECT_TRUE(harness->RunUntil([] { return Level()->IsGameInited(); }, 6));
}

using PauseScreenTest = LevelScreensWorld;

TEST_F(PauseScreenTest, PauseStopsTimeOnceOpenAndContinueRunsTheLevelAgain) {
    ASSERT_EQ(harness->Click("GameplayHUD.pauseButton"), "");
    // The level counts as paused from the press, while the time scale drops to 0 later, once the
    // screen is open. The two are separate states, and the continue button has to undo both.
    EXPECT_TRUE(Level()->IsPaused());
    ASSERT_TRUE(RunUntilOpen("PauseViewController"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "still 1 while it opens";
    harness->RunFor(0.5);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    ASSERT_EQ(harness->Click("PauseView.continueButton"), "");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(Level()->IsPaused());
    EXPECT_TRUE(RunUntilOpen("PauseViewController", false));
}

TEST_F(PauseScreenTest, LeavingSendsLevelQuitAndStoresNothingAndPaysNothing) {
    // Gives the level something to pay out, so the unchanged wallet at the end proves that leaving
    // forfeits the coins.
    Level()->AddCoins(50);
    const int coinsBefore = Profile().scAmount;
    const int starsBefore = Profile().playerStars;
    ASSERT_EQ(harness->Click("GameplayHUD.pauseButton"), "");
    ASSERT_TRUE(RunUntilOpen("PauseViewController"));
    harness->RunFor(0.5);
    // Exit just asks for confirmation; the confirm button does the leaving.
    ASSERT_EQ(harness->Click("PauseView.exitButton"), "");
    EXPECT_TRUE(PauseView().confirmCancelObject->activeSelf());
    ASSERT_EQ(harness->Click("PauseView.confirmExitButton"), "");
    EXPECT_EQ(EventKeys("level_quit"), (std::vector<Strings>{{"restaurant_name", "stage", "stars"}}));
    EXPECT_FALSE(Level()->IsGameInited());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Two seconds is longer than the 1.1-second delay after which a collected win pays, so a late
    // payment would show up below.
    harness->RunFor(2);
    EXPECT_FALSE(IsOpen("PauseViewController"));
    EXPECT_FALSE(IsOpen("StageOverviewViewController")) << "no end screen for a level left";
    EXPECT_TRUE(SavedLevels().empty());
    EXPECT_EQ(Profile().scAmount, coinsBefore);
    EXPECT_EQ(Profile().playerStars, starsBefore);
}

TEST_F(PauseScreenTest, ARestartShortOfEnergyThatClosesTheOfferKeepsThePauseScreenOpen) {
    ASSERT_EQ(harness->Click("GameplayHUD.pauseButton"), "");
    ASSERT_TRUE(RunUntilOpen("PauseViewController"));
    harness->RunFor(0.5);
    Profile().energyAmount = 0;
    // Compared for exact equality later, which works because a frozen level takes nothing off its
    // clock.
    const float timeLeft = Level()->gameTime;
    ASSERT_EQ(harness->Click("PauseView.replayButton"), "");
    // The same confirm button serves leaving and restarting; the replay button pressed before it
    // decides which one follows.
    ASSERT_EQ(harness->Click("PauseView.confirmExitButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController"));
    harness->RunFor(0.5);
    ASSERT_EQ(harness->Click("CurrencyOfferView.closeButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController", false));
    harness->RunFor(0.5);
    EXPECT_TRUE(IsOpen("PauseViewController"));
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "the level stays frozen under the pause screen";
    EXPECT_TRUE(Level()->IsGameInited()) << "no free restart";
    EXPECT_EQ(Level()->gameTime, timeLeft);
    EXPECT_TRUE(EventKeys("level_replay").empty());

    // Replay is not pressed again: the choice of a restart survives the closed offer, so
    // confirming goes straight back to the energy check.
    ASSERT_EQ(harness->Click("PauseView.confirmExitButton"), "");
    ASSERT_TRUE(RunUntilOpen("CurrencyOfferViewController"));
    harness->RunFor(0.5);
    ASSERT_EQ(harness->Click("CurrencyOfferView.purchaseButton"), "");
    ASSERT_TRUE(RunUntilOpen("PauseViewController", false));
    EXPECT_EQ(EventKeys("level_replay"), (std::vector<Strings>{{"restaurant_name", "stage", "stars"}}));
    EXPECT_FALSE(Level()->IsGameInited()) << "restarted: the banner comes first";
    // The restart has to bring the time scale back to 1 itself, or the new level's opening would
    // stand still.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    PassTheTutorial();
    EXPECT_TRUE(harness->RunUntil([] { return Level()->IsGameInited(); }, 6));
}

}  // namespace
}  // namespace Brisolo::level_screens_test
