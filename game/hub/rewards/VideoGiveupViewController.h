#pragma once
// The shared pop-up a feature opens after a rewarded video ended without its reward.
#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class VideoGiveupViewController : public ViewController {
    ENGINE_COMPONENT(VideoGiveupViewController, ViewController)
};

}  // namespace Brisolo::UI
