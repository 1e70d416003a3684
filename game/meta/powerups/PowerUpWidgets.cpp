#include "game/meta/powerups/PowerUpWidgets.h"

#include "game/audio/AudioManager.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/progression/PlayerEconomyManager.h"

namespace Brisolo::UI {

void WirePowerUpButton(engine::Component& owner, const engine::Ref<engine::Button>& button,
                       std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Subscribe(owner, std::move(action));
}

void PlayPowerUpSound(const std::string& soundId) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(soundId);
}

void LoadPowerUpIcon(const engine::Ref<engine::Image>& image, const PowerUpData& powerUp) {
    // The image's own request: a later icon replaces one still loading, so a reused card never ends
    // on its template's picture.
    if (image)
        image->LoadSprite(
            AtlasSpriteLoader::SpriteAddress(powerUp.powerUpatlasPath, powerUp.powerUpIconName));
}

void OpenGemOffer(std::int32_t gems) {
    Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
        {.currency = Currency::HC, .amountOffered = std::to_string(gems), .price = "1", .callback = {}});
}

}  // namespace Brisolo::UI
