#pragma once
// The language picker's controller: a plain view of the view framework.
#include "game/frame/views/ViewController.h"

namespace Brisolo::LocalizationSystem {

class SetLocalizationViewController : public ViewController {
    ENGINE_COMPONENT(SetLocalizationViewController, ViewController)
public:
    void PlayButtonSound();
};

}  // namespace Brisolo::LocalizationSystem
