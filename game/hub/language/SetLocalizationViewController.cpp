/*
 * Adds a single action to the plain view controller, a button-press sound registered by name,
 * which does nothing when there is no audio manager.
 */
#include "game/hub/language/SetLocalizationViewController.h"

#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstants.h"

namespace Brisolo::LocalizationSystem {

ENGINE_REGISTER_COMPONENT(SetLocalizationViewController) {
    type.Method("PlayButtonSound", &SetLocalizationViewController::PlayButtonSound);
}

void SetLocalizationViewController::PlayButtonSound() {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(GameConstants::SFX_BUTTON_IN);
}

}  // namespace Brisolo::LocalizationSystem
