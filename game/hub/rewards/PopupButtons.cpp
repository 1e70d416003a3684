/*
 * Plays the shared button press sound, or stays silent when there is no audio manager.
 */
#include "game/hub/rewards/PopupButtons.h"

#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsSounds.h"

namespace Brisolo::UI {

void PlayButtonInSound() {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(GameConstants::SFX_BUTTON_IN);
}

}  // namespace Brisolo::UI
