/*
 * Boots a whole game through the test harness and checks the hub display against the player's live
 * profile. The fixture accepts the privacy terms, waits for the map scene to settle, then keeps
 * plain pointers to the display and the player manager. A typical test edits the profile, shows
 * the display so it reads the new values, lets simulated time run, and then inspects widgets, the
 * profile or the save file. Time moves when the harness runs it, so delays, polls and zooms are
 * checked just before and just after they fall due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/storage/StoredSettings.h"
#include "game/frame/config/GameConfiguration.h"
#include "game/frame/save/JsonDateTime.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/scenes/GameSceneManager.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/hud/HubNavigation.h"
#include "game/hub/hud/LevelRewardGrant.h"
#include "game/hub/hud/RestaurantCameraZoom.h"
#include "game/meta/missions/MissionBigPrizeViewController.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/clients/ServiceClients.h"
#include "game/services/privacy/PrivacyIDFAView.h"
#include "tests/support/Harness.h"

namespace Brisolo::UI {
namespace {

using Managers::PlayerManager;

// A social network where the player logs in at once.
class LoggingInClient final : public Services::ISocialLoginClient {
public:
    bool IsLogged() const override { return logged; }
    void LogIn(const std::vector<std::string>&,
               std::function<void(const Services::SocialLoginResult&)> result) override {
        // Set before the callback runs, so code that asks IsLogged() from inside the callback
        // already sees the login. The callback runs before LogIn returns, which lets a test check
        // the reward right after the click.
        logged = true;
        result({"token", "", false});
    }
    void LogOut() override { logged = false; }
    bool logged = false;
};

// The game booted to the map for a new player, with the hub display in place.
class HubDisplayTest : public ::testing::Test {
protected:
    // The order matters: the terms can be accepted once their view exists, and the map appears
    // after that. A failed ASSERT here makes the test framework skip the test body, so the bodies
    // may use hud and player without checking them.
    void SetUp() override {
        test_support::HarnessOptions options;
        options.bootGame = true;
        harness = std::make_unique<test_support::Harness>(options);
        ASSERT_TRUE(harness->RunUntil(
            [] { return engine::Engine::Current().FindObjectOfType<PrivacyIDFAView>(); }, 5));
        ASSERT_EQ(harness->Call("PrivacyIDFAView.AcceptTerms"), "");
        ASSERT_TRUE(harness->RunUntil(
            [] {
                // A display that exists is not enough. While a scene switch is still running the
                // objects may yet be replaced, and the pointers stored below would then dangle.
                auto* switcher = GameSceneManager::GetInstance();
                return HUDView::GetInstance() && switcher && !switcher->IsSwitching() &&
                       PlayerManager::GetInstance();
            },
            60));
        hud = HUDView::GetInstance();
        player = PlayerManager::GetInstance();
    }
    Managers::PlayerData& Profile() { return *player->playerData; }
    // The stars are written first because the display reads them as it shows. The second of run
    // time outlasts the half-second camera zoom and gives the first shown frame its poll and its
    // energy refill.
    void Show(int stars) {
        Profile().playerStars = stars;
        hud->ToggleVisibility(true);
        harness->RunFor(1);
    }
    // A missing button counts as inactive, so EXPECT_FALSE(Active(...)) also passes when the
    // layout has no such button. Just the button's own flag is read, not those of its parents.
    static bool Active(const engine::Ref<engine::Button>& button) {
        return button && button->gameObject().activeSelf();
    }

    // Owns the running game. The two pointers below belong to objects inside it and are valid
    // while it lives.
    std::unique_ptr<test_support::Harness> harness;
    HUDView* hud = nullptr;
    PlayerManager* player = nullptr;
};

// One star is below the 3 that bring the map button and within the range where the hand hint
// shows. Eight stars pass the thresholds of the buttons checked here, so the second Show must flip
// the hint off and the buttons on.
TEST_F(HubDisplayTest, TheButtonsOfTheLayoutFollowTheStarsAndTheDisplayHidesForALevel) {
    Show(1);
    EXPECT_TRUE(hud->IsEnabled);
    ASSERT_TRUE(hud->handAnimation);
    EXPECT_TRUE(hud->handAnimation->activeSelf());
    EXPECT_FALSE(Active(hud->mapButton));
    EXPECT_FALSE(Active(hud->gachaButton));

    Profile().hasCollectedStartedPack = false;
    Show(8);
    EXPECT_FALSE(hud->handAnimation->activeSelf());
    EXPECT_TRUE(Active(hud->mapButton));
    EXPECT_TRUE(Active(hud->dailyRewardsButton));
    EXPECT_TRUE(Active(hud->gachaButton));
    EXPECT_TRUE(Active(hud->itemShopButton));
    EXPECT_EQ(hud->playerStarsText->text(), "8");

    hud->ToggleVisibility(false);
    harness->RunFor(1);
    EXPECT_FALSE(hud->IsEnabled);
    EXPECT_FALSE(hud->content->gameObject().activeSelf());
    // Click returns an empty text when the press was delivered and a reason when it was refused,
    // so a non-empty result is the success here.
    EXPECT_NE(harness->Click("HUDView.mapButton"), "") << "a hidden display takes no clicks";
}

TEST_F(HubDisplayTest, TheHandHintStaysOffTheMapWhereThereIsNoPlayButton) {
    const std::string& mapScene = GameConfiguration::Get().MapScene;
    ASSERT_FALSE(mapScene.empty());
    Show(1);
    ASSERT_TRUE(hud->handAnimation->activeSelf());
    // The display is told of the loaded scene by GUID, so the configured scene name is converted
    // first. Calling the handler directly avoids a real scene load.
    hud->OnLoadingSceneEnded(GameSceneManager::GuidOf(mapScene));
    EXPECT_FALSE(hud->handAnimation->activeSelf());
    // One star alone would bring the hand back. It stays off because the display remembers the
    // scene it was last told about.
    Show(1);
    EXPECT_FALSE(hud->handAnimation->activeSelf()) << "showing the display on the map";
    // This text matches no map GUID, so the display takes the scene for a restaurant and applies
    // the star rule again, without another Show.
    hud->OnLoadingSceneEnded("a restaurant scene");
    EXPECT_TRUE(hud->handAnimation->activeSelf());
}

TEST_F(HubDisplayTest, TheMapButtonSwitchesOnceWithinTwoSecondsAndThePlayButtonWaitsOutALevelUp) {
    int toMap = 0;
    // The installed action counts presses instead of switching scenes, so the display stays in
    // place for the next click.
    HubNavigation::Install({.toMap = [&] { ++toMap; }, .backToRestaurant = {}});
    Show(3);
    ASSERT_EQ(harness->Click("HUDView.mapButton"), "");
    // The harness delivers this press too, hence the empty result. The display itself drops it,
    // because the first press was less than two seconds ago.
    ASSERT_EQ(harness->Click("HUDView.mapButton"), "");
    EXPECT_EQ(toMap, 1);
    harness->RunFor(2.1);
    ASSERT_EQ(harness->Click("HUDView.mapButton"), "");
    EXPECT_EQ(toMap, 2);

    // The block is set within the call and lifted by a timer, so it must hold before any time runs
    // and be gone 2.3 seconds later.
    hud->BlockPlayGameOnLevelUP();
    EXPECT_TRUE(hud->blockPlayClick);
    harness->RunFor(2.3);
    EXPECT_FALSE(hud->blockPlayClick);
}

TEST_F(HubDisplayTest, ThePrestigeAndRewardBarsShowTheRestaurantsRecord) {
    Managers::RestaurantSaveData* record = player->GetRestaurantSaveData("CoffeeShop");
    ASSERT_TRUE(record);
    // The prestige goal and the reward tiers belong to the current restaurant's data, so the bars
    // cannot be checked until that data is there.
    ASSERT_TRUE(harness->RunUntil(
        [] { return Managers::RestaurantManager::GetInstance()->CurrentRestaurantData() != nullptr; }, 5));
    record->prestigeLevel = 1;
    record->currentLevelPrestigePoints = 5;  // CoffeeShop's second prestige goal is 8
    record->rewardLevel = 9;
    record->rewardTier = 1;  // its tiers are 5 levels each: 5 to 10
    // Refreshes the prestige bar alone; the reward bar is read after the Show below. Stored levels
    // count from 0 and are shown from 1, so level 1 reads "2".
    hud->InitPrestigeUI();
    EXPECT_EQ(hud->prestigeLevelText->text(), "2");
    EXPECT_EQ(hud->prestigeFillText->text(), "5/8");
    EXPECT_FLOAT_EQ(hud->prestigeImage->fillAmount, 5.0f / 8);
    Show(9);
    EXPECT_EQ(hud->rewardFillText->text(), "9/10");
    // The bar covers the current tier and not the whole climb: (9 - 5) / (10 - 5) = 0.8, while the
    // text keeps the absolute 9/10.
    EXPECT_FLOAT_EQ(hud->rewardImage->fillAmount, 0.8f);
}

TEST_F(HubDisplayTest, RefillsDueWhileHiddenAreAllAddedWhenTheDisplayShowsAgain) {
    hud->ToggleVisibility(false);
    harness->RunFor(1);
    Profile().energyAmount = 10;
    // Refills fall due at 250, 130 and 10 seconds ago, which makes three although 250 / 120 is
    // just over two: the stored time is itself the first refill. At 10 energy each, 10 becomes 40.
    const engine::DateTime due = harness->Clock().Now().AddSeconds(-250);  // 3 periods of 120 s
    Profile().energyRefillTime = due;
    harness->RunFor(1);
    EXPECT_EQ(Profile().energyAmount, 10) << "a hidden display refills nothing";
    Show(3);
    EXPECT_EQ(Profile().energyAmount, 40);
    // The next refill time moves by whole periods from the old one, 3 * 120 = 360 seconds, and
    // does not restart from now. The 10 seconds already waited towards the next refill are kept.
    EXPECT_EQ(Profile().energyRefillTime, due.AddSeconds(360));
    EXPECT_EQ(harness->ReadSave()->playerData->energyAmount, 40);
    EXPECT_EQ(hud->energyText->text(), "40");
}

// Three requests of one kind become one effect whose icon count is capped at 11. The icons exist
// as soon as the event returns, so no time is run before counting them.
TEST_F(HubDisplayTest, QueuedCoinEffectsPlayMergedOnArrival) {
    Show(3);
    for (int i = 0; i < 3; ++i)
        hud->pendingFeedbacks.push_back(CollectFXParticlesData(CCollectFXType::SoftCurrency));
    hud->onArriveLobby.Raise();
    EXPECT_TRUE(hud->pendingFeedbacks.empty());
    EXPECT_EQ(hud->totalParticleFeedbackTime, 1);
    ASSERT_TRUE(hud->goldParticlesOrigin);
    EXPECT_EQ(hud->goldParticlesOrigin->particleAmount, 11);
    EXPECT_EQ(hud->goldParticlesOrigin->kParticles.size(), 11u);
    EXPECT_EQ(hud->goldParticlesOrigin->moveToTarget.Get(), hud->coinsTarget.Get());
}

// A single request of 5 is below the cap, so its rate reaches the effect unchanged. Queued
// requests wait for the arrival event, which the test raises by hand after showing the display.
TEST_F(HubDisplayTest, AnEffectAskedWhileTheDisplayIsHiddenPlaysAtTheNextArrival) {
    hud->ToggleVisibility(false);
    harness->RunFor(1);
    CollectFXParticlesData coins(CCollectFXType::SoftCurrency);
    coins.SetRate(5);
    hud->EnableCollectEffect(coins);  // the end of a level collects before the lobby shows
    ASSERT_EQ(hud->pendingFeedbacks.size(), 1u);
    Show(3);
    hud->onArriveLobby.Raise();
    EXPECT_TRUE(hud->pendingFeedbacks.empty());
    EXPECT_EQ(hud->goldParticlesOrigin->kParticles.size(), 5u);
}

TEST_F(HubDisplayTest, TheSocialLoginRewardIsGrantedOncePerDevice) {
    Show(3);
    ASSERT_TRUE(Active(hud->socialLoginButton)) << "the local client reports nobody logged in";
    auto client = std::make_shared<LoggingInClient>();
    // Swapped in after Show, so the button was made visible by the default client, and the click
    // then goes to this one.
    Services::ServiceClients::Current().socialLogin = client;
    const int gems = Profile().hcAmount;
    ASSERT_EQ(harness->Click("HUDView.socialLoginButton"), "");
    EXPECT_EQ(Profile().hcAmount, gems + 10);
    // The mark lies in the stored settings and not in the player's save, so it outlives a new game
    // on the same device.
    EXPECT_EQ(harness->Engine().Service<engine::StoredSettings>()->GetInt(HUDView::kSocialLoggedKey), 1);
    EXPECT_FALSE(Active(hud->socialLoginButton));
    // Connected this run: the button is refused; a later login (a new game) grants nothing.
    hud->OpenSocialLogin();
    // Clearing this run's flag leaves the stored mark as the one thing that can stop a second
    // reward, which is what the next call tests.
    hud->hasConnectedToSocialNetwork = false;
    hud->GetSocialLoginReward(true);
    EXPECT_EQ(Profile().hcAmount, gems + 10);
}

TEST_F(HubDisplayTest, AReachedLevelRewardOpensItsPopupASecondLaterAndGrantsItsItems) {
    Show(3);
    Models::LevelRewards reward;
    reward.rewards = {{RewardType::SC, 100}, {RewardType::RandomPowerUp, 1}};
    const int coins = Profile().scAmount;
    // A random power-up may land on any kind, so the test compares the sum over all kinds, read
    // afresh on each call.
    const auto amounts = [&] {
        int sum = 0;
        for (const auto& [key, amount] : *player->powerUpPlayerData->powerupAmount) sum += amount;
        return sum;
    };
    const int powerUps = amounts();
    PlayerManager::onRewardAchieved().Raise(reward);
    // The checks at 0.5 and 1.1 seconds bracket the one-second delay. Coins, power-up and popup
    // come together, so nothing is paid before the popup is due.
    harness->RunFor(0.5);
    EXPECT_EQ(Profile().scAmount, coins);
    harness->RunFor(0.6);
    EXPECT_EQ(Profile().scAmount, coins + 100);
    EXPECT_EQ(amounts(), powerUps + 1);
    auto* popup = ViewManager::GetInstance()->GetViewController<MissionBigPrizeViewController>();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->stageRewards.rewards.size(), 2u);
    EXPECT_EQ(popup->stageRewards.rewards[0].amount, 100);
}

TEST_F(HubDisplayTest, TheExperienceBarFollowsTheLevelAndALevelUpPlaysItsEffect) {
    Show(3);
    ASSERT_TRUE(hud->experienceText && hud->experienceFill && hud->levelUpEffect);
    EXPECT_EQ(hud->experienceText->text(), std::to_string(Profile().playerLevel));
    EXPECT_FALSE(hud->levelUpEffect->IsTriggerSet("play")) << "showing the level first is no level-up";

    Profile().experience = 0;
    hud->OnEconomyChange();
    EXPECT_FALSE(hud->levelUpEffect->IsTriggerSet("play")) << "the same level";
    // The level is raised before the points are computed, so half of the requirement is taken at
    // the new level and the bar stands partly filled, not empty.
    Profile().playerLevel += 1;
    Profile().experience = player->GetNextLevelExperiencePoints() / 2;
    hud->OnEconomyChange();
    EXPECT_EQ(hud->experienceText->text(), std::to_string(Profile().playerLevel));
    EXPECT_FLOAT_EQ(hud->experienceFill->fillAmount, player->GetExperiencePercentage());
    EXPECT_GT(hud->experienceFill->fillAmount, 0);
    // Checked before any time runs, since the animator uses up a trigger when it changes state.
    // After 0.2 seconds the state is the evidence instead.
    EXPECT_TRUE(hud->levelUpEffect->IsTriggerSet("play"));
    harness->RunFor(0.2);
    EXPECT_TRUE(hud->levelUpEffect->IsInState("LevelUp"));
}

TEST_F(HubDisplayTest, FinishedUpgradesArePolledEveryFiveSecondsWhileTheDisplayShows) {
    const std::string restaurant = Managers::RestaurantManager::GetInstance()->CurrentRestaurantId();
    // Starts an upgrade that ends the given number of seconds from now on the save clock. The end
    // time is passed as text, so it goes through the save format's conversion.
    const auto dueIn = [&](const char* key, double seconds) {
        const engine::DateTime end = Managers::SaveClock().Now().AddSeconds(seconds);
        player->AddUpgradeInProgress(restaurant, key, 0, Managers::JsonDateTime::ToText(end), 0, key, true);
    };
    hud->ToggleVisibility(false);
    harness->RunFor(1);
    dueIn("coffeeMachine", 1);
    // Seven seconds is longer than both the upgrade and a five-second poll interval, so a poll
    // running while hidden would have finished it.
    harness->RunFor(7);
    EXPECT_TRUE(player->CheckUpgradeInProgress(restaurant, "coffeeMachine")) << "hidden: no poll";
    Show(3);
    EXPECT_FALSE(player->CheckUpgradeInProgress(restaurant, "coffeeMachine"))
        << "the first shown frame polls";

    dueIn("donutDisplay", 1);
    // The last poll came at the start of Show, about 1 second before this point. After 3 more
    // seconds, at about 4, the upgrade is overdue but unpolled; after another 2.5, at about 6.5,
    // the poll at 5 has finished it.
    harness->RunFor(3);
    EXPECT_TRUE(player->CheckUpgradeInProgress(restaurant, "donutDisplay")) << "the next poll is 5 s later";
    harness->RunFor(2.5);
    EXPECT_FALSE(player->CheckUpgradeInProgress(restaurant, "donutDisplay"));
}

TEST_F(HubDisplayTest, ShowingZoomsTheLobbyCameraOutAndHidingZoomsItBackIn) {
    engine::SceneObject& object = harness->Engine().CreateObject("Lobby camera");
    harness->Engine().MarkPersistent(object);  // the loading scene still active here goes away
    auto* camera = object.AddComponent<engine::Camera>();
    // The camera starts at the zoomed-in size, so the first Show has a real distance to cover and
    // hiding returns it to the same value.
    camera->orthographicSize = 5.4f;
    camera->mainCamera = false;
    auto* zoom = object.AddComponent<RestaurantCameraZoom>();
    zoom->localCamera = engine::Ref<engine::Camera>(camera);
    ASSERT_EQ(RestaurantCameraZoom::GetInstance(), zoom);
    harness->RunFor(0.1);
    EXPECT_FLOAT_EQ(zoom->inSize, 5.4f);
    EXPECT_FLOAT_EQ(zoom->outSize, 7.9f);
    EXPECT_EQ(zoom->tweenType, engine::Ease::Linear) << "an unset easing becomes linear";

    Show(3);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.9f);
    hud->ToggleVisibility(false);
    // Halfway through a linear half-second zoom the size is near (7.9 + 5.4) / 2 = 6.65, so both
    // strict bounds hold.
    harness->RunFor(0.25);
    EXPECT_GT(camera->orthographicSize, 5.4f) << "the zoom takes half a second";
    EXPECT_LT(camera->orthographicSize, 7.9f);
    harness->RunFor(0.5);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);

    // A show right after a hide: the later zoom wins.
    hud->ToggleVisibility(false);
    // No frame runs between the two calls, so both zooms are asked for at once. If the earlier one
    // kept writing the size, the camera could end at 5.4.
    hud->ShowHudOnly();
    harness->RunFor(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.9f);
}

// Up to 16:9 the lobby zooms out fully; wider shapes zoom out less, keeping about the width 16:9
// shows, down to the least zoom-out that keeps the room clear of the hub's buttons.
TEST_F(HubDisplayTest, AWideScreenZoomsTheLobbyOutLess) {
    engine::SceneObject& object = harness->Engine().CreateObject("Lobby camera");
    harness->Engine().MarkPersistent(object);
    auto* camera = object.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.4f;
    camera->mainCamera = false;
    auto* zoom = object.AddComponent<RestaurantCameraZoom>();
    zoom->localCamera = engine::Ref<engine::Camera>(camera);
    harness->RunFor(0.1);
    // At 1.8 the size is 7.9 * (16 / 9) / 1.8, about 7.80. At 20:9 the same formula gives 6.32,
    // below the least zoom-out, so 7.7 is used.
    const struct {
        float aspect, size;
    } cases[] = {
        {4.0f / 3.0f, 7.9f},  {16.0f / 9.0f, 7.9f}, {1.8f, 7.9f * 16.0f / 9.0f / 1.8f},
        {20.0f / 9.0f, 7.7f}, {3.0f, 7.7f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(zoom->OutSizeFor(c.aspect), c.size) << c.aspect;

    // From 4:3 to 16:9 the zoomed-out camera sinks, raising the chairs off the bottom row's labels.
    const struct {
        float aspect, lift;
    } lifts[] = {
        {4.0f / 3.0f, 0.0f}, {14.0f / 9.0f, 0.15f}, {16.0f / 9.0f, 0.3f}, {20.0f / 9.0f, 0.3f}, {1.0f, 0.0f},
    };
    for (const auto& c : lifts) EXPECT_NEAR(zoom->OutLiftFor(c.aspect), c.lift, 1e-6f) << c.aspect;

    // Set before Show, so the zoom target is worked out for the 20:9 screen. The lift of 0.3 then
    // appears as a camera position of -0.3, because sinking the camera raises the room in view.
    harness->Engine().Service<engine::Screen>()->Set(2400, 1080, 160);
    Show(3);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.7f);
    EXPECT_FLOAT_EQ(object.transform.localPosition.y, -0.3f);
    hud->ToggleVisibility(false);
    harness->RunFor(1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.4f);
    EXPECT_FLOAT_EQ(object.transform.localPosition.y, 0.0f)
        << "a level sees the room from where it was authored";
}

// Needs the loaded profile but no hub display, so it boots its own harness and waits for less than
// the fixture does.
TEST(LevelRewardGrantTest, ARewardOfPowerUpsAloneIsSavedAtOnce) {
    test_support::HarnessOptions options;
    options.bootGame = true;
    test_support::Harness harness(options);
    ASSERT_TRUE(
        harness.RunUntil([] { return engine::Engine::Current().FindObjectOfType<PrivacyIDFAView>(); }, 5));
    ASSERT_EQ(harness.Call("PrivacyIDFAView.AcceptTerms"), "");
    ASSERT_TRUE(harness.RunUntil(
        [] { return PlayerManager::GetInstance() && PlayerManager::GetInstance()->IsProfileLoaded(); }, 30));
    // Looks in the save file and not in the live profile, giving -1 when the file, the list or the
    // entry is missing.
    const auto saved = [&](const char* key) {
        const std::optional<Managers::SaveFile> save = harness.ReadSave();
        if (!save || !save->powerUpPlayerData || !save->powerUpPlayerData->powerUpAmountsList) return -1;
        for (const Managers::PowerUpAmount& entry : *save->powerUpPlayerData->powerUpAmountsList)
            if (entry.id == key) return entry.amount;
        return -1;
    };
    // The comparison needs the entry to be in the save already: starting from -1 it would expect 1
    // after a grant of 2.
    const int before = saved("prize_3");
    Models::LevelRewards reward;
    reward.rewards = {{RewardType::PatiencePowerUp, 2}};
    // No time runs between the grant and the next read, so a save put off to a later frame would
    // fail here.
    GrantLevelReward(reward);
    EXPECT_EQ(saved("prize_3"), before + 2);
}

}  // namespace
}  // namespace Brisolo::UI
