/*
 * Runs the openings of the reward popup: the three modes share BeginOpening, then wait and fill
 * the view. The mystery box is drawn into prizesData at the start; UpdateUIPrizes shows that list
 * after the delay and CollectBigPrize credits it, so display and credit read the same entries. The
 * custom and level-reward modes only display, and mark the view so that its collect button credits
 * nothing.
 */
#include "game/meta/missions/MissionBigPrizeViewController.h"

#include "game/frame/config/GameConstantsAnalytics.h"
#include "game/frame/effects/CollectEffects.h"
#include "game/meta/missions/CustomPrizeRequest.h"
#include "game/meta/missions/MissionBigPrizeView.h"
#include "game/meta/missions/MissionManager.h"
#include "game/progression/PlayerManager.h"
#include "game/services/analytics/AttributionManager.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(MissionBigPrizeViewController) {
    // Invoke and CancelInvoke find this method by its name, so the string here has to match the
    // ones in Init and BeginOpening.
    type.Method("UpdateUIPrizes", &MissionBigPrizeViewController::UpdateUIPrizes);
}

void MissionBigPrizeViewController::OnAwake() {
    if (viewContent) view = viewContent->GetComponent<MissionBigPrizeView>();
}

// The type held by the parameter decides what happens. A CustomPrizeRequest starts a display-only
// opening at once, while a plain function is just stored as the callback and the mystery box still
// needs a call to Init.
void MissionBigPrizeViewController::OnOpen() {
    if (const auto* request = std::any_cast<CustomPrizeRequest>(&parameter)) {
        if (view) view->rewardType = request->rewardType;
        CustomInit(request->atlas, request->imageName, request->amount, request->titleKey);
    } else if (const auto* action = std::any_cast<std::function<void()>>(&parameter)) {
        callback = *action;
    }
    // Cleared so that a later opening without a parameter does not repeat this one. It comes last
    // because `request` and `action` point into the parameter.
    parameter.reset();
}

void MissionBigPrizeViewController::BeginOpening() {
    // An earlier opening may still have its reveal pending, as an Invoke for the mystery box or as
    // a routine for the other modes. Both are stopped, or the old items would be added to the new
    // opening.
    CancelInvoke("UpdateUIPrizes");
    StopAllRoutines();
    if (!view) return;
    view->EnableCollectButton(false);
    view->ClearUIPrizes();
    view->StartAnimation();
}

void MissionBigPrizeViewController::Init() {
    BeginOpening();
    if (view) view->custom = false;
    // Drawn before the wait, so the list is ready when the delayed reveal reads it.
    GetRandomPrize();
    Invoke("UpdateUIPrizes", kMysteryBoxRevealDelay);
}

void MissionBigPrizeViewController::CustomInit(const std::string& atlas, const std::string& imageName,
                                               std::int32_t amount, const std::string& titleKey) {
    BeginOpening();
    if (view) view->custom = true;
    StartRoutine(RevealCustom(atlas, imageName, amount, titleKey));
}

void MissionBigPrizeViewController::StageRewardInit(const Models::LevelRewards& rewards) {
    BeginOpening();
    if (view) view->custom = true;
    stageRewards = rewards;
    StartRoutine(RevealStageReward(rewards));
}

// The strings are taken by value because the routine outlives its caller's arguments: OnOpen
// resets the parameter that holds them right after CustomInit returns, while the items are added
// only seconds later.
engine::Routine MissionBigPrizeViewController::RevealCustom(std::string atlas, std::string imageName,
                                                            std::int32_t amount, std::string titleKey) {
    co_await engine::Seconds(kSecondAnimationDelay);
    if (view) view->StartAnimation();
    co_await engine::Seconds(kCustomRevealDelay);
    if (view) view->AddPrize(atlas, imageName, amount, titleKey);
}

engine::Routine MissionBigPrizeViewController::RevealStageReward(Models::LevelRewards rewards) {
    if (view) view->ShowStageRewardText({});
    co_await engine::Seconds(kSecondAnimationDelay);
    if (view) view->StartAnimation();
    co_await engine::Seconds(kCustomRevealDelay);
    // Looked up after the waits, because the manager or the view may have gone in the meantime.
    const auto* missions = Managers::MissionManager::GetInstance();
    if (!view || !missions) co_return;
    for (const PackItem& entry : rewards.rewards)
        view->AddPrize(missions->GetBigPrizeAtlasPath(), missions->GetImagePathByType(entry.rewardType),
                       entry.amount, GetImageNameByType(entry.rewardType));
}

void MissionBigPrizeViewController::UpdateUIPrizes() {
    const auto* missions = Managers::MissionManager::GetInstance();
    if (!view || !missions) return;
    for (const PackItem& entry : prizesData)
        view->AddPrize(missions->GetBigPrizeAtlasPath(), missions->GetImagePathByType(entry.rewardType),
                       entry.amount, GetImageNameByType(entry.rewardType));
}

void MissionBigPrizeViewController::GetRandomPrize() {
    auto* missions = Managers::MissionManager::GetInstance();
    const std::optional<MysteryBoxReward> reward =
        missions ? missions->GetRandomMysteryBoxReward() : std::nullopt;
    // A failed draw replaces the previous box with an empty list, so the reveal adds no item and
    // the earlier prizes cannot be credited again.
    prizesData = reward ? reward->pack : std::vector<PackItem>{};
}

void MissionBigPrizeViewController::CollectBigPrize() {
    auto* missions = Managers::MissionManager::GetInstance();
    auto* attribution = Managers::AttributionManager::GetInstance();
    for (const PackItem& entry : prizesData) {
        // ReceivePrize also marks the mystery box as collected, besides crediting the entry.
        if (missions) missions->ReceivePrize(entry.rewardType, entry.amount);
        // The amount serves as the effect's rate: an entry of 50 coins plays the coin effect at
        // rate 50. The event below is sent per entry too, so a pack of two sends two.
        SwitchCollectEffect(entry.rewardType, static_cast<float>(entry.amount));
        if (attribution)
            attribution->SendEvent({{GameConstants::PRIZE_ID, static_cast<std::int32_t>(entry.rewardType)},
                                    {GameConstants::PRIZE_AMOUNT, entry.amount}},
                                   GameConstants::DAILY_MISSION_BOX_CLAIMED);
    }
    // Saved once after the loop, so a single save covers the whole pack.
    if (auto* player = Managers::PlayerManager::GetInstance()) player->SaveGame();
}

void MissionBigPrizeViewController::InvokeCallback() {
    if (callback) callback();
}

void MissionBigPrizeViewController::SwitchCollectEffect(RewardType type, float rate) {
    if (type == RewardType::SC) CollectEffects::Play(CCollectFXType::SoftCurrency, rate);
    if (type == RewardType::HC) CollectEffects::Play(CCollectFXType::HardCurrency, rate);
}

// The result is the localization key of the item's title, not the name of a picture; AddPrize
// receives it as titleKey. Kinds without a title give "", which clears the label.
std::string MissionBigPrizeViewController::GetImageNameByType(RewardType type) {
    switch (type) {
        case RewardType::SC:
            return "kCreditSoftCurrencyLocaleKey";
        case RewardType::HC:
            return "kCreditHardCurrencyLocaleKey";
        case RewardType::SuperSpeedPowerUp:
            return "PowerUpSpeedTitleLocaleKey";
        case RewardType::CoinRainPowerUp:
            return "PowerUpCoinsTitleLocaleKey";
        case RewardType::PatiencePowerUp:
            return "PowerUpPatienceTitleLocaleKey";
        default:
            return {};
    }
}

}  // namespace Brisolo::UI
