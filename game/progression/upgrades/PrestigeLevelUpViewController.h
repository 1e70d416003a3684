#pragma once
// The prestige level-up screen, opened by the hub (by type or the name "PrestigeLevelUpViewController")
// when finished upgrades reached a new prestige level. Opening pays every level reached and not yet
// paid (each once, also across restarts) and queues the coin and gem effects for the lobby; each level
// paid is shown in order, the next one as the screen opens again after the close.
#include <deque>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/PlayerManager.h"

namespace Brisolo::UI {

class PrestigeLevelUpView;

class PrestigeLevelUpViewController : public ViewController {
    ENGINE_COMPONENT(PrestigeLevelUpViewController, ViewController)
public:
    static constexpr const char* kSFXLevelUpIn = "kSFXLevelUpIn";
    static constexpr const char* kSFXLevelUpOut = "kSFXLevelUpOut";

    engine::Ref<PrestigeLevelUpView> view;
    // Levels paid and still to show, in order.
    std::deque<Managers::PrestigeGrant> grantsToShow;

    using ViewController::CloseView;

    void OnStart() override;
    void OnOpen() override;
    void CloseView();

private:
    void CloseShown();
    engine::Routine OpenNext();
};

}  // namespace Brisolo::UI
