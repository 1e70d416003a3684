/*
 * Puts a tutorial step on screen: the owner's picture, the balloon in a corner, its texts and the
 * spotlight over a kitchen point. Callers pass in the scene objects; the camera is the one
 * reference kept here. A spotlight move places the object at once, then waits out the given
 * duration before a probe goes onto the notification bus, where TutorialManager compares it with
 * its current step.
 */
#include "game/gameplay/tutorial/TutorialActions.h"

#include <any>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/NotificationManager.h"
#include "game/frame/sprites/AtlasSpriteLoader.h"
#include "game/localization/LocalizationExtension.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(TutorialActions) {
    // SetSpotlightPosition passes this same string to Invoke, so the two must change together.
    type.Method("SpotlightMoved", &TutorialActions::SpotlightMoved);
}

void TutorialActions::Start() {
    if (!mainCamera) mainCamera.Reset(engine::Camera::Main());
}

void TutorialActions::SetCharacterImage(engine::Image* characterImage, OwnerHappyness ownerHappyness) {
    const auto* restaurants = Managers::RestaurantManager::GetInstance();
    AtlasSpriteLoader* loader = AtlasSpriteLoader::GetInstance();
    // Any missing piece ends the call before a sprite is requested, so the picture already shown
    // stays.
    if (!characterImage || !restaurants || !loader || !restaurants->CurrentRestaurantData()) return;
    const Models::Text& atlas = restaurants->RestaurantRecipeAtlasPath();
    if (!atlas) return;
    // The sprite may arrive after the image is gone, so the callback holds a Ref and tests it
    // instead of keeping the raw pointer.
    engine::Ref<engine::Image> image(characterImage);
    loader->GetSprite(*atlas, OwnerSpriteName(ownerHappyness),
                      [image](const std::shared_ptr<const engine::Sprite>& sprite) {
                          if (image && sprite) image->SetSprite(sprite);
                      });
}

void TutorialActions::EnableCharacterObject(engine::SceneObject* characterObject, bool hasButton,
                                            engine::SceneObject* buttonObject) const {
    if (characterObject) characterObject->SetActive(true);
    // Set both ways, so a step without a button hides the one an earlier step left visible.
    if (buttonObject) buttonObject->SetActive(hasButton);
}

void TutorialActions::PlaceBalloon(engine::SceneObject* characterObject, bool isRight, bool isDown) const {
    auto* rect = characterObject ? characterObject->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return;
    // Right and down gives (1, 0), left and up gives (0, 1). Anchor and pivot share the corner, so
    // the offset's signs point inward: (-40, 40) for the first, (40, -180) for the second.
    const engine::Vec2 corner{isRight ? 1.0f : 0.0f, isDown ? 0.0f : 1.0f};
    rect->SetAnchors(corner);
    rect->SetPivot(corner);
    // Clear of the screen edge, and below the level display at the top.
    rect->SetAnchoredPosition(
        {isRight ? -kBalloonMargin : kBalloonMargin, isDown ? kBalloonMargin : -kBalloonTop});
}

void TutorialActions::SetText(engine::Text* textToChange, const std::string& textKey) const {
    LocalizationSystem::LocalizationExtension::SetLocalizedText(textToChange, textKey);
}

void TutorialActions::SetSpotlightPosition(engine::SceneObject* spotlight, engine::Vec2 target,
                                           float duration) {
    if (!spotlight) return;
    auto* rect = spotlight->GetComponent<engine::RectTransform>();
    const auto* canvas = spotlight->GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = mainCamera ? mainCamera.Get() : engine::Camera::Main();
    if (rect && canvas && camera) {
        // Screen pixels from the top-left into the canvas's units from its top-left corner.
        const engine::Vec2 screen = camera->WorldToScreen(target);
        // A zero scale would divide by zero. With scale 2, screen point (300, 200) lands at (150,
        // -100); y is negated because it is measured down from the top anchor.
        const float scale = canvas->Scale().scaleFactor > 0 ? canvas->Scale().scaleFactor : 1.0f;
        rect->SetAnchors({0, 1});
        rect->SetAnchoredPosition({screen.x / scale, -screen.y / scale});
    }
    // Runs even when the placement was skipped, so a step waiting for the probe still gets it.
    Invoke("SpotlightMoved", duration);
}

void TutorialActions::SetSpotlightRadius(int radius, engine::Animator* spotlightAnimator,
                                         engine::SceneObject* spotlight) const {
    if (spotlightAnimator) spotlightAnimator->SetInteger("diameter", radius);
    if (auto* rect = spotlight ? spotlight->GetComponent<engine::RectTransform>() : nullptr) {
        // The value is used as a diameter: 30 gives a square of 240 units, and a corner radius of
        // 120 makes it a circle.
        const float size = static_cast<float>(radius) * kSpotlightUnitsPerDiameter;
        rect->SetSizeDelta({size, size});
        if (auto* ring = spotlight->GetComponent<engine::Image>()) ring->cornerRadius = size / 2;
    }
}

void TutorialActions::SpotlightMoved() {
    if (auto* bus = Managers::NotificationManager::GetInstance()) {
        bus->Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
                    std::any(TutorialProbe(EStepType::SpotlightEndMoving, "", 0)));
    }
}

}  // namespace Brisolo::Gameplay
