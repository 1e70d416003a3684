/*
 * Small helpers for the prize screens that do nothing when the audio manager, object or holder is
 * missing; ShowSprite takes a reference, so its caller checks the image first.
 */
#include "game/meta/prizes/screens/ScreenButtons.h"

#include "game/audio/AudioManager.h"

namespace Brisolo::UI::PrizeScreens {

void PlaySound(const std::string& key) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(key);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void ShowSprite(engine::Image& image, std::shared_ptr<const engine::Sprite> sprite) {
    image.SetSprite(std::move(sprite));
    // Pictures filled by code start transparent and would stay invisible without this.
    image.color.a = 1.0f;
}

void HideChildren(const engine::Ref<engine::SceneObject>& holder) {
    if (!holder) return;
    for (const auto& child : holder->Children()) child->SetActive(false);
}

}  // namespace Brisolo::UI::PrizeScreens
