#pragma once
// The tutorial's display helpers beside the manager: the owner's picture and balloon, its texts, and
// the spotlight placed over a point of the kitchen.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/tutorial/TutorialStep.h"

namespace Brisolo::Gameplay {

class TutorialActions : public engine::Component {
    ENGINE_COMPONENT(TutorialActions, engine::Component)
public:
    // Canvas units of the spotlight per unit of its diameter.
    static constexpr float kSpotlightUnitsPerDiameter = 8.0f;

    static constexpr float kBalloonMargin = 40.0f;
    static constexpr float kBalloonTop = 180.0f;

    engine::Ref<engine::Camera> mainCamera;

    void Start() override;

    // The owner sprite of that mood from the restaurant's recipe atlas; a sprite that does not arrive
    // leaves the previous picture.
    static void SetCharacterImage(engine::Image* characterImage, OwnerHappyness ownerHappyness);
    void EnableCharacterObject(engine::SceneObject* characterObject, bool hasButton,
                               engine::SceneObject* buttonObject) const;
    // Anchors the balloon to its side and vertical half of the screen.
    void PlaceBalloon(engine::SceneObject* characterObject, bool isRight, bool isDown) const;
    void SetText(engine::Text* textToChange, const std::string& textKey) const;
    // Moves the spotlight over the world point; a spotlight probe follows once it is there.
    void SetSpotlightPosition(engine::SceneObject* spotlight, engine::Vec2 target, float duration);
    void SetSpotlightRadius(int radius, engine::Animator* spotlightAnimator,
                            engine::SceneObject* spotlight) const;
    // Sends the probe that a spotlight move has ended.
    void SpotlightMoved();
};

}  // namespace Brisolo::Gameplay
