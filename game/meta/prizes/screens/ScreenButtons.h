#pragma once
// What the prize machine's screens share (their buttons are wired by WireButton): sounds by key,
// showing or hiding an optional object, and pictures filled by code.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/frame/widgets/ButtonWiring.h"

namespace Brisolo::UI::PrizeScreens {

void PlaySound(const std::string& key);
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
// A picture that code fills starts clear (a layout sprite would arrive late and replace it).
void ShowSprite(engine::Image& image, std::shared_ptr<const engine::Sprite> sprite);
// Deactivates every child of `holder` (the model copies of an earlier prize).
void HideChildren(const engine::Ref<engine::SceneObject>& holder);

}  // namespace Brisolo::UI::PrizeScreens
