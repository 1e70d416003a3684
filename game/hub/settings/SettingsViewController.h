#pragma once
// A placeholder for the screen that the hub and shop fill in: it registers with the view manager under its
// type, so callers can already open it by type or name; it has no content yet, so nothing shows.
#include <string>

#include "game/frame/views/ViewController.h"

namespace Brisolo::UI {

class SettingsViewController : public ViewController {
    ENGINE_COMPONENT(SettingsViewController, ViewController)
public:
    // Labels the language button with the current language's short name.
    void SetLocalizationButtonText();
};

}  // namespace Brisolo::UI
