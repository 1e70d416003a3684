#pragma once
// What the power-up screens' widgets share: a button is wired to one action, replacing any listener
// the layout gave it; sounds play by id through the audio manager when there is one; a power-up's
// icon is loaded by its atlas address; a price the
// player cannot pay opens the gem offer for it.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/meta/powerups/PowerUpData.h"

namespace Brisolo::UI {

void WirePowerUpButton(engine::Component& owner, const engine::Ref<engine::Button>& button,
                       std::function<void()> action);
void PlayPowerUpSound(const std::string& soundId);
void LoadPowerUpIcon(const engine::Ref<engine::Image>& image, const PowerUpData& powerUp);
void OpenGemOffer(std::int32_t gems);

}  // namespace Brisolo::UI
