#pragma once
// The hub display: a scene singleton of the hub overlay. Only what the frame, progression and
// services call is here; the hub subsystem fills in the display itself (buttons, bars, counters,
// collect effects and their animations).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/frame/SingletonInstance.h"
#include "game/frame/effects/CollectFXParticlesData.h"

namespace Brisolo::UI {

class HUDView : public SingletonInstance<HUDView> {
    ENGINE_COMPONENT(HUDView, engine::Component)
public:
    // True while the display is shown.
    bool IsEnabled = false;
    // Raised one frame after a close leaves no view open while the display is shown.
    engine::Event<> onArriveLobby;
    // Collect effects waiting for the next arrival at the lobby.
    std::deque<CollectFXParticlesData> pendingFeedbacks;

    void ToggleVisibility(bool enabled);
    void InitPrestigeUI();
    void CheckUpgradePopupToOpen();
    void ValidateAndOpenUpgradePopUp();
    void ValidateAndOpenPrestigeLevelUp();
    void UIPrestigeUpdatesAndEffects();
    void BlockPlayGameOnLevelUP();
    void EnableCollectEffect(const CollectFXParticlesData& request);
    CollectFXParticlesData CreateNewFXParticleData(CCollectFXType type, float rate);
    void TriggerEnergyAnimation(bool addEnergy, bool playHudAnimationm);
    void OpenVideoOffer();
    void ShowUpgrades();

protected:
    void OnInitialize() override;

private:
    // The views' idle event: an arrival while shown, at most once a frame however many closes ended
    // together.
    void ArriveAtLobby();

    std::optional<std::uint64_t> lastArrivalFrame_;
};

}  // namespace Brisolo::UI
