/*
 * Picks a sprite name by the unlocked level of the decoration type and puts the loaded sprite on
 * the object's renderer. Start finds the renderer and, depending on the type, subscribes to the
 * gameplay event and draws the first picture. UpdateImage does the lookup each time, so it can be
 * called again whenever the level or the names change.
 */
#include "game/progression/decorations/UpgradableItem.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(UpgradableItem) {
    type.Method("UpdateImage", &UpgradableItem::UpdateImage);
}

void UpgradableItem::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("decorationType", decorationType);
    visitor.Field("imagesNames", imagesNames);
}

void UpgradableItem::Start() {
    if (decorationType == Models::DecorationType::Decoration) {
        if (auto* gameplay = GameplayManager::GetInstance())
            gameplay->onBehaviousUpdate.Subscribe(*this, [this] { UpdateImage(); });
    }
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    // Chairs are left out here; their picture waits until UpdateImage is called from elsewhere.
    if (decorationType != Models::DecorationType::Chair) UpdateImage();
}

void UpgradableItem::UpdateImage() {
    auto* restaurants = Managers::RestaurantManager::GetInstance();
    const bool loaded = restaurants && restaurants->CurrentRestaurantData();
    // Without loaded restaurant data the picture of level 0 is used.
    const int level = loaded ? restaurants->GetDecorationUnlockedLevel(decorationType) : 0;
    // The negative test comes first, since a negative level cast to size_t would become a huge
    // index.
    if (level < 0 || static_cast<std::size_t>(level) >= imagesNames.size()) {
        engine::Log::Error("Decoration '{}' has no picture for level {} ({} names)", gameObject().Name(),
                           level, imagesNames.size());
        return;
    }
    auto* gameplay = GameplayManager::GetInstance();
    if (!gameplay) return;
    // The callback holds its own copy of the reference instead of `this`, so it does not need the
    // component itself. A missing sprite leaves the current picture in place.
    engine::Ref<engine::SpriteRenderer> renderer = spriteRenderer;
    gameplay->GetDecorationSprite(imagesNames[static_cast<std::size_t>(level)],
                                  [renderer](const std::shared_ptr<const engine::Sprite>& sprite) {
                                      if (renderer && sprite) renderer->sprite = sprite;
                                  });
}

}  // namespace Brisolo::Gameplay
