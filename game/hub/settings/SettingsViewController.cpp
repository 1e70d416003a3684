#include "game/hub/settings/SettingsViewController.h"

#include "engine/core/Log.h"

namespace Brisolo::UI {

ENGINE_REGISTER_COMPONENT(SettingsViewController) {
    type.Method("SetLocalizationButtonText", &SettingsViewController::SetLocalizationButtonText);
}

void SettingsViewController::SetLocalizationButtonText() {
    engine::Log::Debug("SettingsViewController.SetLocalizationButtonText");
}

}  // namespace Brisolo::UI
