#pragma once
// The customer's order bubble over its head: the ordered drink, dish and toppings, the patience bar
// coloured by mood, the eating plate and the tip label.
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/content/CustomerOrder.h"
#include "game/gameplay/customers/CustomerState.h"

namespace Brisolo::Gameplay {

class CustomerUI : public engine::Component {
    ENGINE_COMPONENT(CustomerUI, engine::Component)
public:
    engine::Ref<engine::SceneObject> hud;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SpriteRenderer> waitingBarProgress;
    engine::Ref<engine::SceneObject> plateImage;
    engine::Ref<engine::SceneObject> eatingImage;
    engine::Ref<engine::SceneObject> beverageContent;
    engine::Ref<engine::SpriteRenderer> beverageImage;
    engine::Ref<engine::SceneObject> ingredient1Content;
    engine::Ref<engine::SpriteRenderer> ingredient1Image;
    engine::Ref<engine::SceneObject> ingredient2Content;
    engine::Ref<engine::SpriteRenderer> ingredient2Image1;
    engine::Ref<engine::SpriteRenderer> ingredient2Image2;
    engine::Ref<engine::SceneObject> ingredient3Content;
    engine::Ref<engine::SpriteRenderer> ingredient3Image1;
    engine::Ref<engine::SpriteRenderer> ingredient3Image2;
    engine::Ref<engine::SpriteRenderer> ingredient3Image3;
    engine::Ref<engine::SceneObject> toppingContent;
    engine::Ref<engine::SpriteRenderer> toppingImage1;
    engine::Ref<engine::SpriteRenderer> toppingImage2;
    engine::Ref<engine::Animator> emotionAnimator;
    engine::Ref<engine::Animator> customerRewardAnimator;
    engine::Ref<engine::Text> emotionRewardText;
    float waitingBarWidth = 1;  // the full bar's width in world units
    std::string tipShown;       // the tip label's text, also without a label
    std::function<void()> action;

    void VisitFields(engine::FieldVisitor& visitor) override;

    void ShowHud(bool shown);
    void SetImages(const Models::CustomerOrder& order);
    static std::string GetImageName(const std::string& recipeId);
    void ShowEatingPlate();
    void Execute();
    void UpdateWaitingBar(float value);
    void SetWaitingBarColor(CustomerState mood);
    void SetEmotionAnimation(const std::string& trigger);
    // Shows the tip where the customer sat: the label leaves the figure (which walks off) and is
    // removed with it.
    void ShowTip(const std::string& text, const std::string& trigger);
    void OnDestroy() override;

private:
    void DetachTip();
    engine::Ref<engine::SceneObject> detachedTip_;
    void ShowPicture(engine::SpriteRenderer* image, const std::string& recipeId);
};

}  // namespace Brisolo::Gameplay
