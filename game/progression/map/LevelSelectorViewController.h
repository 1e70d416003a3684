#pragma once
// The level selector screen: the current restaurant's levels season by season, built when the open
// animation ends and cleared when the screen closes. The upgrade button shows once the restaurant's
// first level is won. Its open parameter is not read.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/frame/views/ViewController.h"
#include "game/progression/map/LevelSelectorView.h"

namespace Brisolo::UI {

class LevelSelectorViewController : public ViewController {
    ENGINE_COMPONENT(LevelSelectorViewController, ViewController)
public:
    engine::Ref<LevelSelectorView> levelSelectorView;
    engine::Ref<engine::SceneObject> upgradeButton;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;
    void OnAnimationEnd() override;
};

}  // namespace Brisolo::UI
