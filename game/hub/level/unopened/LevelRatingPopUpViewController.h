#pragma once
// The star-rating popup's controller: as it opens the bar starts filling to the level's coins, and a
// while later the popup closes and the level goes back to the map.
#include "engine/core/Ref.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class LevelRatingPopUpView;

class LevelRatingPopUpViewController : public ViewController {
    ENGINE_COMPONENT(LevelRatingPopUpViewController, ViewController)
public:
    engine::Ref<LevelRatingPopUpView> levelRating;

    void OnStart() override;
    void OnOpen() override;
    void WaitAnimationAndBackToMapScreen();
};

}  // namespace Brisolo::UI
