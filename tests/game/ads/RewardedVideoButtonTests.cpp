/*
 * Tests how a watch-video button follows the availability of rewarded videos and what its presses
 * do. The fixture sets up a world with a camera, two manager prefabs and the ads; a test then
 * builds a button, steps the harness and drives the button with ads events, clicks and elapsed
 * time. Results are read in two ways: from the button's looks, through one shared check, and from
 * counters that the listeners raise.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadingGroup.h"
#include "game/frame/popups/ErrorManager.h"
#include "game/services/ads/RewardedVideoButton.h"
#include "tests/game/ads/AdTestWorld.h"

namespace Brisolo::ads_test {
namespace {

using UI::Buttons::RewardedVideoButton;

class RewardedVideoButtonTest : public AdWorld {
protected:
    RewardedVideoButtonTest() {
        Engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
        Place("prefabs/ViewManager");
        Place("prefabs/ErrorManager");
        PlaceAds();
    }

    // A watch-video button with an animator on itself and one on a child, as screens author them.
    RewardedVideoButton& MakeButton(bool activeOnClick) {
        // The batch stays open until the method returns, so the listeners, the animators and
        // activeOnClick are all set before the root is woken.
        engine::Engine::WakeBatch batch(Engine());
        engine::SceneObject& root = Engine().CreateObject("WatchVideo");
        root.AddComponent<engine::FadingGroup>();
        // Plays the part of a listener that a layout has already put on the button; its count has
        // to stay 0 when the button is pressed.
        root.AddComponent<engine::Button>()->onClick.Subscribe(*root.GetComponent<engine::Button>(),
                                                               [this] { ++layoutListenerRuns; });
        root.AddComponent<engine::Animator>();
        engine::SceneObject& glow = Engine().CreateObject("Glow", &root);
        glow.AddComponent<engine::Animator>();
        auto* button = root.AddComponent<RewardedVideoButton>();
        button->activeOnClick = activeOnClick;
        button->AddActionOnClickListener([this] { ++clicks; }, [this] { ++offlineActions; });
        batch.AddRoot(root);
        return *button;
    }

    // Any mix of the two looks, such as alpha 1 with animators at speed 0, makes both flags false
    // and fails the EXPECT_NE. An empty animator list leaves both animator flags true, so the
    // number of animators has to be checked elsewhere.
    static bool LooksLive(const RewardedVideoButton& button) {
        bool animating = true, frozen = true;
        for (const auto& animator : button.animators) {
            animating = animating && animator->speed == 1;
            frozen = frozen && animator->speed == 0;
        }
        const bool live = button.button->interactable && button.canvasGroup->alpha == 1 && animating;
        const bool dimmed = !button.button->interactable && button.canvasGroup->alpha == 0.5f && frozen;
        EXPECT_NE(live, dimmed) << "half live, half dimmed";
        return live;
    }

    int clicks = 0;
    int offlineActions = 0;
    int layoutListenerRuns = 0;
};

TEST_F(RewardedVideoButtonTest, IsLiveExactlyWhileAVideoIsAvailable) {
    RewardedVideoButton& button = MakeButton(false);
    harness.Step();
    // The two are the root's own animator and the one on its Glow child.
    ASSERT_EQ(button.animators.size(), 2u);
    EXPECT_FALSE(LooksLive(button));

    ads->onRewardedVideoAvailabilityChanged.Raise(true);
    EXPECT_TRUE(LooksLive(button));
    ads->onRewardedVideoAvailabilityChanged.Raise(false);
    EXPECT_FALSE(LooksLive(button));

    // Shown again, it reflects what is available now.
    button.gameObject().SetActive(false);
    // No event is raised here, so the button has to look the availability up when it becomes
    // active.
    ads->rewardedAvailable = true;
    button.gameObject().SetActive(true);
    EXPECT_TRUE(LooksLive(button));
}

TEST_F(RewardedVideoButtonTest, PressesWithinTheBounceTimeAreIgnored) {
    struct Case {
        double gap;
        int clicks;
    };
    // A second press 0.5 s after the first is dropped and one after 1.5 s counts, so the bounce
    // time lies between them.
    for (const Case& c : {Case{0.5, 1}, Case{1.5, 2}}) {
        SCOPED_TRACE(c.gap);
        ads->rewardedAvailable = true;
        RewardedVideoButton& button = MakeButton(true);
        harness.Step();
        clicks = 0;
        button.button->Click();
        EXPECT_TRUE(LooksLive(button));  // live again at once: it is authored so
        harness.RunFor(c.gap);
        button.button->Click();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(layoutListenerRuns, 0);  // the layout's own listeners were taken over
        Engine().DestroyImmediate(&button.gameObject());
    }
}

TEST_F(RewardedVideoButtonTest, APressDimsTheButtonUntilTheNextAvailabilityNews) {
    ads->rewardedAvailable = true;
    RewardedVideoButton& button = MakeButton(false);
    harness.Step();
    ASSERT_TRUE(LooksLive(button));
    button.button->Click();
    EXPECT_EQ(clicks, 1);
    // The wait is longer than the bounce time, and rewardedAvailable is still true, so the button
    // stays dim until an event arrives.
    harness.RunFor(2);
    EXPECT_FALSE(LooksLive(button));
    ads->onRewardedVideoAvailabilityChanged.Raise(true);
    EXPECT_TRUE(LooksLive(button));
    button.button->Click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(RewardedVideoButtonTest, OfflineAPressRunsTheOfflineActionAndShowsTheErrorPopupInstead) {
    ads->rewardedAvailable = true;
    RewardedVideoButton& button = MakeButton(true);
    harness.Step();
    // The connection goes after the button was set up with a video available, so the press itself
    // has to notice it.
    SetOnline(false);
    button.button->Click();
    EXPECT_EQ(offlineActions, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(LooksLive(button));  // no "live again" without a video to show
    harness.RunFor(1);
    UI::GenericErrorPopup* popup = Managers::ErrorManager::GetInstance()->Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsViewOpenned());
}

TEST_F(RewardedVideoButtonTest, HidingTheButtonWithinTheBounceTimeDoesNotLeaveItDead) {
    ads->rewardedAvailable = true;
    RewardedVideoButton& button = MakeButton(true);
    harness.Step();
    button.button->Click();
    button.gameObject().SetActive(false);  // its pop-up closed at once
    // The bounce time passes while the object is inactive. If the block on presses were lifted
    // only by work that stops with the object, the press below would be ignored and clicks would
    // stay 1.
    harness.RunFor(2);
    button.gameObject().SetActive(true);
    button.button->Click();
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Brisolo::ads_test
