/*
 * Refreshes the hub's wallet, energy, level, reward and prestige displays and plays the effects
 * that go with a change. A refresh reads current values from the player, economy and restaurant
 * managers, turns them into text or a fill share, and writes them through SetLabel and SetFill.
 * State kept between calls, such as the last level shown, the last reward level and whether free
 * energy time is being counted, decides what is animated or rewritten. PrestigeSequence and
 * RewardScreenRoutine are coroutines that put these steps in a timed order.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiTweens.h"
#include "game/content/ContentIndexOutOfRange.h"
#include "game/frame/SoundHook.h"
#include "game/frame/save/SaveClock.h"
#include "game/frame/views/ViewManager.h"
#include "game/hub/hud/CollectFeedbacks.h"
#include "game/hub/hud/EnergyTimerText.h"
#include "game/hub/hud/HUDView.h"
#include "game/hub/hud/HubBarValues.h"
#include "game/hub/hud/LevelRewardGrant.h"
#include "game/localization/LocalizationManager.h"
#include "game/meta/missions/MissionBigPrizeViewController.h"
#include "game/progression/LevelNumber.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/PlayerManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::UI {
namespace {

using Managers::PlayerEconomyManager;
using Managers::PlayerManager;
using Managers::RestaurantManager;

constexpr float kBarTweenTime = 0.5f;
constexpr const char* kInfinity = "\u221E";

// Null until the profile is loaded, so one null check in a caller covers both a missing manager
// and a profile that is not ready.
PlayerManager* LoadedPlayer() {
    PlayerManager* player = PlayerManager::GetInstance();
    return player && player->IsProfileLoaded() ? player : nullptr;
}

// Gives null without a loaded player, a restaurant manager or a current restaurant id, so callers
// must check it before building bar values.
Managers::RestaurantSaveData* CurrentRestaurantRecord() {
    PlayerManager* player = LoadedPlayer();
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    if (!player || !restaurants || restaurants->CurrentRestaurantId().empty()) return nullptr;
    return player->GetRestaurantSaveData(restaurants->CurrentRestaurantId());
}

// Past kLastPrestigeLevel the goal stays 0 without asking the restaurant data, because
// PrestigeBarOf returns its full bar before it looks at the goal. Level 5 still looks up a goal,
// level 6 does not.
PrestigeBarValues PrestigeNow(const Managers::RestaurantSaveData& record) {
    const RestaurantManager* restaurants = RestaurantManager::GetInstance();
    const bool last = record.prestigeLevel > kLastPrestigeLevel;
    const std::int32_t goal =
        !last && restaurants && restaurants->CurrentRestaurantData()
            ? restaurants->GetRestaurantPrestigeDataForCurrentLevel(record.prestigeLevel)
            : 0;
    return PrestigeBarOf(record.prestigeLevel, record.currentLevelPrestigePoints, goal);
}

// The localized "Full" of the energy and prestige labels.
std::string FullText() {
    const auto* texts = LocalizationSystem::LocalizationManager::GetInstance();
    return texts ? texts->GetTextByKey("HudFull") : "Full";
}

}  // namespace

void HUDView::SetLabel(engine::Text* label, const std::string& text) {
    // Widgets may be unassigned, so callers can pass a null label without checking it first.
    if (label) label->SetText(text);
}

void HUDView::SetFill(engine::Image* image, float fill, bool animated) {
    if (!image) return;
    // A running tween is stopped in both cases; otherwise it could go on moving the bar after the
    // new value is set.
    engine::Tweens().KillTweensOf(*image, false);
    if (animated)
        engine::FillTo(*image, fill, kBarTweenTime);
    else
        image->fillAmount = fill;
}

// ---- wallet

void HUDView::SetCurrencyText() {
    const PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance();
    if (!economy || !LoadedPlayer()) return;
    // Writes the amounts straight into the displays, while OnEconomyChange hands them over as a
    // new goal.
    if (scDisplay) scDisplay->SetAmountText(economy->ScAmount());
    if (hcDisplay) hcDisplay->SetAmountText(economy->HcAmount());
}

void HUDView::OnEconomyChange() {
    const PlayerEconomyManager* economy = PlayerEconomyManager::GetInstance();
    const PlayerManager* player = LoadedPlayer();
    // Returning here leaves previousLevel untouched, so the first refresh that gets through still
    // counts as the first one.
    if (!economy || !player) return;
    if (scDisplay) scDisplay->SetNewAmountGoal(economy->ScAmount());
    if (hcDisplay) hcDisplay->SetNewAmountGoal(economy->HcAmount());
    SetLabel(energyText.Get(),
             player->HasEnergyFreeTime() ? kInfinity : std::to_string(economy->GetCurrentPlayerEnergy()));
    // The level shown before this refresh; none before the first one, which is no level-up.
    const std::string level = std::to_string(economy->Level());
    const bool levelledUp = !previousLevel.empty() && previousLevel != level;
    previousLevel = level;
    SetLabel(experienceText.Get(), level);
    SetFill(experienceFill.Get(), player->GetExperiencePercentage(), false);
    ApplyKitchenRule();
    if (levelledUp) {
        engine::Log::Info("Hub level up: {}", level);
        if (levelUpEffect) levelUpEffect->SetTrigger(playTrigger);
    }
}

// Takes three cases in order: no loaded profile shows the full text, free energy time shows its
// own countdown, and otherwise the refill countdown is shown. Each call writes one reading of the
// clock, so it has to be called repeatedly to keep time.
void HUDView::UpdateEnergyTime() {
    if (!IsEnabled) return;
    PlayerManager* player = LoadedPlayer();
    if (!player) {
        SetLabel(energyTimerText.Get(), FullText());
        return;
    }
    engine::DateTime now = Managers::SaveClock().Now();
    if (player->HasEnergyFreeTime()) {
        // Written only on the first pass of a free period; countingFreeEnergyTime remembers that
        // it was done.
        if (!countingFreeEnergyTime) SetLabel(energyText.Get(), kInfinity);
        SetLabel(energyTimerText.Get(),
                 EnergyTimerText::FreeTime(player->playerData->energyFreeTimeDate - now));
        countingFreeEnergyTime = true;
        return;
    }
    // First pass after free time has ended: the number must replace the infinity sign here,
    // because the refill code below writes only the timer label.
    if (countingFreeEnergyTime) {
        countingFreeEnergyTime = false;
        SetLabel(energyText.Get(), std::to_string(player->playerData->energyAmount));
    }
    // The debug speed-up runs the clock a minute ahead for every second of the current minute.
    if (usingTimeCheat) now = now.AddSeconds(now.Second() * 60.0);
    // With the speed-up on at second 10, now has moved 600 seconds ahead, so a refill 15 minutes
    // away reads as 5 minutes.
    const engine::TimeSpan remaining = player->playerData->energyRefillTime - now;
    SetLabel(energyTimerText.Get(),
             player->CanShowTimer() ? EnergyTimerText::Countdown(remaining) : FullText());
    if (remaining.TotalSeconds() <= 0) {
        // Gets the same, possibly shifted, clock as the countdown, so both agree on when a refill
        // is due.
        player->AddDueEnergyRefills(now);
        SetLabel(energyTimerText.Get(), FullText());
    }
}

// ---- level, reward and prestige bars

void HUDView::UpdateNextLevelButton() {
    RestaurantManager* restaurants = RestaurantManager::GetInstance();
    const PlayerManager* player = LoadedPlayer();
    if (!restaurants || !player) return;
    restaurants->UpdateLevelInfo();
    if (const auto& content = restaurants->CurrentRestaurantData()) {
        // A level or season outside the content leaves the label with its old text, and the star
        // count below is still written.
        try {
            SetLabel(nextLevelText.Get(),
                     std::to_string(Managers::DisplayLevelNumber(*content, restaurants->CurrentSeason(),
                                                                 restaurants->CurrentLevel())));
        } catch (const Models::ContentIndexOutOfRange& error) {
            engine::Log::Error("The hub shows no next level: {}", error.what());
        }
    }
    SetLabel(playerStarsText.Get(), std::to_string(player->playerData->playerStars));
}

void HUDView::UpdateRewardBar() {
    const PlayerManager* player = LoadedPlayer();
    if (!player) return;
    const Managers::RestaurantRewards rewards = player->GetRestaurantRewards();
    SetLabel(rewardFillText.Get(), fmt::format("{}/{}", rewards.rewardLevel, rewards.target));
    // The text above changes on each call, but the bar does not move for a level below the one
    // kept: 2 after 3 returns here, while 3 after 3 goes on and sets the fill again.
    if (oldRewardLevel > static_cast<float>(rewards.rewardLevel)) return;
    oldRewardLevel = static_cast<float>(rewards.rewardLevel);
    const float fill = rewards.Fill();
    if (fill > 0) {
        SetFill(rewardImage.Get(), fill, true);
    } else {
        oldRewardLevel = 0;
        SetFill(rewardImage.Get(), 0, false);
    }
}

// Sets the bar without animation, which gives UpdatePrestigeUI a fill to start from. An empty
// fillText marks the last level and is replaced by the full text.
void HUDView::InitPrestigeUI() {
    const Managers::RestaurantSaveData* record = CurrentRestaurantRecord();
    if (!record) return;
    const PrestigeBarValues bar = PrestigeNow(*record);
    SetLabel(prestigeLevelText.Get(), bar.levelText);
    SetLabel(prestigeFillText.Get(), bar.fillText.empty() ? FullText() : bar.fillText);
    SetFill(prestigeImage.Get(), bar.fill, false);
}

// Animates from the fill now on the image, so the branch taken depends on what InitPrestigeUI or
// an earlier call left there. Unlike InitPrestigeUI it therefore needs the image and does nothing
// without it.
void HUDView::UpdatePrestigeUI() {
    const Managers::RestaurantSaveData* record = CurrentRestaurantRecord();
    if (!record || !prestigeImage) return;
    const PrestigeBarValues bar = PrestigeNow(*record);
    const std::string text = bar.fillText.empty() ? FullText() : bar.fillText;
    const float before = prestigeImage->fillAmount;
    engine::Image* image = prestigeImage.Get();
    engine::Tweens().KillTweensOf(*image, false);
    // Holds copies of bar and text because the sequence below may call it after this method has
    // returned.
    const auto showTexts = [this, bar, text] {
        SetLabel(prestigeLevelText.Get(), bar.levelText);
        SetLabel(prestigeFillText.Get(), text);
    };
    // Growth within a level, such as 0.2 to 0.5, is a single tween. Past the last level this
    // branch is taken even when the bar is already full.
    if (bar.fill > before || record->prestigeLevel > kLastPrestigeLevel) {
        showTexts();
        engine::FillTo(*image, bar.fill, kBarTweenTime);
    } else if (bar.fill == before || before <= 0) {
        showTexts();
        image->fillAmount = bar.fill;
    } else {
        // A level was gained: the bar fills up, empties, and fills again to the share carried over.
        engine::Sequence sequence = engine::Tweens().NewSequence(image);
        // Going from 0.8 to 0.2, the old texts stay while the bar runs to 1, the new ones appear
        // as it empties, and after a 0.1 second pause it runs to 0.2. The whole takes 0.5 + 0.1 +
        // 0.5 = 1.1 seconds.
        sequence.Append(engine::FillTo(*image, 1, kBarTweenTime));
        sequence.AppendCallback([image, showTexts] {
            image->fillAmount = 0;
            showTexts();
        });
        // With nothing carried over, the emptied bar is already the final state.
        if (bar.fill > 0) {
            sequence.AppendInterval(0.1f);
            sequence.Append(engine::FillTo(*image, bar.fill, kBarTweenTime));
        }
    }
}

void HUDView::UIPrestigeUpdatesAndEffects() {
    StartRoutine(PrestigeSequence());
}

// The level-up popup is considered 1.75 seconds after the start. The 1.25 second wait leaves room
// for the longest prestige animation, 1.1 seconds, to end first.
engine::Routine HUDView::PrestigeSequence() {
    co_await engine::Seconds(0.5f);
    OnArrivedAtLobby();
    UpdatePrestigeUI();
    OnEconomyChange();
    co_await engine::Seconds(1.25f);
    ValidateAndOpenPrestigeLevelUp();
}

// The request flag is cleared only after the checks pass, so a call made while another view is
// open leaves it set for a later call.
void HUDView::ValidateAndOpenPrestigeLevelUp() {
    PlayerManager* player = LoadedPlayer();
    if (!player || !player->shouldOpenPrestigeLevelUp || AViewIsOpen() || !IsEnabled) return;
    if (ViewManager* views = ViewManager::GetInstance())
        views->PopViewController("PrestigeLevelUpViewController");
    player->shouldOpenPrestigeLevelUp = false;
}

// ---- level rewards

void HUDView::ShowRewardScreen(const Models::LevelRewards& rewards) {
    StartRoutine(RewardScreenRoutine(rewards));
}

// Takes the rewards by value because the coroutine goes on after ShowRewardScreen has returned,
// when the caller's object may be gone. The grant comes after the wait and does not depend on a
// view manager being there.
engine::Routine HUDView::RewardScreenRoutine(Models::LevelRewards rewards) {
    co_await engine::Seconds(1);
    SoundHook::Play("kSFXGameWin");
    if (ViewManager* views = ViewManager::GetInstance()) {
        if (auto* popup = views->GetViewController<MissionBigPrizeViewController>())
            popup->StageRewardInit(rewards);
        views->PopViewController("MissionBigPrizeViewController");
    }
    GrantLevelReward(rewards);
}

// ---- collect effects and the energy animation

void HUDView::UIUpdatesAndEffects() {
    OnArrivedAtLobby();
    OnEconomyChange();
    LogBars();
}

// Logs the currency goals rather than the amounts on screen, and a dash for a missing text or
// currency display. UIUpdatesAndEffects calls it last so that the log holds the refreshed values.
void HUDView::LogBars() const {
    const auto text = [](const engine::Ref<engine::Text>& label) { return label ? label->text() : "-"; };
    const auto goal = [](const engine::Ref<CurrencyDisplay>& display) {
        return display ? std::to_string(display->currentGoal) : std::string("-");
    };
    engine::Log::Info(
        "Hub bars: coins {}, gems {}, energy {} ({}), level {} ({:.2f}), stars {}, reward {}, prestige {} {}",
        goal(scDisplay), goal(hcDisplay), text(energyText), text(energyTimerText), text(experienceText),
        experienceFill ? experienceFill->fillAmount : 0.0f, text(playerStarsText), text(rewardFillText),
        text(prestigeLevelText), text(prestigeFillText));
}

void HUDView::OnArrivedAtLobby() {
    totalParticleFeedbackTime = 0;
    for (const CollectFXParticlesData& request : AssembleFeedbacksOfTheSameType(pendingFeedbacks)) {
        EnableCollectEffect(request);
        // Goes up by one per assembled request, even when its type has no emitter.
        ++totalParticleFeedbackTime;
    }
    pendingFeedbacks.clear();
}

// A null result makes EnableCollectEffect drop the request. A type added here needs an entry in
// TargetOf too, or its icons are started with a null target.
KParticleEmission* HUDView::EmitterOf(CCollectFXType type) const {
    switch (type) {
        case CCollectFXType::SoftCurrency:
            return goldParticlesOrigin.Get();
        case CCollectFXType::HardCurrency:
            return hcParticlesOrigin.Get();
        case CCollectFXType::Energy:
            return energyParticlesOrigin.Get();
        case CCollectFXType::Prestige:
            return prestigeParticlesOrigin.Get();
        default:
            return nullptr;
    }
}

engine::SceneObject* HUDView::TargetOf(CCollectFXType type) const {
    switch (type) {
        case CCollectFXType::SoftCurrency:
            return coinsTarget.Get();
        case CCollectFXType::HardCurrency:
            return gemsTarget.Get();
        case CCollectFXType::Energy:
            return energyTarget.Get();
        case CCollectFXType::Prestige:
            return prestigeTarget.Get();
        default:
            return nullptr;
    }
}

void HUDView::EnableCollectEffect(const CollectFXParticlesData& request) {
    KParticleEmission* emitter = EmitterOf(request.type);
    if (!emitter) return;
    // A hidden display cannot animate (the end of a level collects before the lobby shows): the
    // effect waits for the next arrival instead of being lost.
    if (!emitter->IsActiveAndEnabled()) {
        pendingFeedbacks.push_back(request);
        return;
    }
    engine::Log::Info("Collect effect: {} icons of kind {}", static_cast<int>(request.rate()),
                      static_cast<int>(request.type));
    emitter->Clear();
    // The cast cuts off the fraction, so a rate of 4.7 gives 4 icons.
    emitter->Init(static_cast<int>(request.rate()), TargetOf(request.type));
    emitter->Play();
}

CollectFXParticlesData HUDView::CreateNewFXParticleData(CCollectFXType type, float rate) {
    CollectFXParticlesData request(type);
    request.SetRate(rate);
    return request;
}

// Sets the feedback text at once but only queues the animation in stackHudAnimation. During free
// energy time neither happens.
void HUDView::TriggerEnergyAnimation(bool addEnergy, bool playHudAnimationm) {
    const PlayerManager* player = LoadedPlayer();
    if (!playHudAnimationm || !player || player->HasEnergyFreeTime()) return;
    // Always the cost of one play, whatever amount changed.
    SetLabel(energyFeedBackText.Get(), fmt::format("{} {}", addEnergy ? "+" : "-", player->GetEnergyCost()));
    engine::Ref<engine::Text> label = energyFeedBackText;
    stackHudAnimation.push_back([label] {
        // Checked when the entry runs, since the label may be gone by then.
        if (!label) return;
        label->gameObject().SetActive(true);
        engine::Tweens().KillTweensOf(*label, false);
        // An earlier run leaves the alpha at 0, so it must return to 1 before the new fade. The
        // text stays solid for 0.6 seconds and is gone after 1.8.
        label->color.a = 1;
        engine::FadeTo(*label, 0, 1.2f).SetDelay(0.6f);
    });
}

}  // namespace Brisolo::UI
