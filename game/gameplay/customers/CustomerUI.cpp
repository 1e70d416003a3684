/*
 * Fills the order bubble by switching scene objects on and off and giving sprites to renderers.
 * SetImages clears the slots, picks a layout by the number of ingredients and passes each recipe
 * id to ShowPicture, which finds the image name and asks the level for the sprite; the picture
 * turns on when that sprite arrives. The bar, mood and eating plate are set by separate calls that
 * do nothing for references left unset. ShowTip moves the reward label out of this object, so
 * OnDestroy has to remove it separately.
 */
#include "game/gameplay/customers/CustomerUI.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

ENGINE_REGISTER_COMPONENT(CustomerUI) {
    type.Method("Execute", &CustomerUI::Execute);
}

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void Hide(const engine::Ref<engine::SpriteRenderer>& image) {
    if (image) image->gameObject().SetActive(false);
}

}  // namespace

// The strings are the keys a field reader matches, so renaming one detaches the data stored under
// it. The tip text, the action and the detached label are run-time state and stay out.
void CustomerUI::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("hud", hud);
    visitor.Field("content", content);
    visitor.Field("waitingBarProgress", waitingBarProgress);
    visitor.Field("plateImage", plateImage);
    visitor.Field("eatingImage", eatingImage);
    visitor.Field("beverageContent", beverageContent);
    visitor.Field("beverageImage", beverageImage);
    visitor.Field("ingredient1Content", ingredient1Content);
    visitor.Field("ingredient1Image", ingredient1Image);
    visitor.Field("ingredient2Content", ingredient2Content);
    visitor.Field("ingredient2Image1", ingredient2Image1);
    visitor.Field("ingredient2Image2", ingredient2Image2);
    visitor.Field("ingredient3Content", ingredient3Content);
    visitor.Field("ingredient3Image1", ingredient3Image1);
    visitor.Field("ingredient3Image2", ingredient3Image2);
    visitor.Field("ingredient3Image3", ingredient3Image3);
    visitor.Field("toppingContent", toppingContent);
    visitor.Field("toppingImage1", toppingImage1);
    visitor.Field("toppingImage2", toppingImage2);
    visitor.Field("emotionAnimator", emotionAnimator);
    visitor.Field("customerRewardAnimator", customerRewardAnimator);
    visitor.Field("emotionRewardText", emotionRewardText);
    visitor.Field("waitingBarWidth", waitingBarWidth);
}

void CustomerUI::ShowHud(bool shown) {
    Show(hud, shown);
}

void CustomerUI::SetImages(const Models::CustomerOrder& order) {
    Show(content, true);
    Show(beverageContent, false);
    Show(ingredient1Content, false);
    Show(ingredient2Content, false);
    Show(ingredient3Content, false);
    Show(toppingContent, false);
    // One or two toppings share a container, so their pictures are hidden singly. With one topping
    // the second picture then stays off.
    Hide(toppingImage1);
    Hide(toppingImage2);
    if (order.dish.empty()) {
        // A drink alone takes the big slot, without a plate.
        Show(plateImage, false);
        // With neither dish nor drink the bubble itself stays on while every slot in it is off.
        if (order.beverage.empty()) return;
        Show(ingredient1Content, true);
        ShowPicture(ingredient1Image.Get(), order.beverage.front());
        return;
    }
    Show(plateImage, true);
    if (order.beverage.size() == 1) {
        Show(beverageContent, true);
        ShowPicture(beverageImage.Get(), order.beverage.front());
    }
    const auto& dish = order.dish;
    // Each layout fits an exact count, so the pictures keep the order of the dish: dish[0] goes to
    // the first image, and so on.
    if (dish.size() == 3) {
        Show(ingredient3Content, true);
        ShowPicture(ingredient3Image1.Get(), dish[0]);
        ShowPicture(ingredient3Image2.Get(), dish[1]);
        ShowPicture(ingredient3Image3.Get(), dish[2]);
    } else if (dish.size() == 2) {
        Show(ingredient2Content, true);
        ShowPicture(ingredient2Image1.Get(), dish[0]);
        ShowPicture(ingredient2Image2.Get(), dish[1]);
    } else if (dish.size() == 1) {
        Show(ingredient1Content, true);
        ShowPicture(ingredient1Image.Get(), dish[0]);
    }
    if (order.topping.empty()) return;
    Show(toppingContent, true);
    ShowPicture(toppingImage1.Get(), order.topping[0]);
    if (order.topping.size() > 1) ShowPicture(toppingImage2.Get(), order.topping[1]);
}

