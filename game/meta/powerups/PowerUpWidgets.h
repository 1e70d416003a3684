#pragma once
// What the power-up screens' widgets share: sounds play by id through the audio manager when there
// is one; a power-up's icon is loaded by its atlas address; a price the player cannot pay opens the
// gem offer for it; an info button's bubble pops up for a while.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo::UI {

void PlayPowerUpSound(const std::string& soundId);
void LoadPowerUpIcon(const engine::Ref<engine::Image>& image, const PowerUpData& powerUp);
void OpenGemOffer(std::int32_t gems);

struct InfoBubbleTiming {
    float openedTime = 2;
    float tweenTime = 0.3f;
    float scale = 0.1f;
};
// The info button's first child pops up, stays a while and shrinks away again, with their sounds.
void ShowInfoBubble(engine::Component& owner, const engine::Ref<engine::Button>& infoButton,
                    InfoBubbleTiming timing);

}  // namespace Brisolo::UI
