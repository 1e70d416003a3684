#include "game/hub/hud/HUDView.h"

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/frame/effects/CollectEffects.h"
#include "game/frame/views/ViewManager.h"
#include "game/gameplay/level/LevelHooks.h"
#include "game/progression/PlayerEconomyManager.h"
#include "game/progression/UpgradePopupGate.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(HUDView) {
    type.Method("CheckUpgradePopupToOpen", &HUDView::CheckUpgradePopupToOpen);
}

void HUDView::OnInitialize() {
    SingletonInstance::OnInitialize();
    ViewManager::OnIdle().Subscribe(*this, [this] { ArriveAtLobby(); });
    CollectEffects::InstallPlayer([](const CollectFXParticlesData& request) {
        if (HUDView* hud = GetInstance()) hud->EnableCollectEffect(request);
    });
    Gameplay::LevelHooks::InstallHideHud([] {
        if (HUDView* hud = GetInstance()) hud->ToggleVisibility(false);
    });
    Managers::UpgradePopupGate::Install([] {
        const HUDView* hud = GetInstance();
        return hud && hud->IsEnabled;
    });
    Managers::PlayerEconomyManager::onEnergyAdded().Subscribe(*this, [this](bool animate) {
        if (IsTheInstance()) TriggerEnergyAnimation(true, animate);
    });
}

void HUDView::ArriveAtLobby() {
    if (!IsTheInstance() || !IsEnabled) return;
    const std::uint64_t frame = engine::Time::FrameCount();
    if (lastArrivalFrame_ == frame) return;
    lastArrivalFrame_ = frame;
    onArriveLobby.Raise();
}

void HUDView::ToggleVisibility(bool enabled) {
    IsEnabled = enabled;
    engine::Log::Debug("HUDView.ToggleVisibility({})", enabled);
}

void HUDView::InitPrestigeUI() {
    engine::Log::Debug("HUDView.InitPrestigeUI");
}

void HUDView::CheckUpgradePopupToOpen() {
    engine::Log::Debug("HUDView.CheckUpgradePopupToOpen");
}

void HUDView::ValidateAndOpenUpgradePopUp() {
    engine::Log::Debug("HUDView.ValidateAndOpenUpgradePopUp");
}

void HUDView::ValidateAndOpenPrestigeLevelUp() {
    engine::Log::Debug("HUDView.ValidateAndOpenPrestigeLevelUp");
}

void HUDView::UIPrestigeUpdatesAndEffects() {
    engine::Log::Debug("HUDView.UIPrestigeUpdatesAndEffects");
}

void HUDView::BlockPlayGameOnLevelUP() {
    engine::Log::Debug("HUDView.BlockPlayGameOnLevelUP");
}

void HUDView::EnableCollectEffect(const CollectFXParticlesData& request) {
    engine::Log::Debug("HUDView.EnableCollectEffect({}, {})", static_cast<int>(request.type), request.rate());
}

CollectFXParticlesData HUDView::CreateNewFXParticleData(CCollectFXType type, float rate) {
    CollectFXParticlesData request(type);
    request.SetRate(rate);
    return request;
}

void HUDView::TriggerEnergyAnimation(bool addEnergy, bool playHudAnimationm) {
    engine::Log::Debug("HUDView.TriggerEnergyAnimation({}, {})", addEnergy, playHudAnimationm);
}

void HUDView::OpenVideoOffer() {
    engine::Log::Debug("HUDView.OpenVideoOffer");
}

void HUDView::ShowUpgrades() {
    engine::Log::Debug("HUDView.ShowUpgrades");
}

}  // namespace Brisolo::UI
