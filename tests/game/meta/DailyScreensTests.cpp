/*
 * Runs the daily goals, big prize and daily bonus popups inside a full game world and checks what
 * they show, credit and report. The tests set mission or bonus data through the managers, open a
 * popup, press its buttons and let game time pass, since opening, closing and revealing prizes
 * take a while. Particle effects are recorded instead of played. The managers hold the state that
 * the popups share, so a change made through one of them shows up when another popup is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/effects/CollectEffects.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/meta/dailybonus/DailyBonusManager.h"
#include "game/meta/dailybonus/DailyBonusView.h"
#include "game/meta/dailybonus/DailyBonusViewController.h"
#include "game/meta/missions/DailyGoalsView.h"
#include "game/meta/missions/DailyGoalsViewController.h"
#include "game/meta/missions/MissionBigPrizeView.h"
#include "game/meta/missions/MissionBigPrizeViewController.h"
#include "game/meta/missions/MissionManager.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/services/analytics/AttributionManager.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::meta_test {
namespace {

using Managers::MissionBoxState;
using Managers::MissionBoxType;
using Managers::MissionData;
using UI::CCollectFXType;

// A played effect reduced to its currency and particle rate; the comparison lets a test check a
// whole sequence at once, order included.
struct Effect {
    CCollectFXType type;
    float rate;
    bool operator==(const Effect&) const = default;
};

class DailyScreensTest : public ::testing::Test {
protected:
    // The content and the managers come first and the popups after them, then half a second passes
    // before the missions are touched. The reset gives the missions fresh data, so the fixed
    // targets have to be written after it or they would be overwritten.
    void SetUp() override {
        world.StartAndLoadContent();
        world.Engine().CreateObject("Bus").AddComponent<Managers::NotificationManager>();
        world.Engine().CreateObject("Attribution").AddComponent<Managers::AttributionManager>();
        world.Engine()
            .CreateObject("LocalizationManager")
            .AddComponent<LocalizationSystem::LocalizationManager>();
        Place("prefabs/MissionManager");
        Place("prefabs/DailyBonusManager");
        goals = Place("ui/DailyGoalsPopup")->GetComponent<UI::DailyGoalsViewController>();
        prize = Place("ui/MissionBigPrizePopup")->GetComponent<UI::MissionBigPrizeViewController>();
        bonus = Place("ui/DailyBonusPopup")->GetComponent<UI::DailyBonusViewController>();
        world.Profile().playerStars = 5;
        world.Run().RunFor(0.5);
        Missions().ResetDailyGoals();
        Missions().UpdateMissionsResetTime();
        // A dish already drawn, so the recipe box fills at once.
        MissionData& recipe = Mission(MissionBoxType::Recipe);
        recipe.targetAmount = 4;
        recipe.recipeName = "donut";
        recipe.recipeImageName = "donut";
        recipe.recipeAtlas = "atlases/food_coffee_shop";
        recipe.restaurant = "CoffeeShop";
        Target(MissionBoxType::Coin, 40);
        Target(MissionBoxType::Client, 5).restaurant = "CoffeeShop";
        // Stands in for the real player, so an effect leaves an entry in the list, in the order of
        // the calls, with its rate read at that moment.
        UI::CollectEffects::InstallPlayer([this](const UI::CollectFXParticlesData& fx) {
            effects.push_back({fx.type, fx.rate()});
        });
    }

    engine::SceneObject* Place(const std::string& prefab) {
        std::string error;
        auto document = world.Engine().Service<engine::DocumentSource>()->LoadDocument(prefab, error);
        // EXPECT is used because ASSERT returns without a value and so does not compile in a
        // function that returns a pointer.
        EXPECT_TRUE(document) << prefab << ": " << error;
        return document ? engine::InstantiatePrefab(*document) : nullptr;
    }
    Managers::MissionManager& Missions() { return *Managers::MissionManager::GetInstance(); }
    MissionData& Mission(MissionBoxType type) {
        // The enum value is the position in the mission list, and Box() uses it for the boxes in
        // the same way, so both lists must keep the order of the enum.
        return (*Missions().GetMissionsData())[static_cast<int>(type)];
    }
    // Returns the mission by reference so that a caller can go on to set another field, as SetUp
    // does with the restaurant.
    MissionData& Target(MissionBoxType type, int target) {
        MissionData& data = Mission(type);
        data.targetAmount = target;
        return data;
    }
    void OpenGoals() {
        // PopViewController brings the popup up here; it does not take one off. The wait lets the
        // opening end.
        ViewManager::GetInstance()->PopViewController(ViewType::Of<UI::DailyGoalsViewController>());
        world.Run().RunFor(0.5);
        ASSERT_TRUE(goals->IsViewOpenned());
    }
    UI::DailyGoalsView& Goals() { return *goals->view; }
    UI::DailyMissionBox& Box(MissionBoxType type) { return *Goals().boxes[static_cast<std::size_t>(type)]; }
    // An unset reference counts as hidden, so a check for false also passes when the object is
    // missing. The check concerns the object's own active flag, not that of its parents.
    static bool Shown(const engine::Ref<engine::SceneObject>& object) {
        return object && object->activeSelf();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().activeSelf();
    }
    int Gems() const { return Managers::PlayerEconomyManager::GetInstance()->HcAmount(); }
    int Coins() const { return Managers::PlayerEconomyManager::GetInstance()->ScAmount(); }
    // Keeps the events of one name in the order they were sent, so back() is the newest.
    std::vector<Services::AnalyticsDictionary> Events(const std::string& name) const {
        std::vector<Services::AnalyticsDictionary> found;
        for (const auto& call : world.AttributionCalls())
            if (call.name == name) found.push_back(call.attributes);
        return found;
    }

    flow_test::FlowWorld world;
    UI::DailyGoalsViewController* goals = nullptr;
    UI::MissionBigPrizeViewController* prize = nullptr;
    UI::DailyBonusViewController* bonus = nullptr;
    // Grows through the whole test, so the tests clear it just before the click whose effects they
    // compare.
    std::vector<Effect> effects;
};

// The mission keeps the real sum, 25 + 30 = 55, while the box limits what it shows to the target
// of 40. Done but not yet collected means the dark background and the collect button, without the
// green check.
TEST_F(DailyScreensTest, ACoinMissionAboveItsTargetShowsTheTargetAndTheDoneLookWithItsCollectButton) {
    Missions().UpdateCoinMission(25);
    Missions().UpdateCoinMission(30);
    OpenGoals();
    UI::DailyMissionBox& coins = Box(MissionBoxType::Coin);
    EXPECT_EQ(Mission(MissionBoxType::Coin).currentAmount, 55);
    EXPECT_EQ(coins.sliderTextAmount->text(), "40/40");
    EXPECT_FLOAT_EQ(coins.slider->value(), 40);
    EXPECT_TRUE(Shown(coins.darkBackgroundImage));
    EXPECT_FALSE(Shown(coins.greenCheckImage));
    EXPECT_TRUE(Shown(coins.collectButton));
    EXPECT_FALSE(Shown(Box(MissionBoxType::Client).collectButton));
    EXPECT_EQ(coins.descriptionText->gameObject().GetComponent<engine::Text>()->text(), "Earn 40 coins");
    EXPECT_EQ(Box(MissionBoxType::Client).descriptionText->gameObject().GetComponent<engine::Text>()->text(),
              "Serve 5 customers at Coffee Shop");
}

// One click pays a gem, marks the mission as collected and refreshes both its own box and the
// shared progress, 1 of 3. The big prize stays inactive until all three are collected.
TEST_F(DailyScreensTest, CollectingAMissionShowsTheCollectedLookPaysAGemAndMovesTheBoxProgress) {
    Mission(MissionBoxType::Coin).currentAmount = 40;
    OpenGoals();
    EXPECT_EQ(Goals().prizeAmountText->text(), "0/3");
    const int gems = Gems();
    Box(MissionBoxType::Coin).collectButton->Click();
    world.Run().RunFor(0.1);
    EXPECT_EQ(Gems(), gems + 1);
    EXPECT_TRUE(Mission(MissionBoxType::Coin).prizeCollected);
    EXPECT_EQ(Mission(MissionBoxType::Coin).missionBoxState, MissionBoxState::Collected);
    EXPECT_TRUE(Shown(Box(MissionBoxType::Coin).greenCheckImage));
    EXPECT_FALSE(Shown(Box(MissionBoxType::Coin).collectButton));
    EXPECT_EQ(Goals().prizeAmountText->text(), "1/3");
    EXPECT_NEAR(Goals().prizesAmountSlider->value(), 1.0f / 3.0f, 1e-4);
    EXPECT_FALSE(Shown(Goals().collectButton));
    EXPECT_TRUE(Shown(Goals().bigPrizeInactiveObject));
}

TEST_F(DailyScreensTest, WithAllThreeCollectedTheReadyBoxAndItsButtonShowAndOnceTakenTheLockedGroup) {
    // Writes the finished state straight into the data, which pays no gems and leaves the popup to
    // work out its look when it opens.
    for (MissionData& data : *Missions().GetMissionsData()) {
        data.currentAmount = data.targetAmount;
        data.prizeCollected = true;
    }
    OpenGoals();
    EXPECT_TRUE(Shown(Goals().collectButton));
    EXPECT_TRUE(Shown(Goals().bigPrizeActiveObject));
    EXPECT_FALSE(Shown(Goals().bigPrizeInactiveObject));
    EXPECT_FALSE(Shown(Goals().prizesAmountObject));
    Goals().collectButton->Click();
    // Covers the closing of the goals popup and the opening of the prize popup that replaces it.
    world.Run().RunFor(1.5);
    EXPECT_TRUE(prize->IsViewOpenned());
    EXPECT_FALSE(goals->IsViewOpenned());
    // Sets the flag directly in place of collecting the prize, as the matter here is just how the
    // goals popup looks afterwards.
    Missions().SetBigPrizeCollected(true);
    OpenGoals();
    EXPECT_TRUE(Shown(Goals().lockedComponents));
    EXPECT_FALSE(Shown(Goals().unlockedComponents));
}

// Both halves run with the popup closed, because the countdown and the renewal must not depend on
// it being open.
TEST_F(DailyScreensTest, TheCountdownHidesWholeDaysAndAtZeroTheMissionsRenewInTheSameFrameWhileClosed) {
    OpenGoals();
    goals->CloseView(false);
    world.Run().RunFor(0.5);
    // 25 hours, 3 minutes and 4.5 seconds lose the whole day and the fraction and read 01:03:04.
    // The half second keeps the one frame run below from tipping the display over to 03.
    Managers::PlayerManager::GetInstance()->GetGeneralMissionData().resetTime =
        Managers::SaveClock().Now().AddHours(25).AddMinutes(3).AddSeconds(4.5);
    Missions().UpdateMissionsResetTime();
    world.Run().Step();
    EXPECT_EQ(Goals().countDownText->text(), "01:03:04");

    Mission(MissionBoxType::Coin).currentAmount = 40;
    // A reset time one second in the past makes the missions due, and a single frame has to be
    // enough to renew them.
    Managers::PlayerManager::GetInstance()->GetGeneralMissionData().resetTime =
        Managers::SaveClock().Now().AddSeconds(-1);
    Missions().UpdateMissionsResetTime();
    world.Run().Step();
    EXPECT_FALSE(goals->IsViewOpenned());
    EXPECT_EQ(Mission(MissionBoxType::Coin).currentAmount, 0);
    EXPECT_GT(Mission(MissionBoxType::Coin).targetAmount, 0);
    // The renewal also sets the next reset about a day ahead; if it did not, the missions would be
    // due again on the next frame.
    EXPECT_GT(Missions().ResetTime(), Managers::SaveClock().Now().AddHours(23));
    // The box must point at the entry now in the list, or it would go on showing the data from
    // before the renewal.
    EXPECT_EQ(Box(MissionBoxType::Coin).GetMissionData(), &Mission(MissionBoxType::Coin));
}

TEST_F(DailyScreensTest, AMysteryBoxOfCoinsAndGemsShowsTwoItemsAfterThreeSecondsAndCollectCreditsBoth) {
    // A single entry with probability 1 makes the draw certain, and its pack holds two currencies.
    Missions().dailyMissionConfig.rewards = {
        {.probability = 1, .pack = {{RewardType::SC, 100}, {RewardType::HC, 5}}}};
    ViewManager::GetInstance()->PopViewController(ViewType::Of<UI::MissionBigPrizeViewController>());
    prize->Init();
    UI::MissionBigPrizeView& view = *prize->view;
    // Chooses the effect played on closing, here the one for coins.
    view.rewardType = RewardType::SC;
    // The two waits enclose the three-second reveal: at 2.9 s there is nothing, at 3.1 s both
    // items and the collect button are there.
    world.Run().RunFor(2.9);
    EXPECT_TRUE(view.prizesParent->Children().empty());
    EXPECT_FALSE(Shown(view.collectButton));
    world.Run().RunFor(0.2);
    ASSERT_EQ(view.prizesParent->Children().size(), 2u);
    EXPECT_TRUE(Shown(view.collectButton));
    const int coins = Coins();
    const int gems = Gems();
    effects.clear();
    view.collectButton->Click();
    world.Run().RunFor(0.5);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_TRUE(Missions().GetBigPrizeCollected());
    // One effect for each item of the pack, coins and then gems, followed by the closing effect
    // with its rate of 5.
    EXPECT_EQ(effects, (std::vector<Effect>{{CCollectFXType::SoftCurrency, 11},
                                            {CCollectFXType::HardCurrency, 5},
                                            {CCollectFXType::SoftCurrency, 5}}));
    const auto claimed = Events("daily_mission_box_claimed");
    // Each item of the pack sends its own event, with prize_id 0 for the coins and 1 for the gems.
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_EQ(claimed[0], (Services::AnalyticsDictionary{{"prize_id", std::int32_t{0}},
                                                         {"prize_amount", std::int32_t{100}}}));
    EXPECT_EQ(claimed[1], (Services::AnalyticsDictionary{{"prize_id", std::int32_t{1}},
                                                         {"prize_amount", std::int32_t{5}}}));
    EXPECT_FALSE(prize->IsViewOpenned());
}

// In these modes the popup shows a reward without paying it. Collecting must leave coins and gems
// alone, send no box event and play nothing but the closing effect.
TEST_F(DailyScreensTest, TheDisplayOnlyModesCreditNothingAndCloseWithTheirOwnEffect) {
    struct Case {
        const char* name;
        std::function<void()> open;
        CCollectFXType closing;
        std::size_t items;
    };
    const std::vector<Case> cases = {
        {"daily bonus prize", [] { Managers::DailyBonusManager::GetInstance()->ShowRewardScreen(false, 10); },
         CCollectFXType::HardCurrency, 1},
        {"level reward",
         [this] {
             Models::LevelRewards rewards;
             rewards.rewards = {{RewardType::SC, 30}, {RewardType::HC, 2}};
             prize->view->rewardType = RewardType::SC;
             // The rewards are handed over before the popup opens, so they are ready when it
             // builds its items.
             prize->StageRewardInit(rewards);
             ViewManager::GetInstance()->PopViewController(ViewType::Of<UI::MissionBigPrizeViewController>());
         },
         CCollectFXType::SoftCurrency, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // The reveal comes later than for the mystery box: still nothing after 3.6 s, and
        // everything there at 3.8 s.
        world.Run().RunFor(3.6);
        EXPECT_TRUE(prize->view->prizesParent->Children().empty());
        world.Run().RunFor(0.2);
        ASSERT_EQ(prize->view->prizesParent->Children().size(), c.items);
        const int coins = Coins();
        const int gems = Gems();
        effects.clear();
        prize->view->collectButton->Click();
        world.Run().RunFor(0.5);
        EXPECT_EQ(Coins(), coins);
        EXPECT_EQ(Gems(), gems);
        EXPECT_EQ(effects, (std::vector<Effect>{{c.closing, 5}}));
        // Also makes sure that the next case starts with the popup closed.
        EXPECT_FALSE(prize->IsViewOpenned());
    }
    EXPECT_TRUE(Events("daily_mission_box_claimed").empty());
}

// Inherits the whole setup, so the bonus screen runs with the same managers and effect recorder.
// It opens through the manager, as the game does, and Day() counts from 0.
class DailyBonusScreenTest : public DailyScreensTest {
protected:
    void OpenBonus() {
        Managers::DailyBonusManager::GetInstance()->OpenDailyBonusView();
        world.Run().RunFor(0.5);
        ASSERT_TRUE(bonus->IsViewOpenned());
    }
    UI::DailyBonusView& View() { return *bonus->view; }
    UI::DailyBonusBox& Day(int index) { return *View().prizesBoxes[static_cast<std::size_t>(index)]; }
};

// Before the claim the screen offers the plain claim and the doubling; after it the popup closes
// and, when opened again, shows that there is no prize now and marks the second box as the next
// one.
TEST_F(DailyBonusScreenTest, ANewProfileShowsDayOneClaimableAndAClaimStartsTheCountdown) {
    OpenBonus();
    EXPECT_TRUE(Shown(Day(0).todayComponents));
    for (int day = 1; day < 5; ++day) EXPECT_TRUE(Shown(Day(day).tomorrowComponents)) << day;
    EXPECT_EQ(Day(0).todayAmountText->text(), "50");
    EXPECT_TRUE(Shown(View().onlyClaimButton));
    EXPECT_TRUE(Shown(View().doublePrizeObjectButton));
    EXPECT_FALSE(Shown(View().claimButton));
    EXPECT_FALSE(Shown(View().noPrizeText));
    const int coins = Coins();
    View().onlyClaimButton->GetComponent<engine::Button>()->Click();
    world.Run().RunFor(1);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(bonus->IsViewOpenned());
    // Compares just the fixed opening words, 15 characters with the last space, because the time
    // that follows keeps running.
    EXPECT_EQ(View().nextPrizeText->gameObject().GetComponent<engine::Text>()->text().substr(0, 15),
              "Next reward in ");
    EXPECT_TRUE(View().nextPrizeText->gameObject().activeSelf());
    OpenBonus();
    EXPECT_TRUE(Shown(View().noPrizeText));
    EXPECT_FALSE(Shown(View().onlyClaimButton));
    EXPECT_TRUE(Shown(Day(1).tomorrowText));
}

TEST_F(DailyBonusScreenTest, AWatchedVideoDoublesTodaysLabelAndTheClaimAndTurnsItsButtonOff) {
    OpenBonus();
    // Reports a finished video directly, so the test needs no real one. The label and the later
    // payment both go from 50 to 100, and the button turns off so the prize cannot be doubled
    // twice.
    bonus->HandleResultAD(true);
    world.Run().RunFor(0.5);
    EXPECT_EQ(Day(0).todayAmountText->text(), "100");
    EXPECT_FALSE(View().doublePrizeButton->interactable);
    const int coins = Coins();
    View().onlyClaimButton->GetComponent<engine::Button>()->Click();
    world.Run().RunFor(1);
    EXPECT_EQ(Coins(), coins + 100);
    const auto claimed = Events("daily_bonus_claimed");
    ASSERT_FALSE(claimed.empty());
    EXPECT_EQ(claimed.back()[0],
              (std::pair<std::string, Services::AnalyticsValue>{"is_rewarded_video", true}));
}

TEST_F(DailyBonusScreenTest, AnUnrewardedVideoChangesNothing) {
    OpenBonus();
    // The button's state is noted first, because the test is about it staying the same, whichever
    // state that is.
    const bool offered = View().doublePrizeButton->interactable;
    bonus->HandleResultAD(false);
    world.Run().RunFor(0.5);
    EXPECT_EQ(Day(0).todayAmountText->text(), "50");
    EXPECT_EQ(View().doublePrizeButton->interactable, offered);
    EXPECT_FALSE(Managers::DailyBonusManager::GetInstance()->HasDoublePrize());
}

}  // namespace
}  // namespace Brisolo::meta_test
