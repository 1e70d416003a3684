/*
 * Runs a customer's visit through flags and delayed calls. InitCustomer stores the order, works
 * out the patience and starts the walk to the seat; after a delay EnableUI shows the order and
 * opens the countdown in Update. Trays come in through ReceiveItem, and the last one leads to the
 * meal and the final payment, while a countdown that runs out gives the order up. Either way the
 * chair is told, and Leave is a separate call that plays the farewell and hides the figure.
 */
#include "game/gameplay/customers/Customer.h"

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"
#include "game/audio/AudioManager.h"
#include "game/frame/NotificationManager.h"
#include "game/gameplay/cook/CharacterTray.h"
#include "game/gameplay/customers/CustomerChairBehaviour.h"
#include "game/gameplay/customers/CustomerManager.h"
#include "game/gameplay/customers/CustomerUI.h"
#include "game/gameplay/customers/EntrancePath.h"
#include "game/gameplay/level/GameplayManager.h"
#include "game/gameplay/tutorial/TutorialManager.h"
#include "game/progression/RestaurantManager.h"

namespace Brisolo::Gameplay {

// These are the names passed to Invoke below, so renaming a delayed method means changing its
// string in both places.
ENGINE_REGISTER_COMPONENT(Customer) {
    type.Method("EnableUI", &Customer::EnableUI);
    type.Method("EatingItem", &Customer::EatingItem);
    type.Method("WaitForEating", &Customer::WaitForEating);
    type.Method("DisableCustomer", &Customer::DisableCustomer);
}

namespace {

// Patience does not run during this delay, because waitingOrder is still false.
constexpr float kBubbleDelay = 3;
constexpr float kEatingTime = 2;
constexpr float kHideDelay = 0.5f;

bool TutorialActive() {
    const TutorialManager* tutorial = TutorialManager::GetInstance();
    return tutorial && tutorial->IsTutorialActive;
}

void Play(const std::string& sound) {
    if (auto* audio = Managers::AudioManager::GetInstance()) audio->PlaySound(sound);
}

// A modifier of exactly 1 means no coin rain; with no level running the answer is also no.
bool CoinRain() {
    const GameplayManager* level = GameplayManager::GetInstance();
    return level && level->PowerUpCoinRainModifier() != 1.0f;
}

}  // namespace

void Customer::VisitFields(engine::FieldVisitor& visitor) {
    Component::VisitFields(visitor);
    visitor.Field("customerUI", customerUI);
    visitor.Field("anim", anim);
    visitor.Field("lowWaitingPercentage", lowWaitingPercentage);
    visitor.Field("highWaitingPercentage", highWaitingPercentage);
    visitor.Field("highPaymentMultiplier", highPaymentMultiplier);
    visitor.Field("mediumPaymentMultiplier", mediumPaymentMultiplier);
    visitor.Field("lowPaymentMultiplier", lowPaymentMultiplier);
    visitor.Field("entrance", entrance);
    visitor.Field("entranceStep", entranceStep);
    visitor.Field("aisleAboveSeat", aisleAboveSeat);
    visitor.Field("walkInFrom", walkInFrom);
    visitor.Field("walkTime", walkTime);
}

// With modifier 0.5, bonus 0.5 and an order time of 3 this gives 6 * (1.5 + 0.5 + 3) = 30.
float Customer::Patience(float modifier, float bonus, int orderTime) {
    return 6.0f * ((modifier + 1.0f) + bonus + static_cast<float>(orderTime));
}

void Customer::InitCustomer(const Models::CustomerOrder& newOrder) {
    isEating = false;
    gameObject().SetActive(true);
    onHumorChange = [this](CustomerState state) { ChangeHumor(state); };
    if (customerUI) customerUI->ShowHud(false);
    order = newOrder;
    customerState = CustomerState::Happy;
    // None differs from the Happy set above, so the first counted frame registers as a mood change
    // and triggers the opening reaction.
    lastCustomerState = CustomerState::None;
    payment = 0;
    waitingOrder = false;
    patienceModifier = GenerateCustomerPatientModifier();
    const GameplayManager* level = GameplayManager::GetInstance();
    const float bonus = level ? level->BonusPercentageModifier() : 0.0f;
    // Both start equal, so the ratio begins at 1. Only waitingTime runs down; realWaitingTime
    // stays as the divisor. The order must already be stored, since its recipe times are summed
    // here.
    realWaitingTime = waitingTime = Patience(patienceModifier, bonus, GetOrderTime());
    StartOrder();
}

float Customer::GenerateCustomerPatientModifier() const {
    const CustomerManager* manager = CustomerManager::GetInstance();
    if (!manager) return 0;
    const CustomersParams& params = manager->GetCustomersParams();
    const float modifiers[] = {params.calmCustomerPatienceModifiers, params.normalCustomerPatienceModifiers,
                               params.stressedCustomerPatienceModifiers};
    engine::Random* random = engine::Engine::Current().Service<engine::Random>();
    // The index relies on Range leaving out its upper bound, as there are three entries. Without a
    // random service the normal customer's modifier is used.
    return modifiers[random ? random->Range(0, 3) : 1];
}

// Adds up the recipe time of each listed id, so an id listed twice counts twice: times of 2, 2 and
// 3 give 7. Without restaurant data the order adds no patience.
int Customer::GetOrderTime() const {
    const Managers::RestaurantManager* restaurants = Managers::RestaurantManager::GetInstance();
    if (!restaurants || !restaurants->CurrentRestaurantData()) return 0;
    int total = 0;
    for (const auto* list : {&order.beverage, &order.dish, &order.topping})
        for (const std::string& id : *list) total += restaurants->GetRecipeById(id).recipeTime;
    return total;
}

void Customer::StartOrder() {
    Play("kSFXClientArrive");
    WalkIn();
    Invoke("EnableUI", kBubbleDelay);
}

void Customer::WalkIn() {
    engine::SceneObject& figure = gameObject();
    const engine::SceneObject* door = entrance.empty() ? nullptr : engine::Engine::Current().Find(entrance);
    if (!door) {
        // Local zero is the seat, so the offset places the figure away from it and the move brings
        // it back.
        figure.transform.localPosition = {walkInFrom.x, walkInFrom.y, 0};
        engine::MoveLocal(figure, {0, 0, 0}, walkTime);
        return;
    }
    const engine::Vec2 doorAt = door->WorldPosition();
    // The figure is put on its seat first so that WorldPosition below yields the seat as the end
    // of the path. Only then is it moved to the path's first point; reading the position any later
    // would give the wrong goal.
    figure.transform.localPosition = {0, 0, 0};
    const std::vector<engine::Vec2> path = EntrancePath(
        {doorAt.x + entranceStep.x, doorAt.y + entranceStep.y}, figure.WorldPosition(), aisleAboveSeat);
    const std::vector<float> legs = LegDurations(path, walkTime);
    figure.SetWorldPosition(path.front());
    walk = engine::Tweens().NewSequence(this);
    // Starts at 1 because the figure already stands on point 0. Leg i - 1 is the time from point i
    // - 1 to point i, so four points use three legs.
    for (std::size_t i = 1; i < path.size(); ++i)
        walk.Append(engine::MoveWorld(figure, path[i], legs[i - 1]));
    // The seat is the figure's own origin: land on it exactly, whatever rounding the legs left.
    walk.AppendCallback([&figure] { figure.transform.localPosition = {0, 0, 0}; });
}

void Customer::EnableUI() {
    // Update counts patience only once both flags are set, so this is the moment the wait begins.
    waitingOrder = decidedOrder = true;
    if (customerUI) {
        customerUI->ShowHud(true);
        customerUI->SetImages(order);
    }
    engine::Log::Debug("<color=yellow> Customer order done </color>");
    if (auto* bus = Managers::NotificationManager::GetInstance()) {
        bus->Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::TutorialEvent,
                    std::any(TutorialProbe(EStepType::WaitForClientOrder, "customerChair", 2)));
    }
}

