#pragma once
// The pop-up telling the player that upgrades of the current restaurant have finished; its one button
// opens the evolution presentation, and queues the prestige effect while prestige levels remain.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class UpgradeFinishedViewController : public ViewController {
    ENGINE_COMPONENT(UpgradeFinishedViewController, ViewController)
};

class UpgradeFinishedView : public engine::Component {
    ENGINE_COMPONENT(UpgradeFinishedView, engine::Component)
public:
    // From this prestige level on no prestige effect flies: the bar is full.
    static constexpr int kLastPrestigeEffectLevel = 5;

    engine::Ref<engine::Button> okButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Awake() override;

    void OpenEvolutionView();
    // True while the current restaurant's prestige level is at most 5.
    static bool PrestigeEffectWanted();
};

}  // namespace Brisolo::UI
