#pragma once
// A placeholder for the reward popup (mystery box, daily-bonus prize, level reward) that the meta features
// fill in: it registers with the view manager under its type, so the hub can already open it by type or name;
// it has no content yet, so nothing shows.
#include "game/content/LevelRewards.h"
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class MissionBigPrizeViewController : public ViewController {
    ENGINE_COMPONENT(MissionBigPrizeViewController, ViewController)
public:
    // Shows a reached level-reward tier; the opener credits it.
    void StageRewardInit(const Models::LevelRewards& rewards) { stageRewards = rewards; }

    Models::LevelRewards stageRewards;
};

}  // namespace Brisolo::UI
