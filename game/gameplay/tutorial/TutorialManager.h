#pragma once
// The scripted recipe tutorial of a restaurant scene. The kitchen gameplay fills in the tutorial
// itself; the frame needs only to know whether one is running.
#include "game/frame/SingletonInstance.h"

namespace Brisolo::Gameplay {

class TutorialManager : public SingletonInstance<TutorialManager> {
    ENGINE_COMPONENT(TutorialManager, engine::Component)
public:
    // From the moment a recipe tutorial starts until it finishes or is skipped.
    bool IsTutorialActive = false;

    void VisitFields(engine::FieldVisitor& visitor) override;

protected:
    // Installs the tutorial gate the event bus and the restaurants ask.
    void OnInitialize() override;
};

}  // namespace Brisolo::Gameplay
