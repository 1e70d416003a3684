/*
 * Shows the result of a finished level and carries out what the player picks there. On opening,
 * SetData copies the record out of the open parameter into levelData and chooses the won or the
 * lost panel by its completed flag; the button handlers wired in OnStart then work from that copy.
 * Collecting leaves through BackToMenu, while continuing and replaying restart the level and close
 * the screen, after a detour through a currency offer when the player is short. Managers are
 * fetched at each use and checked for null, so a missing one skips its step.
 */
#include "game/hub/level/StageOverviewViewController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/level/LevelCurrencyOffer.h"
#include "game/hub/level/LevelEvents.h"
#include "game/hub/level/StageOverviewView.h"
#include "game/hub/rewards/PopupButtons.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"
#include "game/services/ads/AdvertisementManager.h"

namespace Brisolo::UI {

// By-name calls find the methods under these strings, so the spelling, "Sucess" included, has to
// stay in step with whatever uses them.
ENGINE_REGISTER_COMPONENT(StageOverviewViewController) {
    type.Method("Sucess", &StageOverviewViewController::Sucess);
    type.Method("SucessAndOpenNextLevel", &StageOverviewViewController::SucessAndOpenNextLevel);
    type.Method("TryAgain", &StageOverviewViewController::TryAgain);
    type.Method("OpenReplayPanel", &StageOverviewViewController::OpenReplayPanel);
    type.Method("Replay", &StageOverviewViewController::Replay);
    type.Method("BackToMenu", &StageOverviewViewController::BackToMenu);
}

namespace {

using Managers::PlayerEconomyManager;
using Managers::PlayerManager;
using Managers::RestaurantManager;

// Seconds, used by StarAnimation around its two flights.
constexpr float kStarStartDelay = 0.25f;
constexpr float kStarStay = 2.0f;
constexpr float kStarShowDelay = 0.1f;
constexpr const char* kInterstitialPlace = "SuccessScreen";

std::string RestaurantId() {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    return restaurants ? restaurants->CurrentRestaurantId() : std::string();
}

// The season level is asked for only when the restaurant's data is present; otherwise a
// default-built value goes to the panels.
Models::SeasonLevel CurrentSeasonLevel() {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    return restaurants && restaurants->CurrentRestaurantData() ? restaurants->GetCurrentSeasonLevel()
                                                               : Models::SeasonLevel{};
}

// An unassigned scene reference is skipped, so the star's steps work with part of the scene
// objects missing.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void StageOverviewViewController::VisitFields(engine::FieldVisitor& visitor) {
    ViewController::VisitFields(visitor);
    visitor.Field("Star", Star);
    visitor.Field("PopUpStar", PopUpStar);
    visitor.Field("TargetDestination", TargetDestination);
    visitor.Field("initialPos", initialPos);
    visitor.Field("animSpeed", animSpeed);
}

void StageOverviewViewController::OnStart() {
    stageOverviewView.Reset(gameObject().GetComponent<StageOverviewView>());
    StageOverviewView* view = stageOverviewView.Get();
    // With no view there is nothing to wire. SetData checks for the view again and still sends its
    // event and refund without one.
    if (!view) return;
    WireButton(*this, view->collectButton, [this] { Sucess(); });
    WireButton(*this, view->nextLevelButton, [this] { SucessAndOpenNextLevel(); });
    WireButton(*this, view->continueButton, [this] { TryAgain(); });
    WireButton(*this, view->retryButton, [this] { OpenReplayPanel(); });
    WireButton(*this, view->playButton, [this] { Replay(); });
    // Shared by both lobby buttons, which are held back during the view's tutorial. The flag is
    // read at the click, not when the button is wired.
    auto lobby = [this] {
        const StageOverviewView* shown = stageOverviewView.Get();
        if (shown && shown->tutorialActive) return;
        BackToMenu(false);
    };
    WireButton(*this, view->failedLobbyButton, lobby);
    WireButton(*this, view->replayLobbyButton, lobby);
}

void StageOverviewViewController::OnOpen() {
    ViewController::OnOpen();
    SetData();
}

void StageOverviewViewController::OnClose() {
    ViewController::OnClose();
    // The panels are reset at closing, before a later SetData opens one for another record.
    if (StageOverviewView* view = stageOverviewView.Get()) view->ResetPanels();
    if (PlayerManager* player = PlayerManager::GetInstance())
        player->CheckAndUpdateUpgradeInProgress(RestaurantId(), false);
}

void StageOverviewViewController::SetData() {
    // The pointer form of any_cast gives null for an empty parameter or one of another type, where
    // the reference form would throw. The stored type must be exactly LevelSaveData.
    const auto* record = std::any_cast<Managers::LevelSaveData>(&parameter);
    if (!record) {
        // Drops the record of an earlier opening, so that Sucess collects nothing and the
        // next-level and replay-panel handlers return at once.
        levelData.reset();
        engine::Log::Warning("The end-of-level screen opened without a level record: nothing to show");
        return;
    }
    levelData = *record;
    const Models::SeasonLevel seasonLevel = CurrentSeasonLevel();
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->StopBGM();
    const int number = LevelEvents::RecordLevelNumber(*levelData);
    StageOverviewView* view = stageOverviewView.Get();
    if (levelData->completed) {
        if (auto* customers = Gameplay::CustomerManager::GetInstance()) customers->GameOver();
        if (view)
            view->OpenSucessPanel(levelData->coins, levelData->clientServed, seasonLevel, *levelData, number);
        // The play is refunded at once, whether or not the level's start charged it.
        const PlayerManager* player = PlayerManager::GetInstance();
        if (auto* economy = PlayerEconomyManager::GetInstance(); economy && player)
            economy->AddEnergy(player->playerConfig.energyPlayValue, false);
        LevelEvents::SendFinished(number, true);
        return;
    }
    const PlayerManager* player = PlayerManager::GetInstance();
    // This price is for display; TryAgain asks for it again when it charges.
    const int price = player ? player->GetTryAgainCost() : 0;
    if (view)
        view->OpenFailedPanel(levelData->coins, levelData->clientServed, price, seasonLevel, *levelData,
                              number);
    LevelEvents::SendFinished(number, false);
}

// Collecting needs a won record, but the return to the lobby happens either way. The record is
// saved and the effects are started before BackToMenu closes the screen.
void StageOverviewViewController::Sucess() {
    if (levelData && levelData->completed) {
        StarAnimation();
        PlayerManager* player = PlayerManager::GetInstance();
        if (player && player->playerData) {
            player->playerData->upgradeStageCount += 1;
            player->SaveLevelData(true, RestaurantId(), *levelData, true);
            player->SaveTutorialPlayedOnRestaurantSaveData(RestaurantId());
            player->TryAddEnergy();
        }
        if (HUDView* hud = HUDView::GetInstance())
            hud->EnableCollectEffect(hud->CreateNewFXParticleData(CCollectFXType::SoftCurrency,
                                                                  static_cast<float>(levelData->coins)));
        // Paid from the record when the time comes; the screen may have closed by then.
        const int coins = levelData->coins;
        engine::Tweens().NewSequence(this).AppendInterval(kCoinsDelay).AppendCallback([coins] {
            if (auto* economy = PlayerEconomyManager::GetInstance()) economy->AddSC(coins);
        });
    }
    BackToMenu(true);
}

void StageOverviewViewController::SucessAndOpenNextLevel() {
    if (!levelData) return;
    // A copy taken first, because Sucess closes this screen and the season and level are needed
    // after it.
    const Managers::LevelSaveData played = *levelData;
    Sucess();
    ViewManager* views = ViewManager::GetInstance();
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    if (!views || !restaurants) return;
    // From the level just played: collecting has already moved the cursor past it.
    const auto next = restaurants->GetNextLevel(played.season, played.level);
    // A negative first value means no level follows the one played.
    if (next.first < 0)
        views->OpenViewController(kLevelSelectorViewController);
    else
        views->OpenViewController(kPlayLevelViewController);
}

// Builds one timed sequence. With animSpeed at 0.5 the star sets off at 0.25 s, arrives at 0.75 s,
// is hidden at 2.75 s and is back at 3.25 s, when the panel's star appears; the interstitial is
// requested at 3.35 s. The coins, due at 1.1 s, land while the star rests at its target.
void StageOverviewViewController::StarAnimation() {
    DisableFader();
    SetShown(PopUpStar, false);
    SetShown(Star, true);
    engine::Sequence sequence = engine::Tweens().NewSequence(this);
    sequence.AppendInterval(kStarStartDelay);
    // The target's local position is used as it is, so the star and its two end points need the
    // same parent space. If either object is missing, an equal wait takes the flight's place and
    // the later steps keep their times.
    if (Star && TargetDestination)
        sequence.Append(engine::MoveLocal(*Star, TargetDestination->transform.localPosition, animSpeed));
    else
        sequence.AppendInterval(animSpeed);
    sequence.AppendInterval(kStarStay);
    // The callback holds its own reference to the star instead of reading the controller's field.
    sequence.AppendCallback([star = Star] { SetShown(star, false); });
    // The star flies back hidden, which leaves it at its starting point for the next win.
    if (Star && initialPos)
        sequence.Append(engine::MoveLocal(*Star, initialPos->transform.localPosition, animSpeed));
    else
        sequence.AppendInterval(animSpeed);
    sequence.AppendCallback([popUp = PopUpStar] { SetShown(popUp, true); });
    sequence.AppendInterval(kStarShowDelay);
    sequence.AppendCallback([] {
        if (auto* ads = Managers::AdvertisementManager::GetInstance())
            ads->ShowInterstitialAD(kInterstitialPlace);
    });
}

// Any nonzero ignoreMusic counts as true: collecting a win passes true, the lobby buttons pass
// false. The HUD is shown again before this screen closes, and the rating check comes last.
void StageOverviewViewController::BackToMenu(int ignoreMusic) {
    if (auto* customers = Gameplay::CustomerManager::GetInstance()) customers->GameOver();
    if (auto* level = Gameplay::GameplayManager::GetInstance()) {
        level->BacktoGameMenu(ignoreMusic != 0);
        level->GameOverForCustomers();
    }
    if (HUDView* hud = HUDView::GetInstance()) hud->ToggleVisibility(true);
    CloseSelf();
    if (PlayerManager* player = PlayerManager::GetInstance()) {
        player->CheckAndUpdateUpgradeInProgress(RestaurantId(), false);
        player->CheckForRating();
    }
}

// Price and balance are read afresh on each call. With a price of 10 and 4 gems held, the offer
// opens for the missing 6; a grant calls this method again, which charges the 10 or, if the
// balance is still short, opens another offer. A balance equal to the price is enough.
void StageOverviewViewController::TryAgain() {
    PlayerManager* player = PlayerManager::GetInstance();
    PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance();
    if (!player || !economy) return;
    const int price = player->GetTryAgainCost();
    if (economy->HcAmount() < price) {
        // The offer's answer comes later, so the callback holds a Ref and tests it before using
        // the controller.
        engine::Ref<StageOverviewViewController> self(this);
        OpenLevelCurrencyOffer(Currency::HC, price - economy->HcAmount(), [self](bool granted) {
            if (self && granted) self->TryAgain();
        });
        return;
    }
    economy->RemoveHC(price);
    if (auto* level = Gameplay::GameplayManager::GetInstance()) level->TryAgain();
    CloseSelf();
}

void StageOverviewViewController::OpenReplayPanel() {
    StageOverviewView* view = stageOverviewView.Get();
    if (!view || !levelData) return;
    // The level number comes from the cursor here, while SetData takes it from the record.
    view->OpenReplayPanel(levelData->coins, levelData->clientServed, LevelEvents::CursorLevelNumber(),
                          CurrentSeasonLevel(), *levelData);
}

void StageOverviewViewController::Replay() {
    const PlayerManager* player = PlayerManager::GetInstance();
    if (player && player->CheckEnergyForPlayLevel()) {
        // Clears a true left by an earlier offer, which would make ReplayGame play the energy
        // effect for a replay that bought nothing.
        isBuyLifePopUp = false;
        ReplayGame();
        return;
    }
    // Set before the offer opens, since ReplayGame reads it when the grant arrives.
    isBuyLifePopUp = true;
    engine::Ref<StageOverviewViewController> self(this);
    OpenLevelCurrencyOffer(Currency::Energy, player ? player->GetEnergyCost() : 0, [self](bool granted) {
        // Closed without a grant, or still short: no free replay, the panel stays.
        const PlayerManager* manager = PlayerManager::GetInstance();
        if (self && granted && manager && manager->CheckEnergyForPlayLevel()) self->ReplayGame();
    });
}

// Shared end of both replay paths; the energy check has to pass before it is called. The customer
// manager is told the old round is over before StartGame begins the new one.
void StageOverviewViewController::ReplayGame() {
    if (levelData)
        LevelEvents::Send(GameConstants::LEVEL_TRY_AGAIN, LevelEvents::RecordLevelNumber(*levelData));
    if (auto* customers = Gameplay::CustomerManager::GetInstance()) customers->GameOver();
    if (auto* level = Gameplay::GameplayManager::GetInstance()) level->StartGame();
    CloseSelf();
    // The energy effect belongs to a replay reached through the offer; a direct replay ends here.
    if (!isBuyLifePopUp) return;
    if (HUDView* hud = HUDView::GetInstance())
        hud->EnableCollectEffect(hud->CreateNewFXParticleData(CCollectFXType::Energy, 1));
}

void StageOverviewViewController::CloseSelf() {
    if (ViewManager* views = ViewManager::GetInstance())
        views->CloseViewController<StageOverviewViewController>(true);
}

}  // namespace Brisolo::UI