// Goes from recipe to ingredient item to the image for the recipe's ingredient status. An empty
// result means that one of these steps found nothing, and ShowPicture then draws nothing.
std::string CustomerUI::GetImageName(const std::string& recipeId) {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants || !restaurants->CurrentRestaurantData()) return {};
    const Models::RecipesModel recipe = restaurants->GetRecipeById(recipeId);
    const auto item = restaurants->GetIngredientItem(recipe.ingredientId);
    if (!item) return {};
    return item->ingredientsModel.GetIngredientImageName(recipe.ingredientId, recipe.ingredientStatus)
        .value_or("");
}

void CustomerUI::ShowPicture(engine::SpriteRenderer* image, const std::string& recipeId) {
    GameplayManager* level = GameplayManager::GetInstance();
    const std::string name = GetImageName(recipeId);
    if (!image || !level || name.empty()) return;
    // The callback may run after the bubble is gone. It holds a Ref, which it can test, instead of
    // the bare pointer.
    engine::Ref<engine::SpriteRenderer> target(image);
    level->GetIngredientSprite(name, [target](std::shared_ptr<const engine::Sprite> sprite) {
        if (!target) return;
        target->sprite = std::move(sprite);
        target->gameObject().SetActive(true);
    });
}

void CustomerUI::ShowEatingPlate() {
    Show(eatingImage, true);
    Show(content, false);
}

void CustomerUI::Execute() {
    // Calling an empty std::function would throw, so a bubble without an action ignores the call.
    if (action) action();
}

void CustomerUI::UpdateWaitingBar(float value) {
    if (!waitingBarProgress) return;
    const float fill = value < 0 ? 0 : (value > 1 ? 1 : value);
    // The bar shrinks towards its left end.
    engine::Transform& bar = waitingBarProgress->gameObject().transform;
    bar.localScale.x = fill;
    // Scaling works about the centre, so the bar also moves left by half the width it lost. With a
    // width of 2 and a fill of 0.25 the centre goes to -0.75 and the left end stays at -1.
    bar.localPosition.x = -(1 - fill) * waitingBarWidth / 2;
}

void CustomerUI::SetWaitingBarColor(CustomerState mood) {
    if (!waitingBarProgress) return;
    switch (mood) {
        case CustomerState::Angry:
            waitingBarProgress->color = {0.91f, 0.33f, 0.24f, 1};
            break;
        case CustomerState::Normal:
            waitingBarProgress->color = {0.97f, 0.77f, 0.28f, 1};
            break;
        // Happy and None share this colour.
        default:
            waitingBarProgress->color = {0.36f, 0.75f, 0.54f, 1};
            break;
    }
}

void CustomerUI::SetEmotionAnimation(const std::string& trigger) {
    if (emotionAnimator) emotionAnimator->SetTrigger(trigger);
}

void CustomerUI::ShowTip(const std::string& text, const std::string& trigger) {
    tipShown = text;
    if (emotionRewardText) emotionRewardText->SetText(text);
    DetachTip();
    if (customerRewardAnimator) customerRewardAnimator->SetTrigger(trigger);
}

void CustomerUI::DetachTip() {
    // A second tip reuses the label that already left. Without this check its scale would be
    // multiplied again.
    if (!customerRewardAnimator || detachedTip_) return;
    engine::SceneObject& tip = customerRewardAnimator->gameObject();
    // An animator on the figure itself has no separate label to take out.
    if (&tip == &gameObject()) return;
    // Both values are read while the label still hangs under the figure, because changing the
    // parent changes what its local transform means.
    const engine::Vec2 world = tip.WorldPosition();
    const engine::Vec2 scale = gameObject().transform.localScale;
    tip.SetParent(gameObject().Parent());
    tip.SetWorldPosition(world);
    // The figure's scale no longer reaches the label, so it is multiplied in: a label at 0.5 under
    // a figure at 2 becomes 1.
    tip.transform.localScale = {tip.transform.localScale.x * scale.x, tip.transform.localScale.y * scale.y};
    tip.SetActive(true);
    detachedTip_.Reset(&tip);
}

void CustomerUI::OnDestroy() {
    // The label is no longer a child, so it would otherwise outlive the figure.
    if (detachedTip_) engine::Destroy(detachedTip_.Get());
}

}  // namespace Brisolo::Gameplay
