#pragma once
// A star-rating popup for a level's end that the live level flow does not use: the coin bar fills
// to the coins earned, lighting a star at each mark, while the manager reacts and the stars sound.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleEmitter.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/StarsTier.h"
#include "game/hub/level/unopened/LevelRating.h"

namespace Brisolo::UI {

class LevelRatingPopUpView : public engine::Component {
    ENGINE_COMPONENT(LevelRatingPopUpView, engine::Component)
public:
    static constexpr const char* starOn = "star_on";
    static constexpr const char* starLose = "star_lose";

    std::vector<engine::Ref<engine::Animator>> smallStars;
    engine::Ref<engine::Animator> managerAnim;
    engine::Ref<engine::Animator> coinAnim;
    engine::Ref<engine::ParticleEmitter> coinRain;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> managerText;
    engine::Ref<engine::Image> managerImage;
    engine::Ref<engine::Image> backgroundImage;
    std::string normalBackgroundSprite;
    std::string hardBackgroundSprite;
    float fillAnimationSpeed = 0.5f;
    float nextSceneDelay = 3;
    float targetFillValue = 0;
    bool fillingCoins = false;
    LevelRating::BarMarks marks;

    void VisitFields(engine::FieldVisitor& visitor) override;
    void Update() override;

    void SetStars(float coins, const Models::StarsTier& tiers);
    float CaluclueTierPercentage(float coins, const Models::StarsTier& tiers) const;
    void UpdateImages(bool isNormalMode);
    void FillBarAnimated(float deltaTime);
    void CloseView();

private:
    void FinishFilling();
};

}  // namespace Brisolo::UI
