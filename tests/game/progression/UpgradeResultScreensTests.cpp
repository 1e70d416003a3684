/*
 * Checks the screens that follow a finished upgrade: the presentation of the upgraded items and
 * the prestige level screen with its reward. Completed() puts upgrades into the restaurant's
 * record, the presentation takes that list as it opens, and its results reach the tests through
 * the notification listener and the two hub hooks. The prestige tests instead set a level and a
 * last rewarded mark, and the gap between them decides what is paid and shown. Time passes only
 * when the world is run, so each wait must be long enough for the opening, fill or close that the
 * next check relies on.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/INotificationObserver.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/progression/PrestigeRewardMarks.h"
#include "game/progression/UpgradePopupGate.h"
#include "game/progression/records/UpgradeSaveData.h"
#include "game/progression/upgrades/HubPrestigeHooks.h"
#include "game/progression/upgrades/PrestigeLevelUpView.h"
#include "game/progression/upgrades/PrestigeLevelUpViewController.h"
#include "game/progression/upgrades/UpgradeEvolutionView.h"
#include "game/progression/upgrades/UpgradeEvolutionViewController.h"
#include "game/progression/upgrades/UpgradeFinishedViewController.h"
#include "game/progression/upgrades/UpgradeShopViewController.h"
#include "tests/game/flow/FlowTestWorld.h"

namespace Brisolo::upgrade_results_test {
namespace {

using flow_test::FlowWorld;
using Managers::UpgradeInProgresData;

// These keys must exist in the loaded content, since the presentation skips a key it cannot find
// there.
constexpr const char* kCoffeeMachine = "coffeeMachineUpgradable";
constexpr const char* kDonut = "donutUpgradable";
constexpr const char* kChair = "chairUpgradable";

// Counts the items-upgraded events and keeps the last key list.
class ItemsUpgradedListener final : public INotificationObserver {
public:
    void OnNotify(NotificationEvents, NotificationEventsValue value, const std::any& param) override {
        if (value != NotificationEventsValue::ItemsUpgraded) return;
        ++events;
        // The pointer form of any_cast gives null for another type, so an event with a different
        // payload is counted but leaves the old keys.
        if (const auto* list = std::any_cast<std::vector<std::string>>(&param)) keys = *list;
    }
    int events = 0;
    std::vector<std::string> keys;
};

class UpgradeResultScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.StartAndLoadContent();
        world.Engine()
            .CreateObject("LocalizationManager")
            .AddComponent<LocalizationSystem::LocalizationManager>();
        world.Engine().CreateObject("Bus").AddComponent<Managers::NotificationManager>();
        shop = Place("ui/UpgradeShopScreen")->GetComponent<UI::UpgradeShopViewController>();
        finished = Place("ui/UpgradeFinishedPopup")->GetComponent<UI::UpgradeFinishedViewController>();
        evolution = Place("ui/UpgradeEvolutionScreen")->GetComponent<UI::UpgradeEvolutionViewController>();
        prestige = Place("ui/PrestigeLevelUpScreen")->GetComponent<UI::PrestigeLevelUpViewController>();
        ASSERT_TRUE(shop && finished && evolution && prestige);
        // The hooks take the hub's place: they only count the updates and note the effect types,
        // so a test can tell when and how often each was asked for.
        UI::HubPrestigeHooks::Install(
            {.prestigeUpdate = [this] { ++prestigeUpdates; },
             .queueEffect =
                 [this](const UI::CollectFXParticlesData& effect) { effects.push_back(effect.type); }});
        Managers::UpgradePopupGate::Install([] { return true; });
        // The placed screens get time to start before the listener joins, so nothing sent during
        // the start-up is counted.
        world.Run().RunFor(0.5);
        Managers::NotificationManager::GetInstance()->Subscribe(&listener);
    }
    void TearDown() override {
        // The bus was given the address of a fixture member, so the listener must leave before the
        // fixture is destroyed. The bus is looked up again because it may already be gone.
        if (auto* bus = Managers::NotificationManager::GetInstance()) bus->UnSubscribe(&listener);
    }

    engine::SceneObject* Place(const std::string& prefab) { return world.PlacePrefab(prefab); }
    Managers::RestaurantSaveData& Shop() { return world.Record(FlowWorld::kCoffeeShop); }
    // A completed upgrade of `key` to `savedLevel`, as the completion leaves it.
    void Completed(const std::string& key, int savedLevel) {
        // The saved level is the new one, while the list entry holds the level below it: a chair
        // saved at 2 is listed with level 1.
        Shop().SetUpgradeData(key, savedLevel);
        if (!Shop().upgradeCompletedData) Shop().upgradeCompletedData.emplace();
        Shop().upgradeCompletedData->push_back(
            {.key = key, .level = savedLevel - 1, .upgradeTime = "", .xpReward = 1});
    }
    ViewManager& Views() { return *ViewManager::GetInstance(); }
    UI::UpgradeEvolutionView& Evolution() { return *evolution->view; }
    // The keys the presentation shows, in order, until it closes.
    std::vector<std::string> Watch() {
        // The view's key list grows as items are presented, and the newest key is copied whenever
        // the list is longer than what was seen. The 0.05 s step must stay shorter than one item's
        // turn, or a key would be missed. The loop ends when the view closes, or after 2000 steps
        // (100 s).
        std::vector<std::string> shown;
        for (int frame = 0; frame < 2000 && (shown.empty() || evolution->IsViewOpenned()); ++frame) {
            world.Run().RunFor(0.05);
            if (evolution->IsViewOpenned() && !Evolution().upgradablesKeys.empty() &&
                (shown.size() < Evolution().upgradablesKeys.size()))
                shown.push_back(Evolution().upgradablesKeys.back());
            // Closed with nothing seen means there was nothing to show. The caller must therefore
            // have opened the view beforehand, or this ends the watch after the first step.
            if (!evolution->IsViewOpenned() && shown.empty()) break;
        }
        // A little more time, so that what follows the close has happened before the caller checks
        // its counts.
        world.Run().RunFor(0.2);
        return shown;
    }

    // The world comes first among the members and so is destroyed last; the screen pointers below
    // point into its scene.
    FlowWorld world;
    UI::UpgradeShopViewController* shop = nullptr;
    UI::UpgradeFinishedViewController* finished = nullptr;
    UI::UpgradeEvolutionViewController* evolution = nullptr;
    UI::PrestigeLevelUpViewController* prestige = nullptr;
    ItemsUpgradedListener listener;
    int prestigeUpdates = 0;
    std::vector<UI::CCollectFXType> effects;
};

TEST_F(UpgradeResultScreensTest, ThePresentationShowsTheLastCompletedFirstAndSendsTheKeysOnce) {
    Completed(kCoffeeMachine, 1);
    Completed(kDonut, 1);
    Completed(kChair, 2);
    Views().PopViewController<UI::UpgradeFinishedViewController>();
    // The popup needs this time to open before its button is pressed.
    world.Run().RunFor(0.6);
    finished->viewContent->GetComponent<UI::UpgradeFinishedView>()->okButton->onClick.Raise();
    world.Run().RunFor(0.1);
    ASSERT_TRUE(evolution->IsViewOpenned());
    EXPECT_TRUE(Shop().upgradeCompletedData->empty()) << "taken and cleared as it opens";
    // The chair was completed last and so comes first. It was saved at level 2 and listed with 1,
    // which gives the step from 1 to 2.
    EXPECT_EQ(Evolution().previousLevel, 1);
    EXPECT_EQ(Evolution().currentLevel, 2);

    const std::vector<std::string> expected = {kChair, kDonut, kCoffeeMachine};
    EXPECT_EQ(Watch(), expected);
    EXPECT_EQ(listener.events, 1);
    EXPECT_EQ(listener.keys, expected);
    EXPECT_EQ(prestigeUpdates, 1) << "the lobby, with no view open: at once";
    EXPECT_EQ(effects, std::vector<UI::CCollectFXType>{UI::CCollectFXType::Prestige});
}

TEST_F(UpgradeResultScreensTest, RecordsThatCannotBeShownAreSkipped) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> completed;  // key, saved level
        std::vector<std::string> shown;
        int events;
    };
    // A saved level of 0 is listed as -1, so there is no earlier level to show beside the new one.
    // One bad record must not stop the others: the donut is still shown and the event still sent
    // once.
    const Case cases[] = {
        {"a key the content does not know", {{"noSuchUpgradable", 1}, {kDonut, 1}}, {kDonut}, 1},
        {"a saved level of 0 has no level below", {{kDonut, 1}, {kCoffeeMachine, 0}}, {kDonut}, 1},
        {"nothing showable closes without the event", {{"noSuchUpgradable", 1}}, {}, 0},
        {"an empty list closes without the event", {}, {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The cases share one world, so the event count and the completed list start afresh for
        // each.
        listener.events = 0;
        Shop().upgradeCompletedData.emplace();
        for (const auto& [key, level] : test.completed) Completed(key, level);
        // The presentation is opened directly, without the finished popup before it.
        Views().PopViewController<UI::UpgradeEvolutionViewController>();
        EXPECT_EQ(Watch(), test.shown);
        EXPECT_FALSE(evolution->IsViewOpenned());
        EXPECT_EQ(listener.events, test.events);
    }
}

TEST_F(UpgradeResultScreensTest, APresentationOverTheShopLeavesThePrestigeUpdateToItsClose) {
    Completed(kDonut, 1);
    Views().OpenViewController<UI::UpgradeShopViewController>();
    world.Run().RunFor(0.8);
    Views().PopViewController<UI::UpgradeEvolutionViewController>();
    Watch();
    EXPECT_EQ(prestigeUpdates, 0);
    // With the shop open, the update is stored on the shop as an action instead of being run, so
    // the count is still 0 here.
    ASSERT_TRUE(shop->onPrestigeLevelUPAction);
    Views().CloseViewController<UI::UpgradeShopViewController>(false);
    world.Run().RunFor(0.1);
    EXPECT_EQ(prestigeUpdates, 1);
    // The second opening and closing shows that the action was used up by the first close; if it
    // stayed set, the count would reach 2.
    Views().OpenViewController<UI::UpgradeShopViewController>();
    world.Run().RunFor(0.8);
    Views().CloseViewController<UI::UpgradeShopViewController>(false);
    world.Run().RunFor(0.1);
    EXPECT_EQ(prestigeUpdates, 1) << "once";
}

TEST_F(UpgradeResultScreensTest, NoPrestigeEffectFromPrestigeLevelSixOn) {
    // The two sides of the limit: level 5 still gets one effect and level 6 none. The list is
    // cleared in each round, so the effect of the first does not count in the second.
    for (const int level : {5, 6}) {
        effects.clear();
        Shop().prestigeLevel = level;
        Views().PopViewController<UI::UpgradeFinishedViewController>();
        world.Run().RunFor(0.6);
        finished->viewContent->GetComponent<UI::UpgradeFinishedView>()->OpenEvolutionView();
        world.Run().RunFor(2);
        EXPECT_EQ(effects.size(), level <= 5 ? 1u : 0u) << level;
    }
}

class PrestigeLevelUpScreenTest : public UpgradeResultScreensTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it loads the content and the record that are changed
        // below.
        UpgradeResultScreensTest::SetUp();
        auto& content = world.Content();
        content.prestigeValues = {100, 120, 150, 250, 300, 350};
        // The index is the level being left, so reaching level 3 fills the bar to entry 2, which
        // is 150. The reward for level 3 sits at index 2 as well.
        content.prestigeRewads.assign(6, {});
        content.prestigeRewads[2] = {
            .softCurrency = 200, .hardCurrency = 0, .secretIngredients = 5, .infinityLifesNumber = 30};
        Shop().prestigeLevel = 3;
        // The restaurant is at level 3 and was last rewarded for 2, so exactly one level is due.
        Managers::PrestigeRewardMarks::SetLastRewarded(*world.Engine().Service<engine::StoredSettings>(),
                                                       FlowWorld::kCoffeeShop, 2);
    }
    UI::PrestigeLevelUpView& View() { return *prestige->view; }
    // A missing owner counts as hidden. An owner without a particle object is judged by its own
    // object alone; with one, both must be active.
    static bool Shows(const engine::Ref<ParticleOwner>& owner) {
        return owner && owner->gameObject().activeSelf() &&
               (!owner->particleOwner || owner->particleOwner->activeSelf());
    }
};

TEST_F(PrestigeLevelUpScreenTest, ReachingLevelThreeFillsToItsGoalLightsItsStarAndShowsEachReward) {
    // Read before the screen opens, because the 200 coins are paid within the opening call, before
    // any time passes.
    const int coins = world.Profile().scAmount;
    Views().PopViewController<UI::PrestigeLevelUpViewController>();
    EXPECT_EQ(world.Profile().scAmount, coins + 200) << "paid as it opens";
    EXPECT_EQ(View().prestigeTargetText->text(), "/150") << "the goal to leave level 2";
    EXPECT_EQ(View().prestigeProgressCounter->Text->text(), "0");
    world.Run().RunFor(0.1);
    // Levels 1 and 2 are already reached, so their stars are lit from the start. The third waits
    // for the bar to fill.
    EXPECT_TRUE(Shows(View().prestigesObjects[0]));
    EXPECT_TRUE(Shows(View().prestigesObjects[1]));
    EXPECT_FALSE(Shows(View().prestigesObjects[2]));

    // This brings the time to 2.4 s, just short of the 2.5 s fill. The next 0.5 s takes it to 2.9
    // s, past the end.
    world.Run().RunFor(2.3);
    EXPECT_TRUE(View().fillingBar) << "the fill takes 2.5 s";
    world.Run().RunFor(0.5);
    EXPECT_FALSE(View().fillingBar);
    EXPECT_EQ(View().prestigeProgressCounter->Text->text(), "150");
    EXPECT_TRUE(Shows(View().prestigesObjects[2]));
    EXPECT_FALSE(Shows(View().prestigesObjects[3]));

    world.Run().RunFor(6);
    EXPECT_TRUE(Shows(View().coinPanel));
    EXPECT_EQ(View().coinValueText->text(), "200");
    // The reward has 0 hard currency, and a part worth nothing gets no panel.
    EXPECT_FALSE(Shows(View().gemsPanel));
    EXPECT_EQ(View().ingredientValueText->text(), "5");
    EXPECT_EQ(View().livesValueText->text(), "30");
    EXPECT_TRUE(Shows(View().livesPanel));
    EXPECT_EQ(effects, std::vector<UI::CCollectFXType>{UI::CCollectFXType::SoftCurrency});
}

TEST_F(PrestigeLevelUpScreenTest, ALevelAlreadyPaidIsNotPaidOrShownAgain) {
    Views().PopViewController<UI::PrestigeLevelUpViewController>();
    world.Run().RunFor(1);
    prestige->CloseView();
    world.Run().RunFor(1.5);
    ASSERT_FALSE(prestige->IsViewOpenned());
    // Read after the first payment, so the comparison below covers the second opening alone.
    const int coins = world.Profile().scAmount;
    Views().PopViewController<UI::PrestigeLevelUpViewController>();
    world.Run().RunFor(1);
    EXPECT_EQ(world.Profile().scAmount, coins);
    // The first opening moved the mark up to level 3, so nothing is due now and the screen does
    // not stay open.
    EXPECT_FALSE(prestige->IsViewOpenned());
}

TEST_F(PrestigeLevelUpScreenTest, TwoLevelsReachedAreShownOneAfterTheOtherInOrder) {
    // With the mark at 1, levels 2 and 3 are both due. Level 2 comes first with goal entry 1, 120,
    // then level 3 with entry 2, 150.
    Managers::PrestigeRewardMarks::SetLastRewarded(*world.Engine().Service<engine::StoredSettings>(),
                                                   FlowWorld::kCoffeeShop, 1);
    Views().PopViewController<UI::PrestigeLevelUpViewController>();
    world.Run().RunFor(0.5);
    EXPECT_EQ(View().prestigeTargetText->text(), "/120");
    prestige->CloseView();
    // The same wait ends with the screen closed when no level is left, so finding it open here
    // means that the close itself started the next one.
    world.Run().RunFor(1.5);
    ASSERT_TRUE(prestige->IsViewOpenned()) << "the next level reached opens it again";
    EXPECT_EQ(View().prestigeTargetText->text(), "/150");
}

}  // namespace
}  // namespace Brisolo::upgrade_results_test