// A pause stops the countdown, except in the tutorial, where the mood and bar are still refreshed
// but no time is taken off.
void Customer::Update() {
    const bool tutorial = TutorialActive();
    const GameplayManager* level = GameplayManager::GetInstance();
    if (level && level->IsPaused() && !tutorial) return;
    if (receivedOrder || !waitingOrder || !decidedOrder) return;
    if (!tutorial) waitingTime -= engine::Time::DeltaTime();
    // The check avoids dividing by zero; a customer with no patience at all gets ratio 0.
    const float ratio = realWaitingTime > 0 ? waitingTime / realWaitingTime : 0.0f;
    customerState = ProcessPatience(ratio);
    CheckIfHumorChanged();
    if (customerUI) customerUI->UpdateWaitingBar(ratio);
    // Tested last, so mood and bar have already been updated for the frame in which the customer
    // gives up.
    if (waitingTime < 0) GiveUpItem();
}

// With the default thresholds and a patience of 30, 18 seconds left is 0.6 and still Happy with
// factor 1.2, 12 is 0.4 and Normal with 1.1, and 6 is 0.2 and Angry with 1.0. The larger threshold
// must be tested first, or Normal could never be reached.
CustomerState Customer::ProcessPatience(float ratio) {
    if (ratio >= lowWaitingPercentage) {
        paymentModifier = highPaymentMultiplier;
        return CustomerState::Happy;
    }
    if (ratio >= highWaitingPercentage) {
        paymentModifier = mediumPaymentMultiplier;
        return CustomerState::Normal;
    }
    paymentModifier = lowPaymentMultiplier;
    SetBadHumor();
    return CustomerState::Angry;
}

void Customer::CheckIfHumorChanged() {
    // Update calls this every counted frame; stopping here keeps the sound and the animation
    // trigger to actual changes of mood.
    if (lastCustomerState && *lastCustomerState == customerState) return;
    if (customerState == CustomerState::Angry) SetBadHumor();
    lastCustomerState = customerState;
    Play("kSFXClientReaction");
    if (onHumorChange) onHumorChange(customerState);
}

