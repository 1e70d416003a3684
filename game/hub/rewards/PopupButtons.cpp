#include "game/hub/rewards/PopupButtons.h"

#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsSounds.h"

namespace Brisolo::UI {

void WireButton(engine::Component& owner, const engine::Ref<engine::Button>& button,
                std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(owner, std::move(action));
}

void PlayButtonInSound() {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(GameConstants::SFX_BUTTON_IN);
}

}  // namespace Brisolo::UI
