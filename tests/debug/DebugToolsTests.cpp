/*
 * Tests the development tools at three levels: the text lines computed from restaurant data, the
 * debug layouts checked against their bindings, and the whole menu in a booted game. The last test
 * is one long sequence in which each step needs the state left by the one before: accept the
 * terms, reach the hub, open the menu, add money, list the screens and close again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/DocumentSource.h"
#include "engine/ui/LayoutCheck.h"
#include "game/debug/DebugMenuView.h"
#include "game/debug/DebugTools.h"
#include "game/debug/ImageCheck.h"
#include "game/debug/UITest.h"
#include "game/debug/ViewSelectorDebug.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "tests/support/Harness.h"

namespace Brisolo::Debug {
namespace {

TEST(ImageCheckTest, PrestigeLinesSumTheUpgradesAndTheirShares) {
    Models::RestaurantData data;
    auto upgradable = [](std::vector<int> rewards) {
        Models::Upgradable entry;
        for (int reward : rewards) {
            Models::UpgradableLevelInfo level;
            level.xpReward = reward;
            entry.upgradeLevelInfos.push_back(level);
        }
        return entry;
    };
    // The rewards add up to 60 + 41 = 101. The level with a reward of 0 still counts as a level:
    // 101 over six levels is 16.8, shown as 16, where five would give 20. The total prestige of 30
    // is the sum of 5, 10 and 15.
    data.upgradables = {upgradable({10, 20, 30}), upgradable({40, 0, 1})};
    data.prestigeValues = {5, 10, 15};
    const std::vector<std::string> expected = {"MaxXP: 101",       "XP per Level: 16", "Level 1(10%): 5",
                                               "Level 2(10%): 10", "Level 3(10%): 14", "Level 4(15%): 17",
                                               "Level 5(15%): 24", "Level 6(20%): 30", "Total prestige: 30"};
    EXPECT_EQ(ImageCheck::PrestigeLines(data), expected);
    // Data without upgrades has no levels to share the sum among, yet must still produce a first
    // line.
    EXPECT_EQ(ImageCheck::PrestigeLines({}).front(), "MaxXP: 0");
}

TEST(DebugLayoutsTest, EveryDebugLayoutOpensWithItsBindings) {
    test_support::Harness harness;
    engine::FolderDocumentSource documents(BRISOLO_SOURCE_ASSETS);
    engine::LayoutCheckResult result = engine::CheckLayouts(
        harness.Engine(), documents, std::filesystem::path(BRISOLO_SOURCE_ASSETS) / "debug", "debug/");
    // The exact count keeps the check below from passing merely because no layout was found. It
    // has to be raised when a debug layout is added.
    EXPECT_EQ(result.layouts.size(), 2u);
    EXPECT_TRUE(result.problems.empty()) << ::testing::PrintToString(result.problems);
}

TEST(DebugToolsTest, TheHubOfADevelopmentBuildGetsTheMenuWhichOpensByNameAndCheats) {
    test_support::HarnessOptions options;
    options.bootGame = true;
    test_support::Harness harness(options);
    // Installed before the terms are accepted, so the tools are in place by the time the game
    // reaches the hub.
    InstallDebugTools(harness.Engine());
    ASSERT_TRUE(harness.RunUntil(
        [] { return engine::Engine::Current().FindObjectOfType<UI::PrivacyIDFAView>(); }, 5));
    ASSERT_EQ(harness.Call("PrivacyIDFAView.AcceptTerms"), "");
    ASSERT_TRUE(harness.RunUntil(
        [] {
            // All parts are awaited together: the HUD alone could exist while the scene switch is
            // still running or before the menu has been created.
            auto* switcher = GameSceneManager::GetInstance();
            return UI::HUDView::GetInstance() && switcher && !switcher->IsSwitching() &&
                   engine::Engine::Current().FindObjectOfType<DebugMenuView>(true);
        },
        60));
    auto* menu = engine::Engine::Current().FindObjectOfType<DebugMenuView>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(engine::Engine::Current().FindObjectOfType<UITest>(true), nullptr);
    EXPECT_FALSE(menu->IsViewOpenned());

    ASSERT_EQ(harness.Call("DebugMenuView.Open"), "");
    // Opening takes some time, so frames are run before the state is checked; closing below is
    // given 1.5 in the same way.
    harness.RunFor(0.6);
    EXPECT_TRUE(menu->IsViewOpenned());
    auto& wallet = *Managers::PlayerEconomyManager::GetInstance();
    // The balances are noted first and compared by difference, so the test does not depend on what
    // a new player starts with.
    const int coins = wallet.ScAmount(), gems = wallet.HcAmount();
    ASSERT_EQ(harness.Call("DebugMenuView.AddMoney"), "");
    EXPECT_EQ(wallet.ScAmount(), coins + DebugMenuView::kMoney);
    EXPECT_EQ(wallet.HcAmount(), gems + DebugMenuView::kMoney);
    // The coins must also have reached the save by now, with no further step between the cheat and
    // this read.
    EXPECT_EQ(harness.ReadSave()->playerData->scAmount, coins + DebugMenuView::kMoney);

    // The screen opener lists every registered screen by its object's name.
    menu->OpenViewsOpenerPanel();
    auto* selector = engine::Engine::Current().FindObjectOfType<ViewSelectorDebug>();
    ASSERT_NE(selector, nullptr);
    // Filled explicitly, so the list can be read at once without running a frame.
    selector->FillOptions();
    const std::vector<std::string>& screens = selector->dropdown->options;
    EXPECT_NE(std::find(screens.begin(), screens.end(), "ItemShop"), screens.end());
    // The debug menu's own screen is expected in the list along with the game's.
    EXPECT_NE(std::find(screens.begin(), screens.end(), "DebugMenu"), screens.end());
    ASSERT_EQ(harness.Call("DebugMenuView.Close"), "");
    harness.RunFor(1.5);
    EXPECT_FALSE(menu->IsViewOpenned());
}

}  // namespace
}  // namespace Brisolo::Debug