void Customer::ChangeHumor(CustomerState state) {
    std::string figure = "idle_happy";
    std::string icon = "happy";
    if (state == CustomerState::Angry) {
        figure = "idle_angry";
        icon = "angry";
    } else if (state == CustomerState::Normal) {
        figure = "idle_normal";
        icon = "normal";
    }
    if (anim) anim->SetTrigger(figure);
    if (customerUI) {
        customerUI->SetEmotionAnimation(icon);
        customerUI->SetWaitingBarColor(state);
    }
}

void Customer::GiveUpItem() {
    order = {};
    // Clearing waitingOrder makes Update return early from now on, so the customer gives up only
    // once.
    waitingOrder = receivedOrder = false;
    if (CustomerChairBehaviour* chair = Chair()) chair->CustomerLeave();
    if (customerState == CustomerState::Angry) SetBadHumor();
    Play("kSFXClientLeaveAngry");
}

void Customer::ReceiveItem(const CharacterTray& tray) {
    if (TutorialActive()) {
        if (auto* bus = Managers::NotificationManager::GetInstance())
            bus->Notify(NotificationEvents::TutorialEvents, NotificationEventsValue::CustomerEat);
    }
    receivedOrder = true;
    payment += tray.GetTrayPrice();
    xp += static_cast<float>(tray.GetTrayXP());
    // A tray counts as either drink or food. One with a beverage settles the drinks; any other
    // settles dishes and toppings together.
    const bool drink = tray.HasBeverage();
    if (drink) {
        order.beverage.clear();
    } else {
        order.dish.clear();
        order.topping.clear();
    }
    // Looks only at the kind not just delivered: for a drink and a dish, the drink tray leaves the
    // dish open, and the dish tray then completes the order.
    const bool somethingLeft = drink ? !order.dish.empty() : !order.beverage.empty();
    if (anim) anim->SetTrigger("eating");
    if (somethingLeft) {
        // Reopens the countdown, so patience keeps running while the customer eats the first part
        // and waits for the rest.
        receivedOrder = false;
        if (customerUI) customerUI->SetImages(order);
        Play("kSFXDeliver");
        // The eating trigger replaced the mood pose, and an unchanged mood would not bring it
        // back, so EatingItem sets it again.
        Invoke("EatingItem", kEatingTime);
        return;
    }
    // Stops the countdown, which fixes the mood and payment factor at their values on delivery.
    waitingOrder = false;
    isEating = true;
    if (customerUI) customerUI->ShowEatingPlate();
    Invoke("WaitForEating", kEatingTime);
}

void Customer::EatingItem() {
    ChangeHumor(customerState);
}

void Customer::WaitForEating() {
    // Applied once to the whole sum, so the final mood also sets the price of earlier trays: 10
    // and 5 at factor 1.2 pay 18. It comes before the chair is told, so Payment is final by then.
    payment *= paymentModifier;
    if (CustomerChairBehaviour* chair = Chair()) chair->CustomerServed();
    ShowCustomerReward();
    ShowEmotionReward(customerState, CoinRain());
    isEating = false;
    if (customerState == CustomerState::Angry) SetBadHumor();
}

void Customer::ShowCustomerReward() {
    switch (customerState) {
        case CustomerState::Angry:
            Play("kSFXClientLeaveAngry");
            break;
        case CustomerState::Normal:
            Play("kSFXClientLeaveNormal");
            break;
        case CustomerState::Happy:
            Play("kSFXClientLeaveHappy");
            break;
        case CustomerState::None:
            break;
    }
}

// The tip's trigger for Normal is "neutral", unlike the "normal" icon used by ChangeHumor.
void Customer::ShowEmotionReward(CustomerState state, bool isPowerUpEnabled) {
    if (state == CustomerState::None || !customerUI) return;
    const char* trigger = state == CustomerState::Angry    ? "angry"
                          : state == CustomerState::Normal ? "neutral"
                                                           : "happy";
    customerUI->ShowTip(TipLabel(state, isPowerUpEnabled), trigger);
}

void Customer::Leave() {
    if (customerState == CustomerState::Angry) {
        SetBadHumor();
        if (anim) anim->SetTrigger("leave_angry");
    } else if (anim) {
        anim->SetTrigger(customerState == CustomerState::Normal ? "leave_normal" : "leave_happy");
    }
    // Leaving is the animation's farewell where the customer sat; a walk still going ends there.
    walk.Kill();
    // Set after the walk is killed, since a running walk would move the figure off the seat again.
    gameObject().transform.localPosition = {0, 0, 0};
    Invoke("DisableCustomer", kHideDelay);
}

void Customer::DisableCustomer() {
    gameObject().SetActive(false);
}

// Gives null when no chair is set or it is of another type, so callers check before using it.
CustomerChairBehaviour* Customer::Chair() const {
    return dynamic_cast<CustomerChairBehaviour*>(customerChair.Get());
}

// Raises a flag on the level that is never lowered here, so one angry customer is enough to mark
// it. Checking first avoids setting it again each frame the anger lasts.
void Customer::SetBadHumor() const {
    if (GameplayManager* level = GameplayManager::GetInstance()) {
        if (!level->ClientsWithBadHumor()) level->SetClientsWithBadHumor(true);
    }
}

}  // namespace Brisolo::Gameplay
