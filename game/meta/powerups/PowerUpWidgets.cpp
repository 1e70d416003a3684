/*
 * Small helpers that let the power-up screens make a sound, load an icon, open the gem offer or
 * pop up an info bubble without testing for missing pieces themselves. With no audio manager,
 * image or info button the call simply does nothing. The bubble's whole life is one tween sequence
 * created with the calling component, and its last step hides the bubble.
 */
#include "game/meta/powerups/PowerUpWidgets.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioManager.h"
#include "game/frame/config/GameConstantsSounds.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/progression/PlayerEconomyManager.h"

namespace Brisolo::UI {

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

// The offer gets an empty callback, so the caller hears nothing back through it.
void OpenGemOffer(std::int32_t gems) {
    Managers::PlayerEconomyManager::OpenCurrencyOfferViewController(
        {.currency = Currency::HC, .amountOffered = std::to_string(gems), .price = "1", .callback = {}});
}

void ShowInfoBubble(engine::Component& owner, const engine::Ref<engine::Button>& infoButton,
                    InfoBubbleTiming timing) {
    if (!infoButton || infoButton->gameObject().Children().empty()) return;
    engine::SceneObject* bubble = infoButton->gameObject().Children().front().get();
    PlayPowerUpSound(GameConstants::SFX_BUTTON_IN);
    bubble->SetActive(true);
    bubble->transform.localScale = {timing.scale, timing.scale};
    // The last step runs long after this function returns, so it holds a Ref it can test instead
    // of the raw pointer.
    engine::Ref<engine::SceneObject> shown(bubble);
    // With the default timing the wait is 2 - 0.3 = 1.7, so shrinking starts at 2 and the bubble
    // is hidden at 2.3.
    engine::Tweens()
        .NewSequence(&owner)
        .Append(engine::ScaleTo(*bubble, 1.0f, timing.tweenTime).SetEase(engine::Ease::OutBack))
        .AppendInterval(timing.openedTime - timing.tweenTime)
        .Append(engine::ScaleTo(*bubble, timing.scale, timing.tweenTime).SetEase(engine::Ease::InBack))
        .AppendCallback([shown] {
            if (shown) shown->SetActive(false);
            PlayPowerUpSound(GameConstants::SFX_BUTTON_OUT);
        });
}

}  // namespace Brisolo::UI
