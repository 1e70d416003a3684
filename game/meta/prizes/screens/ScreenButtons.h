#pragma once
// What the prize machine's screens share: buttons wired when a view starts (replacing any listener
// the layout gave), sounds by key, and showing or hiding an optional object.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Brisolo::UI::PrizeScreens {

void Wire(engine::Component& owner, const engine::Ref<engine::Button>& button, std::function<void()> action);
void PlaySound(const std::string& key);
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active);
// A picture that code fills starts clear (a layout sprite would arrive late and replace it).
void ShowSprite(engine::Image& image, std::shared_ptr<const engine::Sprite> sprite);
// Deactivates every child of `holder` (the model copies of an earlier prize).
void HideChildren(const engine::Ref<engine::SceneObject>& holder);

}  // namespace Brisolo::UI::PrizeScreens
